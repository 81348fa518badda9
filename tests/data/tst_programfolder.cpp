#include "instancechannel.h"
#include "instancelock.h"
#include "programfolder.h"
#include "environment.h"
#include "startupfiles.h"
#include "testfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velmora;
using test::Environment;
using Folder = ProgramFolder::Folder;
using File = ProgramFolder::File;
using namespace std::chrono_literals;

namespace {

// One start's file work, the lock given up again at the end.
StartupFiles::Outcome start()
{
    StartupFiles files;
    InstanceLock lock;
    InstanceChannel channel;
    return files.wait(lock, channel);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A socket file with nobody behind it, as a copy that crashed leaves it.
bool leaveDeadSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace

// Where the program's files live, and the file work of a start around them.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ProgramFolder::setPaths({}); }

    // The defaults, worked out from a home folder of the test's own.
    void defaultFolders_data()
    {
        QTest::addColumn<QByteArray>("dataHome");  // XDG_DATA_HOME below home, or null
        QTest::addColumn<QByteArray>("userDirs");  // the desktop's user-dirs.dirs, or null
        QTest::addColumn<QString>("makeFolder");   // a folder made below home first
        QTest::addColumn<QString>("data");         // expected, below home
        QTest::addColumn<QString>("documents");    // expected, below home ("" is home itself)
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QString()
                                     << QStringLiteral(".local/share/velmora") << QString();
        QTest::newRow("a Documents folder") << QByteArray() << QByteArray() << QStringLiteral("Documents")
                                            << QStringLiteral(".local/share/velmora") << QStringLiteral("Documents");
        QTest::newRow("XDG_DATA_HOME") << QByteArray("xdg data") << QByteArray() << QString()
                                       << QStringLiteral("xdg data/velmora") << QString();
        QTest::newRow("desktop's documents folder")
            << QByteArray() << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n") << QStringLiteral("Papers")
            << QStringLiteral(".local/share/velmora") << QStringLiteral("Papers");
        QTest::newRow("desktop's documents folder missing")
            << QByteArray() << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n") << QString()
            << QStringLiteral(".local/share/velmora") << QString();
    }

    void defaultFolders()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, makeFolder);
        QFETCH(QString, data);
        QFETCH(QString, documents);
        QTemporaryDir home;
        const QString root = home.path();
        const Environment homeVariable("HOME", QFile::encodeName(root));
        const Environment config("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
        const Environment dataVariable("XDG_DATA_HOME",
                                       dataHome.isNull() ? QByteArray() : QFile::encodeName(root) + '/' + dataHome);
        if (!userDirs.isNull())
            put(root + QStringLiteral("/.config/user-dirs.dirs"), userDirs);
        if (!makeFolder.isEmpty())
            QVERIFY(QDir(root).mkpath(makeFolder));
        ProgramFolder::setPaths({});

        QCOMPARE(ProgramFolder::path(Folder::Data), root + QLatin1Char('/') + data);
        QCOMPARE(ProgramFolder::file(File::Notes), root + QLatin1Char('/') + data + QStringLiteral("/cd.txt"));
        QCOMPARE(ProgramFolder::file(File::Zarth), root + QLatin1Char('/') + data + QStringLiteral("/zarth.per"));
        const QString documentsFolder = documents.isEmpty() ? root : root + QLatin1Char('/') + documents;
        QCOMPARE(ProgramFolder::path(Folder::Documents), documentsFolder);
        QCOMPARE(ProgramFolder::document(QStringLiteral("Iron.txt")), documentsFolder + QStringLiteral("/Iron.txt"));
        QCOMPARE(ProgramFolder::file(File::EarlierNotes), root + QStringLiteral("/.local/lib/velmora/cd.txt"));
        // The test program's folder holds no element data and lies in no installed tree.
        QCOMPARE(ProgramFolder::file(File::Help),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/Velmora Help.html"));
        // Nothing was made by working the paths out.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/.local")));
    }

    // The notes of an earlier install are copied over at the first start that finds no notes;
    // the earlier file stays as it was, and later starts copy nothing more.
    void earlierNotesCarriedOverOnce_data()
    {
        QTest::addColumn<QByteArray>("earlier"); // null: none
        QTest::addColumn<QByteArray>("present"); // null: none
        QTest::addColumn<QByteArray>("kept");    // the notes after the first start
        const QByteArray earlier("[]\r\n26=Rusts in damp air|Magnetic\r\n8=\xC3\x9C" "ber\r\n");
        const QByteArray present("[]\r\n1=mine\r\n");
        QTest::newRow("carried over") << earlier << QByteArray() << earlier;
        QTest::newRow("present notes win") << earlier << present << present;
        QTest::newRow("no earlier notes") << QByteArray() << QByteArray() << QByteArray("<missing>");
        QTest::newRow("empty earlier notes") << QByteArray("") << QByteArray() << QByteArray("");
    }

    void earlierNotesCarriedOverOnce()
    {
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, present);
        QFETCH(QByteArray, kept);
        test::TestFolder folder(test::TestFolder::Data::Scrambled, test::TestFolder::Layout::Separate);
        const QString earlierNotes = ProgramFolder::file(File::EarlierNotes);
        const QString notes = ProgramFolder::file(File::Notes);
        if (!earlier.isNull())
            put(earlierNotes, earlier);
        if (!present.isNull())
            put(notes, present);

        QVERIFY(start().decode.ok);
        QCOMPARE(contents(notes), kept);
        QCOMPARE(contents(earlierNotes), earlier.isNull() ? QByteArray("<missing>") : earlier);

        if (!earlier.isNull())
            put(earlierNotes, "[]\r\n26=changed since\r\n");
        QVERIFY(start().decode.ok);
        QCOMPARE(contents(notes), kept);
    }

    // The data folder and the folders above it are made, for their owner alone.
    void missingDataFolderIsMade()
    {
        test::TestFolder folder(test::TestFolder::Data::Scrambled, test::TestFolder::Layout::Separate);
        const QString data = folder.path(Folder::Program) + QStringLiteral("/../home/.local/share/velmora");
        ProgramFolder::setPaths({folder.path(Folder::Program), data, folder.path(Folder::Documents), {}});
        const StartupFiles::Outcome outcome = start();
        QCOMPARE(outcome.lock, InstanceLock::Result::Acquired);
        QVERIFY(outcome.decode.ok);
        QCOMPARE(QFileInfo(data).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFileInfo(data + QStringLiteral("/zarth.per")).isFile());
    }

    // A data folder that cannot be made ends the start with the reason, and nothing is written.
    void dataFolderThatCannotBeMade()
    {
        test::TestFolder folder(test::TestFolder::Data::Scrambled, test::TestFolder::Layout::Separate);
        put(folder.file(Folder::Documents, QStringLiteral("a file")), "x");
        const QString data = folder.file(Folder::Documents, QStringLiteral("a file/velmora"));
        ProgramFolder::setPaths({folder.path(Folder::Program), data, folder.path(Folder::Documents), {}});
        const StartupFiles::Outcome outcome = start();
        QCOMPARE(outcome.lock, InstanceLock::Result::Failed);
        QVERIFY(!outcome.lockReason.isEmpty());
        QVERIFY(!outcome.decode.ok);
        QCOMPARE(QDir(folder.path(Folder::Program)).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("propen.per"), QStringLiteral("zarthen.per")}));
    }

    // The running copy's channel: a socket that a crashed copy left is replaced, anything else is
    // never removed, and a later start's connection reaches the running copy.
    void channelReachesTheRunningCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral(".velmora.socket"));
        QVERIFY(leaveDeadSocket(path));
        QVERIFY(!InstanceChannel::request(path, 0ms));

        InstanceChannel channel;
        QVERIFY(channel.listen(path));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup),
                 QFile::Permissions());
        int requests = 0;
        QObject context;
        // Made before the running copy serves: still answered.
        QVERIFY(InstanceChannel::request(path, 0ms));
        channel.serve(&context, [&requests] { ++requests; });
        QTRY_COMPARE(requests, 1);
        QVERIFY(InstanceChannel::request(path, 0ms));
        QTRY_COMPARE(requests, 2);

        channel.close();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!InstanceChannel::request(path, 0ms));
    }

    void channelRefusals()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("not a socket"));
        put(file, "kept");
        InstanceChannel channel;
        QString reason;
        QVERIFY(!channel.listen(file, &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(contents(file), QByteArray("kept"));

        const QString tooLong = dir.filePath(QString(200, QLatin1Char('s')));
        reason.clear();
        QVERIFY(!channel.listen(tooLong, &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!channel.isListening());
        QVERIFY(!InstanceChannel::request(tooLong, 0ms));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
