#include "buildinfo.h"
#include "deferredicon.h"
#include "desktopopener.h"
#include "frmmain.h"
#include "messages.h"
#include "printer.h"
#include "processrunner.h"
#include "programfolder.h"
#include "programstyle.h"
#include "testfolder.h"
#include "wallpaper.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

struct Shown {
    MessageIcon icon;
    QString text;
};

// Records what the desktop, the message boxes and the wallpaper tools would have been given.
class Desktop
{
public:
    struct Opened {
        QWidget *owner;
        QString address;
    };
    struct Command {
        QString program;
        QStringList arguments;
    };

    Desktop()
    {
        setDesktopOpener([this](QWidget *owner, const QString &address) { opened.append({owner, address}); });
        setMessageHandler([this](QWidget *, MessageIcon icon, const QString &text) { messages.append({icon, text}); });
        setProcessRunner([this](const QString &program, const QStringList &arguments) {
            commands.append({program, arguments});
            return answer ? answer(program, arguments) : ProcessResult{};
        });
    }
    ~Desktop()
    {
        setDesktopOpener({});
        setMessageHandler({});
        setProcessRunner({});
        setPrinterSource({});
    }

    QList<Opened> opened;
    QList<Shown> messages;
    QList<Command> commands;
    std::function<ProcessResult(const QString &, const QStringList &)> answer;
};

QString commandLine(const Desktop::Command &c) { return (QStringList{c.program} + c.arguments).join(QLatin1Char('|')); }

} // namespace

class TestDesktopActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shellCommandsOpenOnBehalfOfTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("address"); // %1: the program folder
        QTest::newRow("Help") << QStringLiteral("&Help") << QStringLiteral("%1/Velmora Help.html");
        QTest::newRow("Tabular View") << QStringLiteral("&Tabular View") << QStringLiteral("%1/tabview.html");
        QTest::newRow("Contact Me") << QStringLiteral("&Contact Me") << QStringLiteral("Mailto:") + buildinfo::contactMail();
    }

    void shellCommandsOpenOnBehalfOfTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, address);
        test::TestFolder folder(test::TestFolder::Data::None);
        const QString programFolder = folder.file(QStringLiteral("Program Files/Velmora 1"));
        QVERIFY(QDir().mkpath(programFolder));
        ProgramFolder::setPath(programFolder);
        Desktop desktop;
        frmmain w;
        QAction *action = nullptr;
        for (QAction *a : {w.mnuhlp, w.mnutab, w.mnucont}) {
            if (a->text() == item)
                action = a;
        }
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened[0].owner, &w);
        QCOMPARE(desktop.opened[0].address, address.arg(programFolder));
        QVERIFY(desktop.messages.isEmpty()); // nothing there to open is the desktop's affair
    }

    void helpIsTheApplicationsHelpFile()
    {
        test::TestFolder folder;
        Desktop desktop;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.mnuhlp->trigger();
        QCOMPARE(desktop.opened.value(0).address, w.helpFile());
        QCOMPARE(w.mnuhlp->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(w.mnutab->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QCOMPARE(w.mnuprint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    }

    void desktopUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("path with blanks") << QStringLiteral("/opt/My Programs/Velmora Help.html")
                                          << QStringLiteral("file:///opt/My%20Programs/Velmora%20Help.html");
        QTest::newRow("path with # and ?") << QStringLiteral("/srv/a#b/c?d.html")
                                           << QStringLiteral("file:///srv/a%23b/c%3Fd.html");
        QTest::newRow("mail, capital M") << QStringLiteral("Mailto:velmora@example.org")
                                         << QStringLiteral("mailto:velmora@example.org");
        QTest::newRow("web site") << QStringLiteral("https://www.example.org/velmora/")
                                  << QStringLiteral("https://www.example.org/velmora/");
    }

    void desktopUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(velmora::desktopUrl(address).toString(QUrl::FullyEncoded), url);
    }

    void wallpaper_data()
    {
        QTest::addColumn<bool>("pictureThere");
        QTest::addColumn<bool>("toolsThere");
        QTest::addColumn<QStringList>("expected"); // {path}: the picture's path, {uri}: its URI
        QTest::newRow("no desktop tool installed") << true << false << QStringList{
            QStringLiteral("gsettings|set|org.gnome.desktop.background|picture-uri|'{uri}'"),
            QStringLiteral("plasma-apply-wallpaperimage|{path}"),
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-l")};
        QTest::newRow("every tool installed") << true << true << QStringList{
            QStringLiteral("gsettings|set|org.gnome.desktop.background|picture-uri|'{uri}'"),
            QStringLiteral("gsettings|set|org.gnome.desktop.background|picture-uri-dark|'{uri}'"),
            QStringLiteral("plasma-apply-wallpaperimage|{path}"),
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-l"),
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-p|/backdrop/screen0/monitorVirtual1/workspace0/last-image|-s|{path}"),
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-p|/backdrop/screen0/monitorHDMI-1/workspace1/last-image|-s|{path}")};
        QTest::newRow("picture missing") << false << true << QStringList{};
    }

    void wallpaper()
    {
        QFETCH(bool, pictureThere);
        QFETCH(bool, toolsThere);
        QFETCH(QStringList, expected);
        test::TestFolder folder(test::TestFolder::Data::None);
        // A folder name a shell or gsettings would misread if it were ever pasted into a command.
        const QString programFolder = folder.file(QStringLiteral("it's $(here) & \"there\""));
        QVERIFY(QDir().mkpath(programFolder));
        ProgramFolder::setPath(programFolder);
        const QString picture = ProgramFolder::file(ProgramFolder::File::Wallpaper);
        if (pictureThere)
            folder.write(QStringLiteral("it's $(here) & \"there\"/Wallpaper.bmp"), "BM");
        Desktop desktop;
        if (toolsThere) {
            desktop.answer = [](const QString &, const QStringList &arguments) {
                ProcessResult r{true, 0, {}};
                if (arguments.contains(QStringLiteral("-l")))
                    r.output = "/backdrop/screen0/monitorVirtual1/workspace0/color-style\n"
                               "/backdrop/screen0/monitorVirtual1/workspace0/last-image\n"
                               "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n"
                               "/desktop-icons/style\n";
                return r;
            };
        }
        frmmain w;
        QVERIFY(w.mnuWallPaper->isEnabled());
        w.mnuWallPaper->trigger();
        QStringList tried;
        for (const Desktop::Command &c : desktop.commands)
            tried.append(commandLine(c));
        QString uri = QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded);
        uri.replace(QLatin1Char('\''), QStringLiteral("\\'"));
        for (QString &line : expected)
            line.replace(QStringLiteral("{path}"), picture).replace(QStringLiteral("{uri}"), uri);
        QCOMPARE(tried, expected);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].icon, MessageIcon::Information);
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Refresh your desktop to view the new WallPaper"));
    }

    void gvariantString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("plain") << QStringLiteral("file:///a/b.bmp") << QStringLiteral("'file:///a/b.bmp'");
        QTest::newRow("quote") << QStringLiteral("it's") << QStringLiteral("'it\\'s'");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("'a\\\\b'");
    }

    void gvariantString()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(wallpaper::gvariantString(text), literal);
    }

    void printsTheClientAreaAsOnePage()
    {
        test::TestFolder folder;
        Desktop desktop;
        const QString pdf = folder.file(QStringLiteral("print.pdf"));
        setPrinterSource([pdf] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
        frmmain w;
        QVERIFY(w.Form_Load());
        w.resize(800, 600);
        w.show();
        w.mnuprint->trigger();
        QVERIFY2(desktop.messages.isEmpty(), qPrintable(desktop.messages.value(0).text));
        const QByteArray bytes = folder.read(QStringLiteral("print.pdf"));
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Subtype /Image"), 1);
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
        QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
        // The chart is wider than tall: the page is turned.
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
                                                .match(QString::fromLatin1(bytes));
        QVERIFY2(box.hasMatch(), bytes.mid(bytes.indexOf("MediaBox") - 10, 80).constData());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
    }

    void printFailuresAreNumbered_data()
    {
        QTest::addColumn<int>("printer"); // 0: none installed, 1: a file that cannot be written
        QTest::addColumn<int>("number");
        QTest::newRow("no printer") << 0 << 1;
        QTest::newRow("job refused") << 1 << 4;
    }

    void printFailuresAreNumbered()
    {
        QFETCH(int, printer);
        QFETCH(int, number);
        test::TestFolder folder;
        Desktop desktop;
        const QString unwritable = folder.file(QStringLiteral("no such folder/print.pdf"));
        setPrinterSource([printer, unwritable]() -> std::unique_ptr<QPrinter> {
            if (printer == 0)
                return nullptr;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(unwritable);
            return p;
        });
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        w.mnuprint->trigger();
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(desktop.messages[0].text,
                 QStringLiteral("Sorry! I could not print the Table because error number %1 occured.").arg(number));
    }

    void menuBitmapsBesideSixItems()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        const QList<QAction *> pictured = {w.mnuprint, w.mnugraph, w.mnumolwt, w.find, w.mnutab, w.mnuhlp};
        for (QMenu *menu : {w.file, w.options, w.mnuhelp}) {
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                if (pictured.contains(item)) {
                    QVERIFY2(item->icon().availableSizes().contains(QSize(16, 16)), qPrintable(item->text()));
                    QCOMPARE(item->icon().pixmap(16, 16).toImage().size(), QSize(16, 16));
                } else {
                    QVERIFY2(item->icon().isNull(), qPrintable(item->text()));
                }
            }
        }
        // Six different pictures.
        QList<QImage> pictures;
        for (QAction *item : pictured)
            pictures.append(item->icon().pixmap(16, 16).toImage());
        for (int i = 0; i < pictures.size(); ++i) {
            for (int j = i + 1; j < pictures.size(); ++j)
                QVERIFY(pictures[i] != pictures[j]);
        }
    }

    // Icons made at start-up but seldom seen get their pictures when first used, and then the
    // same pictures as made at once.
    void deferredIconsArePaintedAsTheirOriginal()
    {
        int made = 0;
        const QIcon icon = deferredIcon([&made] {
            ++made;
            return QIcon(QPixmap(QStringLiteral(":/menu/printer.xpm")));
        });
        QCOMPARE(made, 0);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(16, 16).toImage(),
                 QIcon(QPixmap(QStringLiteral(":/menu/printer.xpm"))).pixmap(16, 16).toImage());
        QCOMPARE(made, 1);

        ProgramStyle style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const QStyle::StandardPixmap sp :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
              QStyle::SP_DialogOkButton}) {
            QCOMPARE(style.standardIcon(sp).pixmap(16, 16).toImage(),
                     fusion->standardIcon(sp).pixmap(16, 16).toImage());
        }
    }
};

QTEST_MAIN(TestDesktopActions)
#include "tst_desktopactions.moc"
