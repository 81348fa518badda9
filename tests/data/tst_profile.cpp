#include "diskfaults.h"
#include "profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

Q_DECLARE_METATYPE(atomicfile::Step)

class TestProfile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name = QStringLiteral("p.ini")) const { return m_dir.filePath(name); }

    static void put(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray get(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private Q_SLOTS:
    void init() { profile::clearCache(); }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("defaultValue");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray basic = "[Fe]\r\nName=Iron\r\n";
        QTest::newRow("exact") << basic << QByteArray("Fe") << QByteArray("Name") << QByteArray("d") << 255 << QByteArray("Iron");
        QTest::newRow("case-insensitive") << basic << QByteArray("fE") << QByteArray("nAME") << QByteArray("d") << 255 << QByteArray("Iron");
        QTest::newRow("trimmed query") << basic << QByteArray("  Fe\t") << QByteArray(" Name ") << QByteArray("d") << 255 << QByteArray("Iron");
        QTest::newRow("blanks around everything") << QByteArray(" [ x ] \r\n  k  =  v v  \r\n") << QByteArray("x") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("v v");
        QTest::newRow("missing section") << basic << QByteArray("Cu") << QByteArray("Name") << QByteArray("dflt") << 255 << QByteArray("dflt");
        QTest::newRow("missing key") << basic << QByteArray("Fe") << QByteArray("Mass") << QByteArray("dflt") << 255 << QByteArray("dflt");
        QTest::newRow("line without = is no key") << QByteArray("[s]\r\nName\r\n") << QByteArray("s") << QByteArray("Name") << QByteArray("dflt") << 255 << QByteArray("dflt");
        QTest::newRow("comment is no key") << QByteArray("[s]\r\n;k=v\r\n") << QByteArray("s") << QByteArray(";k") << QByteArray("dflt") << 255 << QByteArray("dflt");
        QTest::newRow("default loses trailing blanks") << basic << QByteArray("x") << QByteArray("y") << QByteArray("dflt \t ") << 255 << QByteArray("dflt");
        QTest::newRow("split at first =") << QByteArray("[s]\r\na=b=c\r\n") << QByteArray("s") << QByteArray("a") << QByteArray("d") << 255 << QByteArray("b=c");
        QTest::newRow("first key wins") << QByteArray("[s]\r\nk=1\r\nK=2\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("1");
        QTest::newRow("only first section searched") << QByteArray("[s]\r\na=1\r\n[S]\r\nb=2\r\n") << QByteArray("s") << QByteArray("b") << QByteArray("d") << 255 << QByteArray("d");
        QTest::newRow("header to last ]") << QByteArray("[a]b]\r\nk=v\r\n") << QByteArray("a]b") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("v");
        QTest::newRow("empty value") << QByteArray("[s]\r\nk=\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("");

        const QByteArray longValue = QByteArray(300, 'x');
        const QByteArray sized = "[s]\r\nk=abcdefgh\r\nl=" + longValue + "\r\n";
        QTest::newRow("size 1") << sized << QByteArray("s") << QByteArray("k") << QByteArray("d") << 1 << QByteArray("");
        QTest::newRow("size 4") << sized << QByteArray("s") << QByteArray("k") << QByteArray("d") << 4 << QByteArray("abc");
        QTest::newRow("size 5") << sized << QByteArray("s") << QByteArray("k") << QByteArray("d") << 5 << QByteArray("abcd");
        QTest::newRow("size 255 cuts at 254") << sized << QByteArray("s") << QByteArray("l") << QByteArray("d") << 255 << QByteArray(254, 'x');
        QTest::newRow("default cut too") << sized << QByteArray("s") << QByteArray("none") << QByteArray("default") << 4 << QByteArray("def");
        QTest::newRow("size 0") << sized << QByteArray("s") << QByteArray("k") << QByteArray("d") << 0 << QByteArray("");

        QTest::newRow("double quotes stripped") << QByteArray("[s]\r\nk=\" a \"\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 255 << QByteArray(" a ");
        QTest::newRow("single quotes stripped") << QByteArray("[s]\r\nk='a'\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("a");
        QTest::newRow("unmatched quotes kept") << QByteArray("[s]\r\nk=\"a'\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("\"a'");
        QTest::newRow("one pair only") << QByteArray("[s]\r\nk=\"\"a\"\"\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("\"a\"");
        QTest::newRow("quotes stripped before cut") << QByteArray("[s]\r\nk=\"abcdef\"\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("d") << 4 << QByteArray("abc");

        QTest::newRow("LF only") << QByteArray("[a]\nk=1\n[b]\nk=2\n") << QByteArray("b") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("2");
        QTest::newRow("CR only") << QByteArray("[a]\rk=1\r[b]\rk=2\r") << QByteArray("b") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("2");
        QTest::newRow("runs of CR and LF") << QByteArray("[a]\r\r\n\n\rk=1\n\r") << QByteArray("a") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("1");
        QTest::newRow("no final line end") << QByteArray("[a]\r\nk=1") << QByteArray("a") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("1");

        QTest::newRow("[] is a section") << QByteArray("k=before\r\n[]\r\nk=inside\r\n") << QByteArray("") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("inside");
        QTest::newRow("keys before any header are in no section") << QByteArray("k=before\r\n[x]\r\n") << QByteArray("") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("d");
        QTest::newRow("[ ] is the empty section") << QByteArray("[ ]\r\nk=v\r\n") << QByteArray("") << QByteArray("k") << QByteArray("d") << 255 << QByteArray("v");
    }

    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, defaultValue);
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        put(path(), file);
        QCOMPARE(profile::readBytes(path(), section, key, defaultValue, size), expected);
        // The text read finds the same entries through its own way of building the lookup.
        QCOMPARE(profile::read(path(), QString::fromLatin1(section), QString::fromLatin1(key),
                               QString::fromLatin1(defaultValue), size),
                 QString::fromLatin1(expected));
    }

    void missingFileGivesDefault()
    {
        QCOMPARE(profile::readBytes(path(QStringLiteral("none.ini")), "s", "k", "dflt  ", 255), QByteArray("dflt"));
        QCOMPARE(profile::read(path(QStringLiteral("none.ini")), QStringLiteral("s"), QStringLiteral("k"),
                               QStringLiteral("-------"), 100),
                 QStringLiteral("-------"));
    }

    void textReadDecodesAndCutsCharacters()
    {
        put(path(), QByteArray("[s]\r\nutf=\xC3\xA9t\xC3\xA9\r\nlatin=J\xF6ns\r\n"));
        QCOMPARE(profile::read(path(), QStringLiteral("s"), QStringLiteral("utf"), QString(), 255), QStringLiteral("été"));
        QCOMPARE(profile::read(path(), QStringLiteral("s"), QStringLiteral("utf"), QString(), 3), QStringLiteral("ét"));
        QCOMPARE(profile::read(path(), QStringLiteral("s"), QStringLiteral("latin"), QString(), 255), QStringLiteral("Jöns"));
    }

    // The cache must never serve a stale file.
    void changesOnDiskAreSeen()
    {
        put(path(), "[s]\r\nk=aaaa\r\n");
        QCOMPARE(profile::readBytes(path(), "s", "k", "d", 255), QByteArray("aaaa"));
        put(path(), "[s]\r\nk=bbbb\r\n"); // same size, rewritten in place
        QCOMPARE(profile::readBytes(path(), "s", "k", "d", 255), QByteArray("bbbb"));
        QFile::remove(path());
        QCOMPARE(profile::readBytes(path(), "s", "k", "d", 255), QByteArray("d"));
        put(path(), "[s]\r\nk=cccc\r\n");
        QCOMPARE(profile::readBytes(path(), "s", "k", "d", 255), QByteArray("cccc"));
    }

    // A batch checks the disk at its first read of a file only; its own writes are seen at once,
    // and what another program changed meanwhile is seen as soon as the batch closes.
    void batchChecksEachFileOnce()
    {
        const auto k = [this] { return profile::readBytes(path(), "s", "k", "d", 255); };
        put(path(), "[s]\r\nk=aaaa\r\n");
        {
            const profile::ReadBatch batch;
            QCOMPARE(k(), QByteArray("aaaa"));
            put(path(), "[s]\r\nk=bbbbbb\r\n");
            QCOMPARE(k(), QByteArray("aaaa"));
            {
                const profile::ReadBatch inner;
                QCOMPARE(k(), QByteArray("aaaa"));
            }
            QCOMPARE(k(), QByteArray("aaaa"));
            QVERIFY(profile::writeBytes(path(), "s", "j", QByteArrayView("w")));
            QCOMPARE(profile::readBytes(path(), "s", "j", "d", 255), QByteArray("w"));
            QCOMPARE(k(), QByteArray("bbbbbb")); // the write edited what was on disk
            put(path(), "[s]\r\nk=cc\r\n");
        }
        QCOMPARE(k(), QByteArray("cc"));
        put(path(), "[s]\r\nk=ddddd\r\n");
        const profile::ReadBatch next;
        QCOMPARE(k(), QByteArray("ddddd"));
        QFile::remove(path());
        QCOMPARE(k(), QByteArray("ddddd"));
    }

    void edit_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value"); // "<delete>" deletes
        QTest::addColumn<QByteArray>("after");

        const QByteArray del = "<delete>";
        QTest::newRow("new file") << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("v") << QByteArray("[s]\r\nk=v\r\n");
        QTest::newRow("new section at end") << QByteArray("[a]\r\nx=1\r\n") << QByteArray("b") << QByteArray("k") << QByteArray("v") << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        QTest::newRow("new section after unterminated line") << QByteArray("[a]\r\nx=1") << QByteArray("b") << QByteArray("k") << QByteArray("v") << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        QTest::newRow("new key at end of its section") << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << QByteArray("a") << QByteArray("k") << QByteArray("v") << QByteArray("[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n");
        QTest::newRow("new key after bare header at end") << QByteArray("[a]") << QByteArray("a") << QByteArray("k") << QByteArray("v") << QByteArray("[a]\r\nk=v\r\n");
        QTest::newRow("value replaced, spelling kept") << QByteArray("[a]\r\n  KeY = old \r\nz=1\r\n") << QByteArray("A") << QByteArray("key") << QByteArray("new") << QByteArray("[a]\r\nKeY=new\r\nz=1\r\n");
        QTest::newRow("key stored without blanks") << QByteArray() << QByteArray("") << QByteArray("     Electronic Configuration") << QByteArray("[Ar] 3d6 4s2") << QByteArray("[]\r\nElectronic Configuration=[Ar] 3d6 4s2\r\n");
        QTest::newRow("delete keeps the rest") << QByteArray("; c\r\n[a]\r\nx=1\r\nk=v\r\n\r\ny=2\r\n") << QByteArray("a") << QByteArray("K") << del << QByteArray("; c\r\n[a]\r\nx=1\r\n\r\ny=2\r\n");
        QTest::newRow("repeated delete changes nothing") << QByteArray("[a]\r\nx=1\r\n") << QByteArray("a") << QByteArray("k") << del << QByteArray("[a]\r\nx=1\r\n");
        QTest::newRow("deleting the last key keeps the header") << QByteArray("[a]\r\nk=v\r\n") << QByteArray("a") << QByteArray("k") << del << QByteArray("[a]\r\n");
        QTest::newRow("delete removes duplicates") << QByteArray("[a]\r\nk=1\r\nk=2\r\n") << QByteArray("a") << QByteArray("k") << del << QByteArray("[a]\r\n");
        QTest::newRow("delete of missing section") << QByteArray("x") << QByteArray("a") << QByteArray("k") << del << QByteArray("x");
        QTest::newRow("comments and leading lines kept") << QByteArray("top=1\n; note\n\n[a]\n;k=x\nk=1\n") << QByteArray("a") << QByteArray("k") << QByteArray("2") << QByteArray("top=1\n; note\n\n[a]\n;k=x\nk=2\n");
        QTest::newRow("LF file gets LF lines") << QByteArray("[a]\nx=1\n") << QByteArray("a") << QByteArray("k") << QByteArray("v") << QByteArray("[a]\nx=1\nk=v\n");
        QTest::newRow("leading blank quoted") << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray(" a") << QByteArray("[s]\r\nk=\" a\"\r\n");
        QTest::newRow("enclosing quotes quoted") << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("\"a\"") << QByteArray("[s]\r\nk=\"\"a\"\"\r\n");
        QTest::newRow("lone quote as is") << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("\"a") << QByteArray("[s]\r\nk=\"a\r\n");
    }

    void edit()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);
        const auto v = value == "<delete>" ? std::optional<QByteArrayView>() : std::optional<QByteArrayView>(value);
        const auto edited = profile::edit(before, section, key, v);
        QVERIFY(edited);
        QCOMPARE(*edited, after);
        if (v) // what was written reads back exactly
            QCOMPARE(profile::lookup(*edited, section, key).value_or("<missing>"), value);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("CR in value") << QByteArray("s") << QByteArray("k") << QByteArray("a\rb");
        QTest::newRow("LF in value") << QByteArray("s") << QByteArray("k") << QByteArray("a\nb");
        QTest::newRow("LF in section") << QByteArray("s\n[x]") << QByteArray("k") << QByteArray("v");
        QTest::newRow("= in key") << QByteArray("s") << QByteArray("a=b") << QByteArray("v");
        QTest::newRow("key opens a section") << QByteArray("s") << QByteArray("[x]") << QByteArray("v");
        QTest::newRow("key is a comment") << QByteArray("s") << QByteArray(";k") << QByteArray("v");
        QTest::newRow("empty key") << QByteArray("s") << QByteArray("  ") << QByteArray("v");
    }

    void refused()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QVERIFY(!profile::edit("[s]\r\nk=1\r\n", section, key, QByteArrayView(value)));
        put(path(), "[s]\r\nk=1\r\n");
        QVERIFY(!profile::writeBytes(path(), section, key, QByteArrayView(value)));
        QCOMPARE(get(path()), QByteArray("[s]\r\nk=1\r\n"));
    }

    // A build-up of sections and keys through the file, then deletes: byte for byte.
    void writeBuildUp()
    {
        const QString p = path(QStringLiteral("build.ini"));
        QVERIFY(profile::writeBytes(p, "one", "a", QByteArrayView("1")));
        QVERIFY(profile::writeBytes(p, "two", "b", QByteArrayView("2")));
        QVERIFY(profile::writeBytes(p, "one", "c", QByteArrayView("3")));
        QVERIFY(profile::writeBytes(p, "ONE", "A", QByteArrayView("4")));
        QCOMPARE(get(p), QByteArray("[one]\r\na=4\r\nc=3\r\n[two]\r\nb=2\r\n"));
        QVERIFY(profile::writeBytes(p, "one", "a", std::nullopt));
        QVERIFY(profile::writeBytes(p, "one", "a", std::nullopt));
        QCOMPARE(get(p), QByteArray("[one]\r\nc=3\r\n[two]\r\nb=2\r\n"));
        QVERIFY(profile::writeBytes(p, "two", "b", std::nullopt));
        QCOMPARE(get(p), QByteArray("[one]\r\nc=3\r\n[two]\r\n"));
        QCOMPARE(profile::readBytes(p, "one", "c", "d", 255), QByteArray("3"));
        QCOMPARE(profile::readBytes(p, "two", "b", "d", 255), QByteArray("d"));
    }

    void writeKeepsPermissionsAndLeavesNoTemporaryFiles()
    {
        const QString p = path(QStringLiteral("perm.ini"));
        put(p, "[s]\r\n");
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        QVERIFY(profile::write(p, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("ü|x")));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(p).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QCOMPARE(get(p), QByteArray("[s]\r\nk=\xC3\xBC|x\r\n"));
        QCOMPARE(profile::read(p, QStringLiteral("s"), QStringLiteral("k"), QString(), profile::Unlimited), QStringLiteral("ü|x"));
        const QStringList left = QDir(m_dir.path()).entryList({QStringLiteral("perm.ini.*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList());
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral(".profile.lock"))));
    }

    void failedWriteLeavesNoTrace()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("notafile.ini"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(profile::writeBytes(folder, "s", "k", QByteArrayView("v")).error, EISDIR);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral(".profile.lock")});
    }

    // A folder or a file that is really read-only (root ignores permissions, not a read-only
    // mount): the write is refused and the file stays as it was.
    void failedWriteLeavesFileAsItWas_data()
    {
        QTest::addColumn<bool>("fileOnly");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("read-only file") << true;
    }

    void failedWriteLeavesFileAsItWas()
    {
        QFETCH(bool, fileOnly);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("ro.ini"));
        put(p, "[s]\r\nk=1\r\n");
        QString why;
        const std::unique_ptr<test::Mount> readOnly = test::Mount::readOnly(fileOnly ? p : dir.path(), &why);
        if (!readOnly)
            QSKIP(qPrintable(why));
        QCOMPARE(profile::writeBytes(p, "s", "k", QByteArrayView("2")).error, EROFS);
        QCOMPARE(get(p), QByteArray("[s]\r\nk=1\r\n"));
        QVERIFY(!QFile::exists(p + QStringLiteral(".tmp")));
    }

    // A step of the write that fails (a disk that fills up, a failing device) leaves the file as it
    // was, byte for byte, and no temporary file; the failure comes back with its reason. Past the
    // rename the new file is in place, whole, but its folder's flush failed: that is said too.
    void failingStepKeepsTheOldFile_data()
    {
        QTest::addColumn<atomicfile::Step>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("newInPlace");
        QTest::newRow("disk full at write") << atomicfile::Step::Write << ENOSPC << false;
        QTest::newRow("disk full at flush") << atomicfile::Step::Flush << ENOSPC << false;
        QTest::newRow("disk full at rename") << atomicfile::Step::Rename << ENOSPC << false;
        QTest::newRow("I/O error at flush") << atomicfile::Step::Flush << EIO << false;
        QTest::newRow("I/O error at the folder's flush") << atomicfile::Step::FolderFlush << EIO << true;
    }

    void failingStepKeepsTheOldFile()
    {
        QFETCH(atomicfile::Step, step);
        QFETCH(int, error);
        QFETCH(bool, newInPlace);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("cd.txt"));
        const QByteArray old = "[]\r\n1=old\r\n";
        put(p, old);
        QCOMPARE(profile::readBytes(p, "", "1", "d", 255), QByteArray("old"));
        {
            test::InjectedFault fault(step, error);
            const profile::WriteResult written = profile::writeBytes(p, "", "1", QByteArrayView("new"));
            QVERIFY(!written);
            QCOMPARE(written.error, error);
            QCOMPARE(written.reason(), qt_error_string(error));
        }
        QCOMPARE(get(p), newInPlace ? QByteArray("[]\r\n1=new\r\n") : old);
        QCOMPARE(profile::readBytes(p, "", "1", "d", 255), newInPlace ? QByteArray("new") : QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral(".profile.lock"), QStringLiteral("cd.txt")}));
        // The disk is fine again: the next write goes through.
        QVERIFY(profile::writeBytes(p, "", "2", QByteArrayView("next")));
        QCOMPARE(profile::readBytes(p, "", "2", "d", 255), QByteArray("next"));
    }

    // A real disk that fills up: a tmpfs of a few pages, full but for the old file.
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QString why;
        const std::unique_ptr<test::Mount> disk = test::Mount::smallDisk(dir.path(), 64 * 1024, &why);
        if (!disk)
            QSKIP(qPrintable(why));
        const QString p = dir.filePath(QStringLiteral("cd.txt"));
        const QByteArray old = "[]\r\n1=old\r\n";
        QVERIFY(profile::writeBytes(p, "", "1", QByteArrayView("old")));
        QVERIFY(disk->fill(QStringLiteral("filler")));
        const profile::WriteResult written = profile::writeBytes(p, "", "2", QByteArrayView(QByteArray(8192, 'n')));
        QCOMPARE(written.error, ENOSPC);
        QCOMPARE(get(p), old);
        QVERIFY(!QFile::exists(p + QStringLiteral(".tmp")));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("filler"))));
        QVERIFY(profile::writeBytes(p, "", "2", QByteArrayView("fits")));
        QCOMPARE(get(p), QByteArray("[]\r\n1=old\r\n2=fits\r\n"));
    }

    // A file kept elsewhere through a link stays a link: the file it points to is written, in its
    // own folder (lock and temporary file there), and the link's folder gets nothing.
    void writeThroughLinks_data()
    {
        QTest::addColumn<QStringList>("chain"); // links from the written path on, then the target
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<int>("error");
        QTest::newRow("absolute link") << QStringList{QStringLiteral("elsewhere/notes.txt")} << true << 0;
        QTest::newRow("relative link") << QStringList{QStringLiteral("../elsewhere/notes.txt")} << true << 0;
        QTest::newRow("chain of two") << QStringList{QStringLiteral("hop"), QStringLiteral("elsewhere/notes.txt")} << true << 0;
        QTest::newRow("dangling: the target is made") << QStringList{QStringLiteral("elsewhere/notes.txt")} << false << 0;
        QTest::newRow("dangling into a missing folder") << QStringList{QStringLiteral("gone/notes.txt")} << false << ENOENT;
        QTest::newRow("loop") << QStringList{QStringLiteral("hop"), QStringLiteral("here/cd.txt")} << false << ELOOP;
    }

    void writeThroughLinks()
    {
        QFETCH(QStringList, chain);
        QFETCH(bool, targetExists);
        QFETCH(int, error);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("here")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("elsewhere")));
        const QString written = root.filePath(QStringLiteral("here/cd.txt"));
        // Each link of the chain points at the next; a relative one is read from its own folder.
        QString from = written;
        for (const QString &to : chain) {
            const QString target = to.startsWith(QLatin1String("../")) ? to : root.filePath(to);
            QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(from).constData()) == 0);
            from = QFileInfo(from).absoluteDir().absoluteFilePath(target);
        }
        const QString target = QDir::cleanPath(from);
        if (targetExists)
            put(target, "[]\r\n1=old\r\n");

        QCOMPARE(profile::writeBytes(written, "", "2", QByteArrayView("new")).error, error);
        QVERIFY(QFileInfo(written).isSymLink());
        QCOMPARE(QDir(root.filePath(QStringLiteral("here"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("cd.txt")});
        if (error != 0)
            return;
        QCOMPARE(get(target), targetExists ? QByteArray("[]\r\n1=old\r\n2=new\r\n") : QByteArray("[]\r\n2=new\r\n"));
        QCOMPARE(profile::readBytes(written, "", "2", "d", 255), QByteArray("new"));
        QCOMPARE(QDir(root.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral(".profile.lock"), QStringLiteral("notes.txt")}));
    }

    // An empty path is refused before anything is touched: no ".tmp" of the current folder is
    // removed, and no lock file is left there.
    void emptyPathIsRefused()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        put(QStringLiteral(".tmp"), "the user's own");
        const profile::WriteResult written = profile::writeBytes(QString(), "", "1", QByteArrayView("x"));
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        const QByteArray kept = get(QStringLiteral(".tmp"));
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(written.error, EINVAL);
        QCOMPARE(left, QStringList{QStringLiteral(".tmp")});
        QCOMPARE(kept, QByteArray("the user's own"));
    }

    // Several entries in one write: all of them, or none when one is refused.
    void writeEntriesAllOrNothing()
    {
        const QString p = path(QStringLiteral("entries.ini"));
        put(p, "[]\r\nName=old\r\n");
        QVERIFY(profile::writeEntries(p, QString(), {{QStringLiteral("Name"), QStringLiteral("Iron")},
                                                     {QStringLiteral("Symbol"), QStringLiteral("Fe")}}));
        QCOMPARE(get(p), QByteArray("[]\r\nName=Iron\r\nSymbol=Fe\r\n"));
        const profile::WriteResult refused = profile::writeEntries(
            p, QString(), {{QStringLiteral("Name"), QStringLiteral("Cobalt")}, {QStringLiteral("Bad"), QStringLiteral("a\nb")}});
        QCOMPARE(refused.error, EINVAL);
        QCOMPARE(get(p), QByteArray("[]\r\nName=Iron\r\nSymbol=Fe\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
