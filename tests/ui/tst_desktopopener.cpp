#include "buildinfo.h"
#include "desktopfixture.h"
#include "frmmain.h"
#include "programfolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

// The help, the tabular view and the mail to the maker, handed to the desktop's opener.

using namespace velmora;
using test::Desktop;
using test::Tools;

namespace {

// A program folder whose path has blanks, holding the shipped documents the desktop opens.
QString shippedDocuments(const test::TestFolder &folder)
{
    const QString programFolder = folder.file(QStringLiteral("Program Files/Velmora 1"));
    QDir().mkpath(programFolder);
    ProgramFolder::setPath(programFolder);
    for (const ProgramFolder::File file : {ProgramFolder::File::Help, ProgramFolder::File::TabView}) {
        QFile document(ProgramFolder::file(file));
        if (document.open(QIODevice::WriteOnly))
            document.write("<html></html>");
    }
    return programFolder;
}

QString filledIn(QString text, const QString &programFolder)
{
    return text.replace(QStringLiteral("{folder}"), programFolder)
        .replace(QStringLiteral("{mail}"), buildinfo::contactMail());
}

// The enabled menu item of the main window with that caption, or nullptr.
QAction *itemNamed(const frmmain &w, const QString &text)
{
    for (QAction *a : {w.mnuhlp, w.mnutab, w.mnucont}) {
        if (a->text() == text && a->isEnabled())
            return a;
    }
    return nullptr;
}

// The process ids of this process's children, in every thread.
QStringList childProcesses()
{
    QStringList children;
    for (const QString &thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(QStringLiteral("/proc/self/task/%1/children").arg(thread));
        if (list.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(list.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return children;
}

} // namespace

class TestDesktopOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shellCommandsOpenOnBehalfOfTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("address"); // {folder}: the program folder
        QTest::newRow("Help") << QStringLiteral("&Help") << QStringLiteral("{folder}/Velmora Help.html");
        QTest::newRow("Tabular View") << QStringLiteral("&Tabular View") << QStringLiteral("{folder}/tabview.html");
        QTest::newRow("Contact Me") << QStringLiteral("&Contact Me") << QStringLiteral("Mailto:") + buildinfo::contactMail();
    }

    void shellCommandsOpenOnBehalfOfTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, address);
        test::TestFolder folder(test::TestFolder::Data::None);
        const QString programFolder = shippedDocuments(folder);
        Desktop desktop;
        frmmain w;
        QAction *action = itemNamed(w, item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened[0].owner, &w);
        QCOMPARE(desktop.opened[0].address, filledIn(address, programFolder));
        QVERIFY(desktop.messages.isEmpty());
    }

    // A shipped document that is not there is named, and the desktop is not asked to open it.
    void aMissingDocumentIsNamed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::newRow("Help") << QStringLiteral("&Help") << QStringLiteral("Velmora Help.html");
        QTest::newRow("Tabular View") << QStringLiteral("&Tabular View") << QStringLiteral("tabview.html");
    }
    void aMissingDocumentIsNamed()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        test::TestFolder folder(test::TestFolder::Data::None);
        const QString programFolder = shippedDocuments(folder);
        QVERIFY(QFile::remove(programFolder + QLatin1Char('/') + file));
        Desktop desktop;
        frmmain w;
        QAction *action = itemNamed(w, item);
        QVERIFY(action);
        action->trigger();
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(desktop.messages[0].text,
                 QStringLiteral("Velmora could not open the file \"%1/%2\": it is not there.\n\n"
                                "Installing Velmora again brings back the files it comes with.")
                     .arg(programFolder, file));
    }

    // The desktop's own opener, a tool of the test's: the address reaches it as one argument, and
    // an opener that is missing or fails is told to the user, with what to do instead.
    void theDesktopsOpenerNeverFailsInSilence_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("opener"); // the tool's exit status, or empty for no tool
        // What the tool is given, and the message: {folder} stands for the program folder and {mail}
        // for the contact address.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("message");
        const QString help = QStringLiteral("{folder}/Velmora Help.html");
        const QString mail = QStringLiteral("mailto:{mail}");
        QTest::newRow("Help opened") << QStringLiteral("&Help") << QByteArray("0") << help << QString();
        QTest::newRow("mail opened") << QStringLiteral("&Contact Me") << QByteArray("0") << mail << QString();
        QTest::newRow("Help, no opener")
            << QStringLiteral("&Help") << QByteArray() << QString()
            << QStringLiteral("Velmora could not open the file \"{folder}/Velmora Help.html\": the desktop's opener, "
                              "xdg-open, is not installed.\n\nInstall the package xdg-utils to open it from "
                              "Velmora. You can also open the file yourself: {folder}/Velmora Help.html");
        QTest::newRow("mail, no opener")
            << QStringLiteral("&Contact Me") << QByteArray() << QString()
            << QStringLiteral("Velmora could not open a new mail to {mail}: the desktop's opener, xdg-open, is not "
                              "installed.\n\nInstall the package xdg-utils to open it from Velmora. You can "
                              "also write to {mail} from your mail program yourself.");
        QTest::newRow("Tabular View, no program for it")
            << QStringLiteral("&Tabular View") << QByteArray("3") << QStringLiteral("{folder}/tabview.html")
            << QStringLiteral("Velmora could not open the file \"{folder}/tabview.html\": the desktop has no program "
                              "set up to open it.\n\nChoose a program for it in your desktop's settings. You can "
                              "also open the file yourself: {folder}/tabview.html");
        QTest::newRow("mail, the mail program failed")
            << QStringLiteral("&Contact Me") << QByteArray("4") << mail
            << QStringLiteral("Velmora could not open a new mail to {mail}: the program that opens it failed.\n\n"
                              "You can also write to {mail} from your mail program yourself.");
        QTest::newRow("Help, the opener's own failure")
            << QStringLiteral("&Help") << QByteArray("1") << help
            << QStringLiteral("Velmora could not open the file \"{folder}/Velmora Help.html\": the desktop's opener, "
                              "xdg-open, failed (status 1).\n\nYou can also open the file yourself: "
                              "{folder}/Velmora Help.html");
    }
    void theDesktopsOpenerNeverFailsInSilence()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, opener);
        QFETCH(QString, argument);
        QFETCH(QString, message);
        test::TestFolder folder(test::TestFolder::Data::None);
        const QString programFolder = shippedDocuments(folder);
        const Tools tools(folder);
        const QString log = folder.file(QStringLiteral("opened"));
        if (!opener.isEmpty())
            tools.add(QStringLiteral("xdg-open"), "printf '%s\\n' \"$@\" > '" + QFile::encodeName(log) + "'\nexit " + opener);
        Desktop desktop;
        setDesktopOpener({});
        frmmain w;
        QAction *action = itemNamed(w, item);
        QVERIFY(action);
        action->trigger();
        if (!opener.isEmpty()) {
            QTRY_COMPARE(folder.read(QStringLiteral("opened")), filledIn(argument, programFolder).toUtf8() + '\n');
            // The opener has ended, and its end been handled, once the program has no child left.
            QTRY_VERIFY(childProcesses().isEmpty());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (message.isEmpty()) {
            QVERIFY2(desktop.messages.isEmpty(), qPrintable(desktop.messages.value(0).text));
            return;
        }
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(desktop.messages[0].text, filledIn(message, programFolder));
    }

    void helpIsTheApplicationsHelpFile()
    {
        test::TestFolder folder;
        folder.write(QStringLiteral("Velmora Help.html"), "<html></html>");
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
};

QTEST_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
