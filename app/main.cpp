#include "fontconfigload.h"
#include "frmmain.h"
#include "programstyle.h"
#include "startupfiles.h"
#include "translators.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    velmora::FontConfigLoad fontConfig;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    QApplication::setStyle(new velmora::ProgramStyle);
    QApplication::setFont(velmora::programFont());
    // The windows' texts and numbers in the language the element data is read in.
    velmora::translators::use(velmora::language::current());

    // The start's file work needs no window: it runs while the window is built.
    velmora::StartupFiles files;
    fontConfig.wait();
    velmora::frmmain window;
    if (!window.Form_Load(files))
        return window.startHandedOver() ? 0 : 1;
    window.showMaximized();
    return app.exec();
}
