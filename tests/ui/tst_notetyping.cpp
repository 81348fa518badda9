// What typing does to a note: entering the box never exposes a saved note to being replaced, and
// the autosave keeps up with typing that never pauses.

#include "atomicfile.h"
#include "notebox.h"
#include "notekeeper.h"
#include "notes.h"
#include "propfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <optional>

using namespace velmora;
using test::Session;

namespace {

// Ways of entering the note box.
enum class Enter { ClickInTheMiddle, Tab, AltTThenTab };

// Enters the note box of the window, made active, from its Close button: a click where the caret
// would stand at `position` of the text, Tab from the page's option, or Alt+T (which chooses the
// page) then Tab.
void enterNoteBox(frmprop *w, Enter how, int position)
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (how != Enter::AltTThenTab)
        w->Option1[2]->click();
    w->Command1->setFocus();
    switch (how) {
    case Enter::ClickInTheMiddle: {
        QTextCursor at(w->tcustom->document());
        at.setPosition(position);
        QTest::mouseClick(w->tcustom->viewport(), Qt::LeftButton, {}, w->tcustom->cursorRect(at).center());
        break;
    }
    case Enter::Tab:
        w->Option1[2]->setFocus();
        QTest::keyClick(w->Option1[2], Qt::Key_Tab);
        break;
    case Enter::AltTThenTab:
        QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(w->f[2]->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->Option1[2]);
        QTest::keyClick(w->Option1[2], Qt::Key_Tab);
        break;
    }
    QVERIFY(w->tcustom->hasFocus());
}

// The autosave's clock, moved on by hand: a typing session played at its own pace, no waiting.
class HandTimer final : public NoteKeeper::Timer
{
public:
    void start(int milliseconds, std::function<void()> due) override
    {
        m_dueAt = now + milliseconds;
        m_due = std::move(due);
    }
    void stop() override { m_dueAt.reset(); }
    bool isActive() const override { return m_dueAt.has_value(); }

    // Moves the clock on to `time`, running on the way what falls due.
    void advanceTo(qint64 time)
    {
        while (m_dueAt && *m_dueAt <= time) {
            now = *m_dueAt;
            m_dueAt.reset();
            const std::function<void()> due = m_due;
            due();
        }
        now = time;
    }

    qint64 now = 0;

private:
    std::optional<qint64> m_dueAt;
    std::function<void()> m_due;
};

// Puts a hand-moved clock under the window's autosave.
HandTimer *handTimer(frmprop *w)
{
    auto *keeper = w->findChild<NoteKeeper *>();
    if (!keeper)
        return nullptr;
    auto timer = std::make_unique<HandTimer>();
    HandTimer *kept = timer.get();
    keeper->setTimer(std::move(timer));
    return kept;
}

} // namespace

Q_DECLARE_METATYPE(Enter)

class TestNoteTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Entering the box selects the hint whole, so typing replaces it; a saved note is never
    // selected by focus alone: the caret goes where the click lands, or to the note's end from the
    // keyboard. The autosave that follows leaves the caret and the undo history alone.
    void enteringTheBoxKeepsASavedNote_data()
    {
        QTest::addColumn<Enter>("how");
        QTest::addColumn<bool>("saved");
        QTest::newRow("click in the middle, hint") << Enter::ClickInTheMiddle << false;
        QTest::newRow("Tab, hint") << Enter::Tab << false;
        QTest::newRow("Alt+T then Tab, hint") << Enter::AltTThenTab << false;
        QTest::newRow("click in the middle, saved note") << Enter::ClickInTheMiddle << true;
        QTest::newRow("Tab, saved note") << Enter::Tab << true;
        QTest::newRow("Alt+T then Tab, saved note") << Enter::AltTThenTab << true;
    }

    void enteringTheBoxKeepsASavedNote()
    {
        QFETCH(Enter, how);
        QFETCH(bool, saved);
        Session s;
        QVERIFY(s.started);
        if (saved)
            s.folder.write(QStringLiteral("cd.txt"), "[]\r\n26=Iron rusts in damp air|Keep dry\r\n");
        frmprop *w = s.open(26);
        HandTimer *clock = handTimer(w);
        QVERIFY(clock);
        const QString loaded = w->tcustom->toPlainText();
        QCOMPARE(loaded, saved ? QStringLiteral("Iron rusts in damp air\nKeep dry") : notes::placeholder());
        const int middle = 10; // "Iron rusts| in damp air"
        enterNoteBox(w, how, middle);

        const QTextCursor entered = w->tcustom->textCursor();
        QCOMPARE(entered.selectedText(), saved ? QString() : loaded);
        const int caret = !saved || how != Enter::ClickInTheMiddle ? int(loaded.size()) : middle;
        QCOMPARE(entered.position(), caret);
        QTest::keyClicks(w->tcustom, QStringLiteral(" Lab 4"));
        const QString typed = saved ? loaded.left(caret) + QStringLiteral(" Lab 4") + loaded.mid(caret)
                                    : QStringLiteral(" Lab 4");
        QCOMPARE(w->tcustom->toPlainText(), typed);

        const QTextCursor beforeWrite = w->tcustom->textCursor();
        clock->advanceTo(NoteKeeper::AutosaveDelay);
        QCOMPARE(s.storedNote(26), notes::toStored(typed));
        QCOMPARE(w->tcustom->textCursor().position(), beforeWrite.position());
        QCOMPARE(w->tcustom->textCursor().anchor(), beforeWrite.anchor());
        // Undo reaches back past the write to the note as loaded, which is written in turn.
        for (int i = 0; i < 10 && w->tcustom->toPlainText() != loaded; ++i)
            QTest::keyClick(w->tcustom, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->tcustom->toPlainText(), loaded);
        clock->advanceTo(2 * NoteKeeper::AutosaveDelay);
        QCOMPARE(s.storedNote(26), notes::toStored(loaded));
    }

    // Only the first entry after a load moves the caret: coming back to the box from the keyboard,
    // with the window or out of a menu finds it where the user left it, and selects nothing.
    void laterVisitsLeaveTheCaretWhereItWas()
    {
        Session s;
        QVERIFY(s.started);
        s.folder.write(QStringLiteral("cd.txt"), "[]\r\n26=Iron rusts\r\n");
        frmprop *w = s.open(26);
        enterNoteBox(w, Enter::ClickInTheMiddle, 4);
        for (Qt::FocusReason reason : {Qt::BacktabFocusReason, Qt::TabFocusReason, Qt::ActiveWindowFocusReason,
                                       Qt::PopupFocusReason, Qt::OtherFocusReason}) {
            w->Command1->setFocus();
            w->tcustom->setFocus(reason);
            QVERIFY(!w->tcustom->textCursor().hasSelection());
            QCOMPARE(w->tcustom->textCursor().position(), 4);
        }
        QTest::keyClicks(w->tcustom, QStringLiteral(" ore"));
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("Iron ore rusts"));
    }

    // A reload under the caret (Next) enters the new note at once: its hint is selected, so that
    // typing replaces it, and a saved note gets the caret at its end.
    void reloadWithTheFocusInTheBoxEntersTheNewNote_data()
    {
        QTest::addColumn<QByteArray>("notesFile");
        QTest::addColumn<QString>("afterTyping");
        QTest::newRow("hint") << QByteArray() << QStringLiteral("cobalt");
        QTest::newRow("saved note") << QByteArray("[]\r\n27=Blue") << QStringLiteral("Bluecobalt");
    }

    void reloadWithTheFocusInTheBoxEntersTheNewNote()
    {
        QFETCH(QByteArray, notesFile);
        QFETCH(QString, afterTyping);
        Session s;
        QVERIFY(s.started);
        if (!notesFile.isEmpty())
            s.folder.write(QStringLiteral("cd.txt"), notesFile);
        frmprop *w = s.open(26);
        enterNoteBox(w, Enter::Tab, 0);
        w->mnext->trigger();
        QVERIFY(w->tcustom->hasFocus());
        QTest::keyClicks(w->tcustom, QStringLiteral("cobalt"));
        QCOMPARE(w->tcustom->toPlainText(), afterTyping);
    }

    // An edited note is written a second after its first change, and at once when the box loses
    // the focus; an untouched one never is, even when typing was undone. On the event loop's own
    // clock.
    void autosave()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        w->Option1[2]->click();
        test::typeNote(w->tcustom, QStringLiteral("typed"));
        QCOMPARE(s.storedNote(26), QStringLiteral("<none>"));
        QTRY_COMPARE_WITH_TIMEOUT(s.storedNote(26), QStringLiteral("typed"), 3 * NoteKeeper::AutosaveDelay);
        QVERIFY(!w->tcustom->document()->isModified());

        QTest::keyClicks(w->tcustom, QStringLiteral(" more"));
        w->Command1->setFocus();
        QCOMPARE(s.storedNote(26), QStringLiteral("typed more"));

        w->mnext->trigger();
        test::typeNote(w->tcustom, QStringLiteral("x"));
        QTest::keyClick(w->tcustom, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("Enter custom data here"));
        w->Command1->setFocus();
        // Past the second, nothing was written for 27.
        QTest::qWait(2 * NoteKeeper::AutosaveDelay);
        QCOMPARE(s.storedNote(27), QStringLiteral("<none>"));
    }

    // Typing that never pauses is written while it goes on: five keys a second for seven seconds
    // find the file at most one second behind, written once a second and no more often.
    void continuousTypingIsWrittenEverySecond()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        HandTimer *clock = handTimer(w);
        QVERIFY(clock);
        enterNoteBox(w, Enter::Tab, 0);
        QList<qint64> writes;
        atomicfile::setStepHook([&](atomicfile::Step step) {
            if (step == atomicfile::Step::Rename)
                writes.push_back(clock->now);
            return 0;
        });
        const auto unhook = qScopeGuard([] { atomicfile::setStepHook({}); });

        const QString text = QStringLiteral("Fe 7.87 g/cm3, magnetic below 1043 K.");
        constexpr int KeyEvery = 200;
        QString typed;
        for (int i = 0; i < 35; ++i) {
            clock->advanceTo(qint64(i) * KeyEvery);
            const QString stored = s.storedNote(26);
            if (i >= 5)
                QVERIFY2(typed.startsWith(stored) && typed.size() - stored.size() <= 5,
                         qPrintable(QStringLiteral("at %1 ms: typed \"%2\", stored \"%3\"")
                                        .arg(clock->now).arg(typed, stored)));
            typed += text[i];
            QTest::keyClicks(w->tcustom, text.mid(i, 1));
        }
        QCOMPARE(w->tcustom->toPlainText(), typed);
        clock->advanceTo(35 * KeyEvery + NoteKeeper::AutosaveDelay);
        QCOMPARE(s.storedNote(26), typed);
        QCOMPARE(writes, (QList<qint64>{1000, 2000, 3000, 4000, 5000, 6000, 7000}));
    }
};

QTEST_MAIN(TestNoteTyping)
#include "tst_notetyping.moc"
