// A run with the program folder, the data folder and the documents folder apart, as installed:
// the program folder is only read, what the program writes goes to the data folder, and the
// exports, with nothing else, to the documents folder.
#include "propfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using namespace velmora;
using Folder = ProgramFolder::Folder;
using test::TestFolder;

namespace {

// Every file below a folder, hidden ones included, with its size and time of change.
QStringList listing(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

QStringList names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestSeparateFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachFileInItsFolder()
    {
        TestFolder folder(TestFolder::Data::Scrambled, TestFolder::Layout::Separate);
        const QStringList program = listing(folder.path(Folder::Program));
        test::MessageLog log;
        {
            frmmain main;
            QVERIFY(main.Form_Load());
            main.show();
            QVERIFY(QFileInfo(folder.file(QStringLiteral("zarth.per"))).isFile());
            QVERIFY(QFileInfo(folder.file(QStringLiteral("prop.per"))).isFile());

            main.showElement(26);
            frmprop *w = test::openWindow();
            QVERIFY(w);
            test::typeNote(w->tcustom, QStringLiteral("Rusts"));
            w->mwritetofile->trigger();
            const QString exported = folder.file(Folder::Documents, QStringLiteral("Iron.txt"));
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.messages[0].icon, MessageIcon::Information);
            QCOMPARE(log.messages[0].text, QStringLiteral("Information regarding Iron is written to ") + exported);
            QVERIFY(folder.read(exported).startsWith("[]\r\nName=Iron\r\nSymbol=Fe\r\n"));
            // The export alone: the writes take their turns under the data folder's lock.
            QCOMPARE(names(folder.path(Folder::Documents)), QStringList{QStringLiteral("Iron.txt")});

            w->close();
            test::settle();
            QVERIFY(folder.read(QStringLiteral("cd.txt")).contains("26=Rusts"));
            QVERIFY(main.close());
        }
        QCOMPARE(names(folder.path(Folder::Data)),
                 QStringList({QStringLiteral(".profile.lock"), QStringLiteral(".velmora.lock"), QStringLiteral("cd.txt")}));
        QCOMPARE(listing(folder.path(Folder::Program)), program);
    }

    // The run leaves the program folder as it was also when it cannot start.
    void failedStartWritesNothingInTheProgramFolder()
    {
        TestFolder folder(TestFolder::Data::Scrambled, TestFolder::Layout::Separate);
        QVERIFY(QFile::remove(folder.file(Folder::Program, QStringLiteral("propen.per"))));
        const QStringList program = listing(folder.path(Folder::Program));
        test::MessageLog log;
        {
            frmmain main;
            QVERIFY(!main.Form_Load());
        }
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.messages[0].text.contains(folder.file(Folder::Program, QStringLiteral("propen.per"))),
                 qPrintable(log.messages[0].text));
        QCOMPARE(names(folder.path(Folder::Data)), QStringList{QStringLiteral(".velmora.lock")});
        QCOMPARE(listing(folder.path(Folder::Program)), program);
    }
};

QTEST_MAIN(TestSeparateFolders)
#include "tst_separatefolders.moc"
