// Bad input from outside the program: each case ends in a clear message or a documented quiet
// default, and nothing the user keeps is lost.
#include "diskfaults.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "graphplot.h"
#include "preferences.h"
#include "propfixture.h"
#include "textexport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using test::Session;

namespace {

// Runs a step as an unprivileged user when the tests run as root, for whom folder permissions
// are no obstacle. Gives back false when no such user exists.
template <typename Step>
bool asOrdinaryUser(Step step)
{
    if (::geteuid() != 0) {
        step();
        return true;
    }
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody || ::setegid(nobody->pw_gid) != 0 || ::seteuid(nobody->pw_uid) != 0)
        return false;
    step();
    const bool restored = ::seteuid(0) == 0 && ::setegid(0) == 0;
    return restored;
}

// What a row of the disk-fault table writes.
enum class Target { Note, Export, Preference };

// How the disk fails while the program runs.
enum class Fault {
    FullAtWrite,    // an injected ENOSPC as the temporary file is written
    FullAtFlush,    // ... as it is flushed
    FullAtRename,   // ... as it is renamed into place
    FullDisk,       // a small tmpfs, full
    ReadOnlyFolder, // a read-only mount of the file's folder
    ReadOnlyFile,   // a read-only mount of the file itself
    Folder,         // the file replaced by a folder
};

// A fault in place for as long as the object lives.
class FaultInPlace
{
public:
    // Puts `fault` on `file`, which holds `old`. Empty `skip` when in place, else why not.
    FaultInPlace(Fault fault, const QString &file, const QByteArray &old)
    {
        const QString folder = QFileInfo(file).absolutePath();
        switch (fault) {
        case Fault::FullAtWrite: m_injected.emplace(atomicfile::Step::Write, ENOSPC); break;
        case Fault::FullAtFlush: m_injected.emplace(atomicfile::Step::Flush, ENOSPC); break;
        case Fault::FullAtRename: m_injected.emplace(atomicfile::Step::Rename, ENOSPC); break;
        case Fault::FullDisk:
            // The tmpfs hides the folder: the old file is put back on it before it fills.
            m_mount = test::Mount::smallDisk(folder, 64 * 1024, &skip);
            if (m_mount) {
                QFile f(file);
                if (!f.open(QIODevice::WriteOnly) || f.write(old) != old.size() || !(f.close(), m_mount->fill(QStringLiteral("filler"))))
                    skip = QStringLiteral("the small disk could not be filled");
            }
            break;
        case Fault::ReadOnlyFolder: m_mount = test::Mount::readOnly(folder, &skip); break;
        case Fault::ReadOnlyFile: m_mount = test::Mount::readOnly(file, &skip); break;
        case Fault::Folder:
            QFile::remove(file);
            QDir().mkpath(file);
            m_folder = file;
            break;
        }
    }
    ~FaultInPlace()
    {
        if (!m_folder.isEmpty())
            QDir(m_folder).removeRecursively();
    }
    Q_DISABLE_COPY_MOVE(FaultInPlace)

    QString skip;

private:
    std::optional<test::InjectedFault> m_injected;
    std::unique_ptr<test::Mount> m_mount;
    QString m_folder;
};

// Ways the working copies go wrong while the windows are open.
enum class Damage { Deleted, Emptied, CutInElement26, Folder };

void damage(const test::TestFolder &folder, Damage how)
{
    for (const QString &name : {QStringLiteral("zarth.per"), QStringLiteral("prop.per")}) {
        const QString file = folder.file(name);
        const QByteArray text = folder.read(name);
        switch (how) {
        case Damage::Deleted: QFile::remove(file); break;
        case Damage::Emptied: folder.write(name, QByteArray()); break;
        case Damage::CutInElement26:
            // "zarth.per" ends in the middle of element 26's name, "prop.per" after element 25.
            if (name == QLatin1String("zarth.per"))
                folder.write(name, text.left(text.indexOf('=', text.indexOf("[26]")) + 3));
            else
                folder.write(name, text.left(qsizetype(text.size() * 25 / elements::Count)));
            break;
        case Damage::Folder:
            QFile::remove(file);
            QDir().mkpath(file);
            break;
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Damage)

class TestBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readOnlyProgramFolder()
    {
        test::TestFolder folder;
        QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0555) == 0);
        test::MessageLog log;
        bool started = true;
        const bool ran = asOrdinaryUser([&] {
            frmmain w;
            started = w.Form_Load();
        });
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        if (!ran)
            QSKIP("no unprivileged user to run as");
        QVERIFY(!started);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Warning);
        QVERIFY2(log.messages[0].text.contains(folder.path()), qPrintable(log.messages[0].text));
        QVERIFY2(log.messages[0].text.contains(QStringLiteral("cannot be written")), qPrintable(log.messages[0].text));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("zarth.per"))));
    }

    // The working copies deleted or replaced behind the program's back: the windows show what the
    // files now say, or the documented defaults, and never fail.
    void workingCopiesChangeWhileRunning()
    {
        Session s;
        QVERIFY(s.started);
        QVERIFY(QFile::remove(s.folder.file(QStringLiteral("zarth.per"))));
        QVERIFY(QFile::remove(s.folder.file(QStringLiteral("prop.per"))));
        frmprop *w = s.open(26);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for -------"));
        for (int k = 1; k <= 13; ++k)
            QCOMPARE(w->lprop[size_t(k)]->text(), QStringLiteral("-------"));
        QCOMPARE(w->txtprop->toPlainText(), QString());

        s.folder.write(QStringLiteral("zarth.per"), "[26]\r\n1=Replaced\r\n3=1.5\r\n");
        s.folder.write(QStringLiteral("prop.per"), QByteArray("line\r\n").repeated(200));
        w = s.open(26);
        QVERIFY(w);
        QCOMPARE(w->lprop[1]->text(), QStringLiteral("Replaced"));
        QCOMPARE(w->lprop[3]->text(), QStringLiteral("1.5"));
        QCOMPARE(w->lprop[4]->text(), QStringLiteral("-------"));
        // Element 26's block lies beyond the 200 lines: what is missing adds nothing.
        QCOMPARE(w->txtprop->toPlainText(), QString());
        w->close();
        test::settle();
        QVERIFY(s.main->close());
        QVERIFY(!QFile::exists(s.folder.file(QStringLiteral("zarth.per"))));
    }

    void oddNotesFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");  // the note of element 26 as the window shows it
        QTest::addColumn<QByteArray>("kept"); // bytes that must survive the save of a new note
        const QByteArray megabyte(1 << 20, 'x');
        QTest::newRow("1 MB line") << QByteArray("[]\r\n1=" + megabyte + "\r\n26=old\r\n") << QStringLiteral("old")
                                   << QByteArray("1=" + megabyte + "\r\n");
        QTest::newRow("NUL bytes") << QByteArray("[]\r\n1=a\0b\r\n26=old\r\n", 19) << QStringLiteral("old")
                                   << QByteArray("1=a\0b\r\n", 7);
        QTest::newRow("invalid UTF-8") << QByteArray("[]\r\n26=J\xF6ns\r\n3=\xC3\x28\r\n") << QStringLiteral("Jöns")
                                       << QByteArray("3=\xC3\x28\r\n");
        QTest::newRow("duplicate keys") << QByteArray("[]\r\n26=first\r\n26=second\r\n") << QStringLiteral("first")
                                        << QByteArray("[]\r\n");
        QTest::newRow("no [] section") << QByteArray("26=orphan\r\n[x]\r\n26=other\r\n")
                                       << QStringLiteral("Enter custom data here")
                                       << QByteArray("26=orphan\r\n[x]\r\n26=other\r\n");
        QTest::newRow("binary") << QByteArray("\xFF\xFE\x00\x01[\x80]\r\n=\r\n[", 13) << QStringLiteral("Enter custom data here")
                                << QByteArray("\xFF\xFE\x00\x01[\x80]\r\n=\r\n[", 13);
    }

    void oddNotesFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        QFETCH(QByteArray, kept);
        Session s;
        QVERIFY(s.started);
        s.folder.write(QStringLiteral("cd.txt"), file);
        frmprop *w = s.open(26);
        QVERIFY(w);
        QCOMPARE(w->tcustom->toPlainText(), shown);
        w->tcustom->setPlainText(QStringLiteral("new note"));
        w->close();
        test::settle();
        QCOMPARE(s.storedNote(26), QStringLiteral("new note"));
        const QByteArray after = s.folder.read(QStringLiteral("cd.txt"));
        QVERIFY(after.contains(kept));
        QCOMPARE(s.log.messages.size(), 0);
    }

    // The working copies vanish or are cut short while the windows are open: each window shows
    // what is left, "-------" or its default where a value is missing, and none fails.
    void workingCopiesDamagedUnderOpenWindows_data()
    {
        QTest::addColumn<Damage>("how");
        QTest::addColumn<QString>("name"); // element 26's name as the window then shows it
        QTest::newRow("deleted") << Damage::Deleted << QStringLiteral("-------");
        QTest::newRow("emptied") << Damage::Emptied << QStringLiteral("-------");
        QTest::newRow("cut in element 26") << Damage::CutInElement26 << QStringLiteral("Ir");
        QTest::newRow("replaced by folders") << Damage::Folder << QStringLiteral("-------");
    }

    void workingCopiesDamagedUnderOpenWindows()
    {
        QFETCH(Damage, how);
        QFETCH(QString, name);
        Session s;
        QVERIFY(s.started);
        s.main->show();
        frmprop *w = s.open(25);
        frmgraph graph(s.main.get());
        graph.show();
        graph.cmby->setCurrentIndex(graph.cmby->findText(QStringLiteral("Density"), Qt::MatchFixedString));
        QVERIFY(graph.cmby->currentIndex() >= 0);
        graph.BarGraph();
        frmfind search(s.main.get());
        s.main->mnumolwt->trigger();
        auto *molwt = s.main->findChild<frmmolwt *>();
        QVERIFY(molwt);

        damage(s.folder, how);

        w->mnext->trigger();
        QCOMPARE(w->lprop[1]->text(), name);
        for (int k = 2; k <= 13; ++k)
            QCOMPARE(w->lprop[size_t(k)]->text(), QStringLiteral("-------"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for ") + name);
        QCOMPARE(w->txtprop->toPlainText(), QString());

        search.cbseacrh->setCurrentIndex(search.cbseacrh->findText(QStringLiteral("Name")));
        search.tsearch->setText(QStringLiteral("Iron"));
        search.cmdsearch->click();
        QCOMPARE(s.log.messages.size(), 1);
        QCOMPARE(s.log.messages[0].text, QStringLiteral("The element you requested was not found."));

        molwt->Text1->setText(QStringLiteral("Fe"));
        molwt->cmdcalculate->click();
        // Without the element data no symbol is known: the calculator says so instead of "0".
        QCOMPARE(molwt->lblDisplay->text(), QStringLiteral("No element recognised"));

        graph.FindMaxY();
        graph.LineGraph();
        graph.BarGraph();
        // Without the element data every value is unknown, drawn as nothing rather than as 0.
        QVERIFY(!graph.plot().value(26));
        QVERIFY(graph.plot().graphDrawn());
        QCOMPARE(s.log.messages.size(), 1);
    }

    // The disk fails while a note, an export or a preference is written: a clear word, every byte
    // of the old file kept, the typed note still in its box; once the disk is fine the same action
    // goes through.
    void diskFaultsWhileRunning_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("No space left on device");
        const QString readOnly = QStringLiteral("Read-only file system");
        const QString folder = QStringLiteral("Is a directory");
        QTest::newRow("note: full at write") << Target::Note << Fault::FullAtWrite << full;
        QTest::newRow("note: full at flush") << Target::Note << Fault::FullAtFlush << full;
        QTest::newRow("note: full at rename") << Target::Note << Fault::FullAtRename << full;
        QTest::newRow("note: full disk") << Target::Note << Fault::FullDisk << full;
        QTest::newRow("note: read-only folder") << Target::Note << Fault::ReadOnlyFolder << readOnly;
        QTest::newRow("note: read-only file") << Target::Note << Fault::ReadOnlyFile << readOnly;
        QTest::newRow("note: file became a folder") << Target::Note << Fault::Folder << folder;
        QTest::newRow("export: full at write") << Target::Export << Fault::FullAtWrite << full;
        QTest::newRow("export: full at rename") << Target::Export << Fault::FullAtRename << full;
        QTest::newRow("export: full disk") << Target::Export << Fault::FullDisk << full;
        QTest::newRow("export: read-only folder") << Target::Export << Fault::ReadOnlyFolder << readOnly;
        QTest::newRow("export: file became a folder") << Target::Export << Fault::Folder << folder;
        QTest::newRow("preference: full disk") << Target::Preference << Fault::FullDisk << QString();
        QTest::newRow("preference: read-only folder") << Target::Preference << Fault::ReadOnlyFolder << QString();
        QTest::newRow("preference: file became a folder") << Target::Preference << Fault::Folder << QString();
    }

    void diskFaultsWhileRunning()
    {
        QFETCH(Target, target);
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        QString file;
        switch (target) {
        case Target::Note:
            file = s.notesFile();
            s.folder.write(QStringLiteral("cd.txt"), "[]\r\n26=old\r\n");
            test::typeNote(w->tcustom, QStringLiteral("new"));
            break;
        case Target::Export:
            file = textexport::filePath(QStringLiteral("Iron"));
            s.folder.write(QFileInfo(file).fileName(), "[]\r\nName=old\r\n");
            break;
        case Target::Preference:
            file = prefs::fileName();
            w->Option1[1]->click();
            break;
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray old = f.readAll();
        f.close();

        // The action, once under the fault and once after it.
        const auto act = [&] {
            switch (target) {
            case Target::Note: w->close(); break;
            case Target::Export: w->mwritetofile->trigger(); break;
            case Target::Preference: w->Option1[2]->click(); break;
            }
            test::settle();
        };
        {
            FaultInPlace inPlace(fault, file, old);
            if (!inPlace.skip.isEmpty())
                QSKIP(qPrintable(inPlace.skip));
            act();
            if (fault == Fault::Folder) {
                QVERIFY(QFileInfo(file).isDir());
            } else {
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), old);
                f.close();
            }
            switch (target) {
            case Target::Note:
                QCOMPARE(test::openWindow(), w);
                QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("new"));
                QCOMPARE(s.log.questions.size(), 1);
                QVERIFY2(s.log.questions[0].contains(QLatin1Char('(') + reason + QLatin1Char(')')), qPrintable(s.log.questions[0]));
                break;
            case Target::Export:
                QCOMPARE(s.log.messages.size(), 1);
                QCOMPARE(s.log.messages[0].icon, MessageIcon::Warning);
                QCOMPARE(s.log.messages[0].text, QStringLiteral("Information regarding Iron could not be written to ")
                                                     + file + QStringLiteral(" (") + reason + QStringLiteral(")."));
                break;
            case Target::Preference:
                QCOMPARE(s.log.messages.size(), 1);
                QCOMPARE(s.log.messages[0].icon, MessageIcon::Warning);
                QVERIFY2(s.log.messages[0].text.contains(file), qPrintable(s.log.messages[0].text));
                // The choice holds for the rest of the run.
                QCOMPARE(prefs::get(prefs::PageOption), QStringLiteral("2"));
                break;
            }
        }
        act();
        switch (target) {
        case Target::Note:
            QVERIFY(test::openWindows().isEmpty());
            QCOMPARE(s.storedNote(26), QStringLiteral("new"));
            QCOMPARE(s.log.questions.size(), 1);
            break;
        case Target::Export:
            QCOMPARE(s.log.messages.size(), 2);
            QCOMPARE(s.log.messages[1].icon, MessageIcon::Information);
            break;
        case Target::Preference:
            QCOMPARE(s.log.messages.size(), 1); // told once
            profile::clearCache();
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("Option=2"));
            break;
        }
    }

    // Preferences that cannot be written: each choice holds for the run, later windows see it,
    // and the user is told once, in a message that names the file.
    void unwritablePreferencesHoldForTheRun()
    {
        Session s;
        QVERIFY(s.started);
        const QString file = prefs::fileName();
        FaultInPlace fault(Fault::Folder, file, QByteArray());
        frmprop *w = s.open(26);
        w->Option1[2]->click();
        w->Option1[1]->click();
        QCOMPARE(s.log.messages.size(), 1);
        QCOMPARE(s.log.messages[0].text,
                 QStringLiteral("Velmora cannot write its preferences file \"%1\". Your choices hold until "
                                "Velmora ends, but the next start will not remember them.").arg(file));
        w = s.open(27);
        QVERIFY(w->Option1[1]->isChecked());
        QVERIFY(w->f[1]->isVisible());
        frmgraph graph(s.main.get());
        graph.mnuLineGraph->trigger();
        QCOMPARE(prefs::get(prefs::GraphType), QStringLiteral("Line"));
        QCOMPARE(s.log.messages.size(), 2); // the graph's own "choose a field" message only
        QCOMPARE(s.log.messages[1].text, QStringLiteral("You have not chosen a field to plot the graph!. Please choose one."));
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
