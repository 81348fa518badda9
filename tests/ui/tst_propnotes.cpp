#include "colourbutton.h"
#include "diskfaults.h"
#include "elementchart.h"
#include "frmfind.h"
#include "intervaltimer.h"
#include "notekeeper.h"
#include "propfixture.h"
#include "textexport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>

using namespace velmora;
using test::Session;

namespace {

enum class CloseBy { Button, Escape, MenuItem, CloseBox };

void closeWindow(frmprop *w, CloseBy how)
{
    switch (how) {
    case CloseBy::Button:
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        break;
    case CloseBy::Escape:
        // Esc reaches the window's shortcut only while the window is active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->tcustom, Qt::Key_Escape);
        break;
    case CloseBy::MenuItem:
        w->mclose->trigger();
        break;
    case CloseBy::CloseBox:
        w->close();
        break;
    }
    test::settle();
}

// Shows the note's page; gives back its line that says the note is not saved.
QLabel *showNoteStatus(frmprop *w)
{
    w->Option1[2]->click();
    return w->findChild<QLabel *>(QStringLiteral("noteStatus"));
}

// Every way of leaving an element shown in the properties window.
enum class Leave {
    CloseButton,
    Escape,
    CloseBox,
    MenuClose,
    ElementClick,
    SearchHit,
    F5,
    Next,
    Previous,
    SlideshowTick,
    MainWindowClose,
    Exit,
    Terminated,
};

// Answers the search dialog, once it is up, with element 8 by its symbol.
void searchForOxygen(frmmain &main)
{
    QTimer::singleShot(0, qApp, [] {
        auto *dialog = qobject_cast<frmfind *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->cbseacrh->setCurrentIndex(dialog->cbseacrh->findText(QStringLiteral("Symbol")));
        dialog->tsearch->setText(QStringLiteral("O"));
        dialog->cmdsearch->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    main.find->trigger();
}

// Takes the way out of element 26; *ended tells whether the run was ended (File > Exit).
void leave(Session &s, frmprop *w, Leave how, bool *ended)
{
    *ended = false;
    switch (how) {
    case Leave::CloseButton: closeWindow(w, CloseBy::Button); break;
    case Leave::Escape: closeWindow(w, CloseBy::Escape); break;
    case Leave::CloseBox: closeWindow(w, CloseBy::CloseBox); break;
    case Leave::MenuClose: closeWindow(w, CloseBy::MenuItem); break;
    case Leave::ElementClick: QTest::mouseClick(s.main->chart()->el[7], Qt::LeftButton); break;
    case Leave::SearchHit: searchForOxygen(*s.main); break;
    case Leave::F5: s.main->mnuSlide->trigger(); break;
    case Leave::Next: w->mnext->trigger(); break;
    case Leave::Previous: w->mprevious->trigger(); break;
    case Leave::SlideshowTick: {
        const qsizetype asked = s.log.questions.size();
        w->Timer1->setInterval(1);
        w->Timer1->setEnabled(true);
        // The tick has come once the question was asked or the element moved on.
        QTRY_VERIFY(s.log.questions.size() > asked || s.main->elclick != 26);
        break;
    }
    case Leave::MainWindowClose: s.main->close(); break;
    case Leave::Exit: {
        // The run ends by leaving the application's event loop: it runs here to see whether Exit
        // leaves it (code 0), or the stand-in that comes well after (code 1).
        QObject context;
        QTimer::singleShot(0, &context, [&] { s.main->mexit->trigger(); });
        QTimer::singleShot(100, &context, [] { QCoreApplication::exit(1); });
        *ended = QCoreApplication::exec() == 0;
        break;
    }
    case Leave::Terminated: {
        const qsizetype asked = s.log.questions.size();
        ::raise(SIGTERM);
        QTRY_VERIFY(s.log.questions.size() > asked || !s.main->isVisible());
        break;
    }
    }
    test::settle();
}

} // namespace

Q_DECLARE_METATYPE(CloseBy)
Q_DECLARE_METATYPE(Leave)

class TestPropNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the user types is stored with one "|" per line break and comes back exactly, except
    // that a typed "|" comes back as a line break.
    void notesRoundTrip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("a|b") << QStringLiteral("a\nb") << QByteArray("a|b") << QStringLiteral("a\nb");
        QTest::newRow("two breaks") << QStringLiteral("a\n\nb") << QByteArray("a||b") << QStringLiteral("a\n\nb");
        QTest::newRow("final break") << QStringLiteral("a\n") << QByteArray("a|") << QStringLiteral("a\n");
        QTest::newRow("typed bar") << QStringLiteral("x|y") << QByteArray("x|y") << QStringLiteral("x\ny");
        QTest::newRow("blanks") << QStringLiteral("  a b  ") << QByteArray("\"  a b  \"") << QStringLiteral("  a b  ");
        QTest::newRow("quotes") << QStringLiteral("\"quoted\"") << QByteArray("\"\"quoted\"\"")
                                << QStringLiteral("\"quoted\"");
        QTest::newRow("single quotes") << QStringLiteral("'q'") << QByteArray("\"'q'\"") << QStringLiteral("'q'");
        QTest::newRow("blank lines around") << QStringLiteral("\n x \n") << QByteArray("| x |")
                                            << QStringLiteral("\n x \n");
        QTest::newRow("non-Latin") << QStringLiteral("Железо 鉄 ≈ 55.8 g") << QStringLiteral("Железо 鉄 ≈ 55.8 g").toUtf8()
                                   << QStringLiteral("Железо 鉄 ≈ 55.8 g");
        QTest::newRow("equals and semicolon") << QStringLiteral("a=b;c [d]") << QByteArray("a=b;c [d]")
                                              << QStringLiteral("a=b;c [d]");
        const QString longNote = QStringLiteral("0123456789").repeated(70) + QStringLiteral("\nend");
        QTest::newRow("700+ characters") << longNote << (QStringLiteral("0123456789").repeated(70) + "|end").toUtf8()
                                         << longNote;
    }

    void notesRoundTrip()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shownAgain);
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        test::typeNote(w->tcustom, typed);
        QCOMPARE(w->tcustom->toPlainText(), typed);
        closeWindow(w, CloseBy::Button);

        const QByteArray file = s.folder.read(QStringLiteral("cd.txt"));
        QCOMPARE(file, QByteArray("[]\r\n26=") + stored + "\r\n");
        w = s.open(26);
        QCOMPARE(w->tcustom->toPlainText(), shownAgain);
        // Closing again unchanged stores the same.
        closeWindow(w, CloseBy::Button);
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), file);
    }

    // A stored note of any length comes back whole, and a close stores it whole again.
    void longStoredNoteIsReadWhole()
    {
        Session s;
        QVERIFY(s.started);
        const QByteArray note = QByteArray("abcdefghij").repeated(100) + "|tail";
        s.folder.write(QStringLiteral("cd.txt"), "[]\r\n26=" + note + "\r\n");
        frmprop *w = s.open(26);
        QCOMPARE(w->tcustom->toPlainText().size(), 1005);
        QVERIFY(w->tcustom->toPlainText().endsWith(QStringLiteral("j\ntail")));
        closeWindow(w, CloseBy::Button);
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), "[]\r\n26=" + note + "\r\n");
    }

    // A notes file written in Latin-1 still reads; the next close writes it as UTF-8.
    void latin1NotesFileStillReads()
    {
        Session s;
        QVERIFY(s.started);
        s.folder.write(QStringLiteral("cd.txt"), "[]\r\n8=caf\xe9|cr\xe8me\r\n");
        frmprop *w = s.open(8);
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("caf\u00e9\ncr\u00e8me"));
        closeWindow(w, CloseBy::Button);
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), QByteArray("[]\r\n8=caf\xc3\xa9|cr\xc3\xa8me\r\n"));
    }

    void everyCloseSavesTheNote_data()
    {
        QTest::addColumn<CloseBy>("how");
        QTest::newRow("Close button") << CloseBy::Button;
        QTest::newRow("Esc") << CloseBy::Escape;
        QTest::newRow("Close menu item") << CloseBy::MenuItem;
        QTest::newRow("close box") << CloseBy::CloseBox;
    }

    void everyCloseSavesTheNote()
    {
        QFETCH(CloseBy, how);
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        test::typeNote(w->tcustom, QStringLiteral("kept"));
        QPointer<frmprop> guard = w;
        closeWindow(w, how);
        QVERIFY(!guard);
        QCOMPARE(s.storedNote(26), QStringLiteral("kept"));
        // Opened and closed without touching the note: the text shown is stored.
        closeWindow(s.open(27), how);
        QCOMPARE(s.storedNote(27), QStringLiteral("Enter custom data here"));
    }

    void emptiedNoteRemovesItsKey()
    {
        Session s;
        QVERIFY(s.started);
        s.folder.write(QStringLiteral("cd.txt"), "[]\r\n25=other\r\n26=old note\r\n");
        frmprop *w = s.open(26);
        w->tcustom->setFocus();
        w->tcustom->selectAll();
        QTest::keyClick(w->tcustom, Qt::Key_Delete);
        QCOMPARE(w->tcustom->toPlainText(), QString());
        closeWindow(w, CloseBy::Button);
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), QByteArray("[]\r\n25=other\r\n"));
        QCOMPARE(s.open(26)->tcustom->toPlainText(), QStringLiteral("Enter custom data here"));
    }

    // Leaving an element by Next or Previous keeps an edited note; an untouched one is not
    // written on the way.
    void editedNoteKeptOnNextAndPrevious()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        w->mnext->trigger();
        w->mprevious->trigger();
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), QByteArray("<missing>"));

        test::typeNote(w->tcustom, QStringLiteral("iron note"));
        w->mnext->trigger();
        QCOMPARE(s.storedNote(26), QStringLiteral("iron note"));
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("Enter custom data here"));
        test::typeNote(w->tcustom, QStringLiteral("cobalt note"));
        w->mprevious->trigger();
        QCOMPARE(s.storedNote(27), QStringLiteral("cobalt note"));
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("iron note"));
        // At the end of the table Next stays, and the note stays in the box unsaved until close.
        w = s.open(elements::Count);
        test::typeNote(w->tcustom, QStringLiteral("last"));
        w->mnext->trigger();
        QCOMPARE(s.storedNote(elements::Count), QStringLiteral("<none>"));
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("last"));
    }

    // No way of leaving an element drops a note that cannot be written: the window stays on it
    // with the text in its box, shown, and the user is asked what to do. Once the disk is fine
    // again the same way out keeps the note.
    void leavingKeepsANoteThatCannotBeWritten_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::newRow("Close button") << Leave::CloseButton;
        QTest::newRow("Esc") << Leave::Escape;
        QTest::newRow("close box") << Leave::CloseBox;
        QTest::newRow("Close menu item") << Leave::MenuClose;
        QTest::newRow("element click") << Leave::ElementClick;
        QTest::newRow("search hit") << Leave::SearchHit;
        QTest::newRow("F5") << Leave::F5;
        QTest::newRow("Next") << Leave::Next;
        QTest::newRow("Previous") << Leave::Previous;
        QTest::newRow("slideshow tick") << Leave::SlideshowTick;
        QTest::newRow("main window closed") << Leave::MainWindowClose;
        QTest::newRow("File > Exit") << Leave::Exit;
        QTest::newRow("SIGTERM") << Leave::Terminated;
    }

    void leavingKeepsANoteThatCannotBeWritten()
    {
        QFETCH(Leave, how);
        Session s;
        QVERIFY(s.started);
        s.main->show();
        test::InputAnswers prompt; // F5 asks for the pace once it may go on: Cancel
        frmprop *w = s.open(26);
        test::typeNote(w->tcustom, QStringLiteral("precious"));
        w->Option1[0]->click();
        std::optional<test::InjectedFault> diskFull(std::in_place, atomicfile::Step::Write, ENOSPC);

        const QPointer<frmprop> kept = w;
        bool ended = false;
        leave(s, w, how, &ended);
        QVERIFY(!ended);
        QVERIFY(kept);
        QCOMPARE(test::openWindow(), w);
        QCOMPARE(s.main->elclick, qint16(26));
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("precious"));
        QVERIFY(w->Option1[2]->isChecked() && w->f[2]->isVisible());
        QVERIFY(!w->Timer1->isEnabled());
        QVERIFY(s.main->isVisible());
        QVERIFY(QFile::exists(s.folder.file(QStringLiteral("zarth.per"))));
        QCOMPARE(s.log.questions, QStringList{
            QStringLiteral("The note on element 26 could not be written to \"%1\" (No space left on device).\n\n"
                           "Your text is still in the note box: keep editing to copy it somewhere safe, "
                           "try again, or discard the note.").arg(s.notesFile())});
        QCOMPARE(s.log.lastChoices, QStringList({QStringLiteral("&Keep Editing"), QStringLiteral("&Try Again"),
                                                 QStringLiteral("&Discard Note")}));
        QVERIFY(s.log.messages.isEmpty());
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), QByteArray("<missing>"));

        diskFull.reset();
        leave(s, w, how, &ended);
        QCOMPARE(s.storedNote(26), QStringLiteral("precious"));
        QCOMPARE(s.log.questions.size(), 1);
        QCOMPARE(ended, how == Leave::Exit);
        if (how == Leave::MainWindowClose || how == Leave::Terminated)
            QVERIFY(!s.main->isVisible());
    }

    // What the user chooses when the note cannot be written: try again (until it works) or discard
    // what was typed, which keeps the note stored before.
    void choicesWhenANoteCannotBeWritten_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("fixedAtQuestion"); // the disk is fine again from this question on; 0 never
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("keep editing") << QList<int>{0} << 0 << false << QStringLiteral("old");
        QTest::newRow("try again, fixed") << QList<int>{1} << 1 << true << QStringLiteral("new");
        QTest::newRow("try again twice, then keep editing") << QList<int>{1, 1, 0} << 0 << false << QStringLiteral("old");
        QTest::newRow("try again, then fixed") << QList<int>{1, 1} << 2 << true << QStringLiteral("new");
        QTest::newRow("discard") << QList<int>{2} << 0 << true << QStringLiteral("old");
        QTest::newRow("try again, then discard") << QList<int>{1, 2} << 0 << true << QStringLiteral("old");
    }

    void choicesWhenANoteCannotBeWritten()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, fixedAtQuestion);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        Session s;
        QVERIFY(s.started);
        s.folder.write(QStringLiteral("cd.txt"), "[]\r\n26=old\r\n");
        QPointer<frmprop> w = s.open(26);
        test::typeNote(w->tcustom, QStringLiteral("new"));
        std::optional<test::InjectedFault> fault(std::in_place, atomicfile::Step::Rename, EIO);
        s.log.answers = answers;
        s.log.whenAsked = [&] {
            if (s.log.questions.size() == fixedAtQuestion)
                fault.reset();
        };
        closeWindow(w, CloseBy::Button);
        QCOMPARE(s.log.questions.size(), answers.size());
        QCOMPARE(!w, closed);
        QCOMPARE(s.storedNote(26), stored);
        if (!closed)
            QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("new"));
    }

    // An untouched note holds nothing typed: one that cannot be written lets the window go
    // without a word, on every way out.
    void untouchedNoteThatCannotBeWrittenDoesNotHoldTheWindow()
    {
        Session s;
        QVERIFY(s.started);
        test::InjectedFault fault(atomicfile::Step::Write, ENOSPC);
        QPointer<frmprop> w = s.open(26);
        w->mnext->trigger();
        QCOMPARE(s.main->elclick, qint16(27));
        QTest::mouseClick(s.main->chart()->el[7], Qt::LeftButton);
        test::settle();
        QVERIFY(!w);
        w = test::openWindow();
        QCOMPARE(s.main->elclick, qint16(8));
        closeWindow(w, CloseBy::Button);
        QVERIFY(!w);
        QVERIFY(s.log.questions.isEmpty());
        QVERIFY(s.log.messages.isEmpty());
    }

    // An autosave that fails says so quietly in the window, never in a message box, and the next
    // one that works takes the word away.
    void failedAutosaveShowsInTheWindow()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        QLabel *status = showNoteStatus(w);
        QVERIFY(status);
        QVERIFY(!status->isVisible());
        std::optional<test::InjectedFault> fault(std::in_place, atomicfile::Step::Flush, ENOSPC);
        test::typeNote(w->tcustom, QStringLiteral("not yet"));
        QTRY_VERIFY_WITH_TIMEOUT(status->isVisible(), 3 * NoteKeeper::AutosaveDelay);
        QCOMPARE(status->text(), QStringLiteral("Not saved: the notes file cannot be written (No space left on device)."));
        QCOMPARE(status->toolTip(), s.notesFile());
        QVERIFY(w->tcustom->document()->isModified());
        QVERIFY(s.log.messages.isEmpty() && s.log.questions.isEmpty());

        fault.reset();
        QTest::keyClicks(w->tcustom, QStringLiteral("!"));
        QTRY_VERIFY_WITH_TIMEOUT(!status->isVisible(), 3 * NoteKeeper::AutosaveDelay);
        QCOMPARE(s.storedNote(26), QStringLiteral("not yet!"));
    }

    // The word that a note is not saved shows whole within its page, whatever the reason the
    // system gives.
    void noteStatusFitsEveryReason()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        QLabel *status = showNoteStatus(w);
        QVERIFY(status);
        test::typeNote(w->tcustom, QStringLiteral("a"));
        for (int error = 1; error <= 133; ++error) {
            test::InjectedFault fault(atomicfile::Step::Write, error);
            w->tcustom->setFocus();
            QTest::keyClick(w->tcustom, Qt::Key_B);
            w->Command1->setFocus();
            QVERIFY(status->isVisible());
            QVERIFY2(status->text().contains(qt_error_string(error)), qPrintable(status->text()));
            QVERIFY2(status->heightForWidth(status->width()) <= status->height(), qPrintable(status->text()));
            QVERIFY(w->f[2]->contentsRect().contains(status->geometry()));
        }
    }

    // A notes file or an export kept elsewhere through a link stays a link; the file it points to
    // holds what was written.
    void writesGoThroughLinks_data()
    {
        QTest::addColumn<bool>("exportFile");
        QTest::newRow("notes") << false;
        QTest::newRow("export") << true;
    }

    void writesGoThroughLinks()
    {
        QFETCH(bool, exportFile);
        Session s;
        QVERIFY(s.started);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("kept.txt"));
        const QString link = exportFile ? textexport::filePath(QStringLiteral("Iron")) : s.notesFile();
        QVERIFY(QFile::link(target, link));
        frmprop *w = s.open(26);
        if (exportFile) {
            w->mwritetofile->trigger();
        } else {
            test::typeNote(w->tcustom, QStringLiteral("linked"));
            closeWindow(w, CloseBy::Button);
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains(exportFile ? QByteArray("Name=Iron") : QByteArray("26=linked")));
        // The writes take turns under the data folder's lock: nothing else lands beside the target.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("kept.txt")}));
    }

    // Ending the run with the window open keeps its note: closing the main window and File > Exit.
    void endingTheRunKeepsTheNote_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("main window closed") << false;
        QTest::newRow("File > Exit") << true;
    }

    void endingTheRunKeepsTheNote()
    {
        QFETCH(bool, byExit);
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(40);
        w->mnext->trigger();
        test::typeNote(w->tcustom, QStringLiteral("niobium"));
        if (byExit)
            s.main->mexit->trigger();
        else
            QVERIFY(s.main->close());
        QCOMPARE(s.storedNote(41), QStringLiteral("niobium"));
        s.main.reset();
        QVERIFY(test::openWindows().isEmpty());
    }
};

QTEST_MAIN(TestPropNotes)
#include "tst_propnotes.moc"
