#include "desktopactions.h"

#include "buildinfo.h"
#include "busycursor.h"
#include "messages.h"
#include "printer.h"
#include "programfolder.h"
#include "wallpaper.h"
#include "windowprint.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QPrinter>

namespace velmora {
namespace {

using File = ProgramFolder::File;

} // namespace

DesktopActions::DesktopActions(QMainWindow *main, const MenuItems &items,
                               std::function<void(const QString &)> hyperlink)
    : QObject(main)
    , m_main(main)
    , m_items(items)
    , m_hyperlink(std::move(hyperlink))
    , m_wallpaper(new wallpaper::Setter(this))
{
    connect(m_wallpaper, &wallpaper::Setter::finished, this, &DesktopActions::wallpaperSet);
    const std::pair<QAction *, void (DesktopActions::*)()> commands[] = {
        {items.mnuprint, &DesktopActions::mnuprint_Click},
        {items.mnuWallPaper, &DesktopActions::mnuWallPaper_Click},
        {items.mnutab, &DesktopActions::mnutab_Click},
        {items.mnuhlp, &DesktopActions::mnuhlp_Click},
        {items.mnucont, &DesktopActions::mnucont_Click},
    };
    for (const auto &[action, handler] : commands) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    }
}

DesktopActions::~DesktopActions()
{
    if (m_wallpaper->isRunning())
        QGuiApplication::restoreOverrideCursor();
}

// The numbered message stays for a printer that fails; where no printer is set up the table can go
// to a PDF file instead.
void DesktopActions::mnuprint_Click()
{
    const std::unique_ptr<QPrinter> printer = defaultPrinter();
    PrintFailure failure = PrintFailure::NoPicture;
    if (!printer) {
        const QImage picture = clientAreaPicture(*m_main);
        if (!picture.isNull()) {
            printToPdfFile(m_main, picture, QStringLiteral("Velmora.pdf"), QStringLiteral("Velmora"));
            return;
        }
    } else {
        const BusyCursor busy;
        failure = printPicture(*printer, clientAreaPicture(*m_main));
    }
    if (failure != PrintFailure::None) {
        showMessage(m_main, MessageIcon::Warning,
                    tr("Sorry! I could not print the Table because error number %1 occured.")
                        .arg(int(failure)));
    }
}

// The desktop's tool runs while the window goes on working; the command is not offered again
// until it is done.
void DesktopActions::mnuWallPaper_Click()
{
    if (!m_wallpaper->start(ProgramFolder::file(File::Wallpaper), qEnvironmentVariable("XDG_CURRENT_DESKTOP")))
        return;
    m_items.mnuWallPaper->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

// The user is told whatever came of it, in time or not: which desktop took the picture, if any,
// shows only on the desktop itself.
void DesktopActions::wallpaperSet()
{
    QGuiApplication::restoreOverrideCursor();
    m_items.mnuWallPaper->setEnabled(true);
    showMessage(m_main, MessageIcon::Information,
                tr("Refresh your desktop to view the new WallPaper"));
}

void DesktopActions::mnutab_Click() { m_hyperlink(ProgramFolder::localised(File::TabView)); }

void DesktopActions::mnuhlp_Click() { m_hyperlink(ProgramFolder::localised(File::Help)); }

void DesktopActions::mnucont_Click()
{
    m_hyperlink(QStringLiteral("Mailto:") + buildinfo::contactMail());
}

} // namespace velmora
