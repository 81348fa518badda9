/*
 * Drives the main window's wallpaper and print commands and its menu pictures, and checks what
 * reaches the outside world. Most tests build a test folder and a Desktop fixture, whose commands
 * and messages record what the window ran and showed, then trigger a menu item and compare. The
 * wallpaper tests either let desktop.answer reply to each tool run, or clear it with
 * ProcessRunner::setStandIn({}) so that the shell scripts written through Tools really run. The
 * print tests swap the printer and the save-file chooser through setPrinterSource and
 * setSaveFileChooser before the window is made, then read the written PDF back as bytes. The last
 * test needs no window and compares icon pictures only.
 */
#include "deferredicon.h"
#include "desktopfixture.h"
#include "diskfaults.h"
#include "filechooser.h"
#include "frmmain.h"
#include "programfolder.h"
#include "programstyle.h"
#include "wallpaper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>

#include <signal.h>

using namespace velmora;
using test::Desktop;
using test::Environment;
using test::Tools;

namespace {

// Joins the program and its arguments with '|', so a whole command compares as one string against
// rows such as "gsettings|set|org.gnome.desktop.background|picture-uri|'{uri}'".
QString commandLine(const Desktop::Command &c) { return (QStringList{c.program} + c.arguments).join(QLatin1Char('|')); }

} // namespace

// Qt Test runs each private slot as one test, and each _data slot's rows in turn through the slot
// of the same name.
class TestDesktopActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop named by XDG_CURRENT_DESKTOP gets its own tool; another desktop, or none named,
    // gets each tool installed. The picture's path reaches the tools as one argument, never
    // through a shell.
    void wallpaper_data()
    {
        QTest::addColumn<QByteArray>("currentDesktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("pictureThere");
        QTest::addColumn<QStringList>("expected"); // {path}: the picture's path, {uri}: its URI
        // Every tool the wallpaper command knows of, installed together for the rows that name a
        // desktop.
        const QStringList all = {QStringLiteral("gsettings"), QStringLiteral("plasma-apply-wallpaperimage"),
                                 QStringLiteral("xfconf-query")};
        // The URI goes in single quotes as a GVariant literal, and it is set under both the light
        // and the dark picture keys.
        const QStringList gnome = {QStringLiteral("gsettings|set|org.gnome.desktop.background|picture-uri|'{uri}'"),
                                   QStringLiteral("gsettings|set|org.gnome.desktop.background|picture-uri-dark|'{uri}'")};
        // The listing (-l) comes first; then each last-image property that the listing returned is
        // set, in the listing's order, while color-style and desktop-icons/style are left alone.
        const QStringList xfce = {
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-l"),
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-p|/backdrop/screen0/monitorVirtual1/workspace0/last-image|-s|{path}"),
            QStringLiteral("xfconf-query|-c|xfce4-desktop|-p|/backdrop/screen0/monitorHDMI-1/workspace1/last-image|-s|{path}")};
        QTest::newRow("GNOME") << QByteArray("GNOME") << all << true << gnome;
        // XDG_CURRENT_DESKTOP may hold several names separated by colons; GNOME is still found
        // after the first name.
        QTest::newRow("GNOME after another name") << QByteArray("ubuntu:GNOME") << all << true << gnome;
        // A lower-case "budgie" still gets the GNOME keys, so the name is matched without regard
        // to case.
        QTest::newRow("Budgie, in lower case") << QByteArray("budgie") << all << true << gnome;
        QTest::newRow("Cinnamon") << QByteArray("X-Cinnamon") << all << true << QStringList{
            QStringLiteral("gsettings|set|org.cinnamon.desktop.background|picture-uri|'{uri}'"),
            QStringLiteral("gsettings|set|org.cinnamon.desktop.background|picture-uri-dark|'{uri}'")};
        QTest::newRow("KDE") << QByteArray("KDE") << all << true
                             << QStringList{QStringLiteral("plasma-apply-wallpaperimage|{path}")};
        QTest::newRow("XFCE") << QByteArray("XFCE") << all << true << xfce;
        // MATE names no known tool, so each installed one is tried; the expected order is GNOME
        // then XFCE although xfconf-query is listed first, so the order does not follow the
        // installed list.
        QTest::newRow("another desktop, two tools installed")
            << QByteArray("MATE") << QStringList{QStringLiteral("xfconf-query"), QStringLiteral("gsettings")} << true
            << gnome + xfce;
        QTest::newRow("none named, Plasma installed") << QByteArray() << QStringList{QStringLiteral("plasma-apply-wallpaperimage")}
                                                      << true << QStringList{QStringLiteral("plasma-apply-wallpaperimage|{path}")};
        // With no tool to run, no command is tried, yet the test below still expects the one
        // information message.
        QTest::newRow("none named, none installed") << QByteArray() << QStringList{} << true << QStringList{};
        // Without the picture no tool is run, even though all three are installed.
        QTest::newRow("picture missing") << QByteArray("GNOME") << all << false << QStringList{};
    }

    void wallpaper()
    {
        QFETCH(QByteArray, currentDesktop);
        QFETCH(QStringList, installed);
        QFETCH(bool, pictureThere);
        QFETCH(QStringList, expected);
        test::TestFolder folder(test::TestFolder::Data::None);
        // A folder name a shell or gsettings would misread if it were ever pasted into a command.
        const QString programFolder = folder.file(QStringLiteral("it's $(here) & \"there\""));
        QVERIFY(QDir().mkpath(programFolder));
        // Points the program folder at the awkward name, so the wallpaper's path inside it carries
        // a quote, a $(...), an ampersand and double quotes.
        ProgramFolder::setPath(programFolder);
        const QString picture = ProgramFolder::file(ProgramFolder::File::Wallpaper);
        if (pictureThere)
            folder.write(QStringLiteral("it's $(here) & \"there\"/Wallpaper.bmp"), "BM");
        const Environment current("XDG_CURRENT_DESKTOP", currentDesktop);
        const Tools tools(folder);
        // Each installed tool is a script that fails if it runs; what the test compares comes from
        // desktop.answer.
        for (const QString &tool : installed)
            tools.add(tool, "exit 1");
        Desktop desktop;
        // Each run gets the same answer, with output only for a listing call; two of the four
        // listed properties end in last-image, which yields the two XFCE set commands.
        desktop.answer = [](const QString &, const QStringList &arguments) -> std::optional<ProcessResult> {
            ProcessResult r{true, 0, {}};
            if (arguments.contains(QStringLiteral("-l")))
                r.output = "/backdrop/screen0/monitorVirtual1/workspace0/color-style\n"
                           "/backdrop/screen0/monitorVirtual1/workspace0/last-image\n"
                           "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n"
                           "/desktop-icons/style\n";
            return r;
        };
        frmmain w;
        QVERIFY(w.mnuWallPaper->isEnabled());
        w.mnuWallPaper->trigger();
        // The command runs without blocking the window, so the test waits until its single message
        // arrives.
        QTRY_COMPARE(desktop.messages.size(), 1);
        QStringList tried;
        for (const Desktop::Command &c : desktop.commands)
            tried.append(commandLine(c));
        // Any apostrophe left in the encoded URI is escaped here as the GVariant literal escapes
        // it, matching the quote row of gvariantString.
        QString uri = QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded);
        uri.replace(QLatin1Char('\''), QStringLiteral("\\'"));
        for (QString &line : expected)
            line.replace(QStringLiteral("{path}"), picture).replace(QStringLiteral("{uri}"), uri);
        QCOMPARE(tried, expected);
        QCOMPARE(desktop.messages[0].icon, MessageIcon::Information);
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Refresh your desktop to view the new WallPaper"));
        // Once the run has finished, the menu item is offered again.
        QVERIFY(w.mnuWallPaper->isEnabled());
    }

    // A real tool gets the picture's path as one argument, exactly as it stands.
    void wallpaperToolGetsThePathWhole()
    {
        test::TestFolder folder(test::TestFolder::Data::None);
        const QString programFolder = folder.file(QStringLiteral("it's $(here) & \"there\""));
        QVERIFY(QDir().mkpath(programFolder));
        ProgramFolder::setPath(programFolder);
        folder.write(QStringLiteral("it's $(here) & \"there\"/Wallpaper.bmp"), "BM");
        const Environment current("XDG_CURRENT_DESKTOP", "KDE");
        const Tools tools(folder);
        const QString log = folder.file(QStringLiteral("arguments"));
        // The script writes each argument it receives on its own line, so a path split into pieces
        // would leave several lines in the log.
        tools.add(QStringLiteral("plasma-apply-wallpaperimage"),
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + QFile::encodeName(log) + "'");
        Desktop desktop;
        ProcessRunner::setStandIn({});
        frmmain w;
        w.mnuWallPaper->trigger();
        QTRY_COMPARE(desktop.messages.size(), 1);
        // Exactly one line, byte for byte the wallpaper's path: the tool received it as a single
        // argument, unchanged.
        QCOMPARE(folder.read(QStringLiteral("arguments")),
                 QFile::encodeName(ProgramFolder::file(ProgramFolder::File::Wallpaper)) + '\n');
    }

    // A tool that hangs holds up nothing: the window goes on, with a busy pointer and the command
    // not offered twice, until the time limit ends the tool and the message comes as always.
    void aHangingWallpaperToolIsGivenUp()
    {
        test::TestFolder folder(test::TestFolder::Data::None);
        ProgramFolder::setPath(folder.path());
        folder.write(QStringLiteral("Wallpaper.bmp"), "BM");
        const Environment current("XDG_CURRENT_DESKTOP", "GNOME");
        const Tools tools(folder);
        const QString started = folder.file(QStringLiteral("started"));
        // The script records its process id and then execs sleep, so the recorded id is the
        // sleeping process itself, which the kill check below can look for.
        tools.add(QStringLiteral("gsettings"), "echo $$ >> '" + QFile::encodeName(started) + "'\nexec /bin/sleep 30");
        Desktop desktop;
        ProcessRunner::setStandIn({});
        frmmain w;
        QElapsedTimer clock;
        clock.start();
        w.mnuWallPaper->trigger();
        // The trigger returns before the tool ends, so no message has been shown yet.
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(!w.mnuWallPaper->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

        // The event loop turns while the tool sleeps.
        QTRY_VERIFY(folder.read(QStringLiteral("started")).endsWith('\n'));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // Ten ticks of a 20 ms timer, counted while the tool is still asleep, prove that the event
        // loop keeps turning.
        ticker.start(20);
        QTRY_VERIFY(ticks >= 10);
        QVERIFY(desktop.messages.isEmpty());
        // A second click while the item is disabled must not start another run; the single
        // recorded id below checks this.
        w.mnuWallPaper->trigger();

        // Allows the whole time limit plus five seconds of slack.
        QTRY_COMPARE_WITH_TIMEOUT(desktop.messages.size(), 1, wallpaper::Setter::TimeLimitMs + 5000);
        // A coarse timer may end up to a twentieth early.
        QVERIFY2(clock.elapsed() >= wallpaper::Setter::TimeLimitMs * 9 / 10, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Refresh your desktop to view the new WallPaper"));
        const QList<QByteArray> pids = folder.read(QStringLiteral("started")).trimmed().split('\n');
        QCOMPARE(pids.size(), 1); // one run: the second click found the command not offered
        // Signal 0 only tests whether the process exists; -1 with ESRCH shows the sleeping tool
        // was ended and not left running for its 30 seconds.
        QCOMPARE(::kill(pid_t(pids[0].toInt()), 0), -1);
        QCOMPARE(errno, ESRCH);
        QVERIFY(w.mnuWallPaper->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The GVariant literal puts the text in single quotes and puts a backslash before any quote or
    // backslash inside it.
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
        // A high-resolution printer that writes a PDF file, so the printed page can be read back
        // and inspected.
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
        // value(0) gives an empty message when the list is empty, so the failure text can always
        // be built.
        QVERIFY2(desktop.messages.isEmpty(), qPrintable(desktop.messages.value(0).text));
        const QByteArray bytes = folder.read(QStringLiteral("print.pdf"));
        QVERIFY(bytes.startsWith("%PDF"));
        // One image object: the client area goes to the page as a single picture.
        QCOMPARE(bytes.count("/Subtype /Image"), 1);
        // The \b keeps the /Pages tree node from being counted, so exactly one page is required.
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
        QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
        // The chart is wider than tall: the page is turned.
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
                                                .match(QString::fromLatin1(bytes));
        // When no MediaBox matches, the failure shows the bytes around the first "MediaBox" in the
        // file.
        QVERIFY2(box.hasMatch(), bytes.mid(bytes.indexOf("MediaBox") - 10, 80).constData());
        // A width greater than the height means a landscape page.
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
    }

    // A printer that fails keeps the numbered message.
    void aFailingPrinterIsNumbered()
    {
        test::TestFolder folder;
        Desktop desktop;
        // The folder in this path does not exist, so the PDF cannot be written.
        const QString unwritable = folder.file(QStringLiteral("no such folder/print.pdf"));
        setPrinterSource([unwritable] {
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
                 QStringLiteral("Sorry! I could not print the Table because error number 4 occured."));
    }

    // Where no printer is set up, the table can go to a PDF file instead, chosen in a file dialog
    // that starts in the documents folder: written whole, or not at all and the user told why.
    void withoutAPrinterTheTableGoesToAPdfFile_data()
    {
        QTest::addColumn<QString>("answer"); // the file chosen, in the documents folder; empty: cancel
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << QStringLiteral("Table.pdf") << false << QString();
        QTest::newRow("cancelled") << QString() << false << QString();
        QTest::newRow("disk full")
            << QStringLiteral("Table.pdf") << true
            << QStringLiteral("The PDF file \"%1\" could not be written (No space left on device); nothing was "
                              "written there.");
    }
    void withoutAPrinterTheTableGoesToAPdfFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, diskFull);
        QFETCH(QString, message);
        test::TestFolder folder(test::TestFolder::Data::Scrambled, test::TestFolder::Layout::Separate);
        const QString documents = folder.path(ProgramFolder::Folder::Documents);
        const QString pdf = answer.isEmpty() ? QString() : documents + QLatin1Char('/') + answer;
        Desktop desktop;
        // An empty printer stands for a machine with no printer set up, which sends the table to
        // the PDF chooser.
        setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
        QStringList asked;
        // Records the starting path and the filters, then returns the chosen file, or an empty
        // string to stand for cancel.
        setSaveFileChooser([&asked, pdf](QWidget *, const QString &, const QString &start, const QStringList &filters) {
            asked << start << filters;
            return pdf;
        });
        std::optional<test::InjectedFault> fault;
        // Fails the atomic write's flush with ENOSPC, so the message below carries the system's
        // "No space left on device" text.
        if (diskFull)
            fault.emplace(atomicfile::Step::Flush, ENOSPC);
        frmmain w;
        QVERIFY(w.Form_Load());
        w.resize(800, 600);
        w.show();
        w.mnuprint->trigger();
        // Resets the chooser before any check, because a failing QCOMPARE returns at once and
        // would otherwise leave it in place for later tests.
        setSaveFileChooser({});
        // The dialog opens in the documents folder with Velmora.pdf proposed, and offers one PDF
        // filter.
        QCOMPARE(asked, (QStringList{documents + QStringLiteral("/Velmora.pdf"), QStringLiteral("PDF document (*.pdf)")}));
        if (!message.isEmpty()) {
            QCOMPARE(desktop.messages.size(), 1);
            QCOMPARE(desktop.messages[0].icon, MessageIcon::Warning);
            QCOMPARE(desktop.messages[0].text, message.arg(pdf));
        } else {
            QVERIFY2(desktop.messages.isEmpty(), qPrintable(desktop.messages.value(0).text));
        }
        // Hidden files are listed too, so a temporary file left behind by the atomic write would
        // be caught.
        const QStringList left = QDir(documents).entryList(QDir::Files | QDir::Hidden);
        if (answer.isEmpty() || diskFull) {
            QCOMPARE(left, QStringList());
            return;
        }
        // After a save, the chosen file is the only one in the folder.
        QCOMPARE(left, QStringList{answer});
        const QByteArray bytes = folder.read(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Subtype /Image"), 1);
        QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
                                                .match(QString::fromLatin1(bytes));
        QVERIFY(box.hasMatch());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
    }

    void menuBitmapsBesideSixItems()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        // The six menu items expected to carry a picture; every other item in the four menus must
        // have none.
        const QList<QAction *> pictured = {w.mnuprint, w.mnugraph, w.mnumolwt, w.find, w.mnutab, w.mnuhlp};
        for (QMenu *menu : {w.file, w.options, w.view, w.mnuhelp}) {
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                if (pictured.contains(item)) {
                    QVERIFY2(item->icon().availableSizes().contains(QSize(16, 16)), qPrintable(item->text()));
                    QCOMPARE(item->icon().pixmap(16, 16).toImage().size(), QSize(16, 16));
                } else {
                    // Separators are skipped above; every other item without a picture has a null
                    // icon.
                    QVERIFY2(item->icon().isNull(), qPrintable(item->text()));
                }
            }
        }
        // Six different pictures.
        QList<QImage> pictures;
        for (QAction *item : pictured)
            pictures.append(item->icon().pixmap(16, 16).toImage());
        // Compares each pair only once, so all six pictures must differ from one another.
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
        // Counts how many times the maker runs, to show that it waits until the picture is first
        // needed and then runs once.
        const QIcon icon = deferredIcon([&made] {
            ++made;
            return QIcon(QPixmap(QStringLiteral(":/menu/printer.xpm")));
        });
        // Creating the icon, and checking isNull, has not made the picture yet.
        QCOMPARE(made, 0);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(16, 16).toImage(),
                 QIcon(QPixmap(QStringLiteral(":/menu/printer.xpm"))).pixmap(16, 16).toImage());
        // Asking for a pixmap made the picture, and made it only once.
        QCOMPARE(made, 1);

        ProgramStyle style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // For these three standard pixmaps, ProgramStyle must give the same 16 x 16 pictures as
        // Fusion.
        for (const QStyle::StandardPixmap sp :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
              QStyle::SP_DialogOkButton}) {
            QCOMPARE(style.standardIcon(sp).pixmap(16, 16).toImage(),
                     fusion->standardIcon(sp).pixmap(16, 16).toImage());
        }
    }
};

// Creates the application object and runs every test slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDesktopActions)
#include "tst_desktopactions.moc"
