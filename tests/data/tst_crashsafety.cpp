#include "atomicfile.h"
#include "profile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace velmora;

Q_DECLARE_METATYPE(atomicfile::Step)

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString writer() { return QStringLiteral(VELMORA_TEST_BIN_DIR "/notewriter"); }

// Every line of the notes file is the empty section's header or a whole note that tells its own
// length; returns the number of notes, or -1 with the reason in *why.
int checkNotes(const QByteArray &text, QString *why)
{
    const QList<QByteArray> lines = text.split('\n');
    int notes = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        if (!line.endsWith('\r')) {
            *why = QStringLiteral("line %1 has no CR LF").arg(i + 1);
            return -1;
        }
        line.chop(1);
        if (line == "[]")
            continue;
        const qsizetype eq = line.indexOf('=');
        const QList<QByteArray> parts = line.mid(eq + 1).split(':');
        if (eq < 0 || parts.size() != 4 || parts[1] != line.left(eq) || parts[2].toInt() != line.size() - eq - 1) {
            *why = QStringLiteral("line %1 is not a whole note: %2").arg(i + 1).arg(QString::fromLatin1(line.left(60)));
            return -1;
        }
        ++notes;
    }
    return notes;
}
} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A writer killed at any moment leaves a notes file in which every note is whole: its old
    // value or its new one, never empty or cut.
    void killedWriterLeavesWholeNotes()
    {
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("cd.txt"));
        QRandomGenerator random(20261212);
        int trials = 0;
        int lastCount = 0;
        for (; trials < 200; ++trials) {
            QProcess child;
            child.start(writer(), {notes, QStringLiteral("cycle")});
            // The kill comes a random while into the writing, however slow the start (a loaded
            // machine, the sanitizers).
            QVERIFY(child.waitForReadyRead(60000));
            QThread::usleep(2000 + random.bounded(30000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QFile f(notes);
            if (!f.exists())
                continue; // killed before its first write
            QVERIFY(f.open(QIODevice::ReadOnly));
            QString why;
            const int count = checkNotes(f.readAll(), &why);
            QVERIFY2(count >= 0, qPrintable(QStringLiteral("trial %1: %2").arg(trials).arg(why)));
            QVERIFY2(count >= lastCount, "a note was lost");
            lastCount = count;
        }
        QCOMPARE(trials, 200);
        QVERIFY(lastCount > 0);
        // Besides the notes and the lock file, at most the one temporary file of a write that was
        // cut short, which the next write replaces.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.size() <= 3, qPrintable(left.join(QLatin1Char(' '))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral(".profile.lock"))));
    }

    // A writer killed at each step of the crash-safe write, with and without a notes file before:
    // up to the rename the file is the old one, byte for byte (or still missing); from the rename
    // on it is the new one, whole. The temporary file left behind goes with the next write.
    void killAtEachStep_data()
    {
        QTest::addColumn<atomicfile::Step>("step");
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("newInPlace");
        const struct {
            const char *name;
            atomicfile::Step step;
            bool newInPlace;
        } steps[] = {
            {"after the temporary file is opened", atomicfile::Step::Write, false},
            {"after the temporary file is written", atomicfile::Step::Flush, false},
            {"after its flush", atomicfile::Step::Rename, false},
            {"after the rename", atomicfile::Step::FolderFlush, true},
        };
        for (const auto &row : steps) {
            QTest::addRow("%s, old file", row.name) << row.step << true << row.newInPlace;
            QTest::addRow("%s, no file yet", row.name) << row.step << false << row.newInPlace;
        }
    }

    void killAtEachStep()
    {
        QFETCH(atomicfile::Step, step);
        QFETCH(bool, existed);
        QFETCH(bool, newInPlace);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("cd.txt"));
        if (existed)
            QVERIFY(profile::writeBytes(notes, "", "1", QByteArrayView("7:1:00010:")));
        const QByteArray old = readFile(notes);

        QProcess child;
        child.start(writer(), {notes, QStringLiteral("kill"), QString::number(int(step))});
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray after = readFile(notes);
        if (!newInPlace) {
            QCOMPARE(after, old);
        } else {
            QString why;
            QVERIFY2(checkNotes(after, &why) == 1, qPrintable(why));
            QVERIFY(after != old);
        }
        // The next write replaces what the killed one left and finds the file whole.
        QVERIFY(profile::writeBytes(notes, "", "2", QByteArrayView("7:2:00010:")));
        QString why;
        QCOMPARE(checkNotes(readFile(notes), &why), existed || newInPlace ? 2 : 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral(".profile.lock"), QStringLiteral("cd.txt")}));
    }

    // Two programs writing different notes at once lose none of each other's updates.
    void concurrentWritersLoseNothing()
    {
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("cd.txt"));
        QProcess a;
        QProcess b;
        a.start(writer(), {notes, QStringLiteral("keys"), QStringLiteral("a"), QStringLiteral("500")});
        b.start(writer(), {notes, QStringLiteral("keys"), QStringLiteral("b"), QStringLiteral("500")});
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        profile::clearCache();
        for (int i = 1; i <= 500; ++i) {
            for (const char *prefix : {"a", "b"}) {
                const QByteArray key = QByteArray(prefix) + QByteArray::number(i);
                QVERIFY2(profile::readBytes(notes, "", key, "<lost>", 255) == "x", key.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
