#pragma once

// A running program for the properties window's tests: a temporary program folder with the
// decoded element data, the main window after its start-up, and stand-ins for the message box
// and the input box.

#include "frmmain.h"
#include "frmprop.h"
#include "inputbox.h"
#include "messages.h"
#include "notebox.h"
#include "profile.h"
#include "testfolder.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace velmora::test {

struct Shown {
    MessageIcon icon;
    QString text;
};

// Collects the messages the windows would show, and answers their questions: with the next of
// `answers` (an index into the choices), or with the first choice, the one that loses nothing.
class MessageLog
{
public:
    MessageLog()
    {
        setMessageHandler([this](QWidget *, MessageIcon icon, const QString &text) {
            messages.push_back({icon, text});
        });
        setQuestionHandler([this](QWidget *, const QString &text, const QStringList &choices) {
            questions.push_back(text);
            lastChoices = choices;
            if (whenAsked)
                whenAsked();
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
    }
    ~MessageLog()
    {
        setMessageHandler({});
        setQuestionHandler({});
    }
    Q_DISABLE_COPY_MOVE(MessageLog)
    QList<Shown> messages;
    QStringList questions;
    QStringList lastChoices;
    QList<int> answers;
    // Runs as each question comes up, before it is answered.
    std::function<void()> whenAsked;
};

// Answers the input box: the next answer given, std::nullopt standing for Cancel.
class InputAnswers
{
public:
    InputAnswers()
    {
        setInputBoxHandler([this](QWidget *parent, const QString &prompt, const QString &defaultAnswer) {
            prompts.push_back(prompt);
            defaults.push_back(defaultAnswer);
            parentVisible.push_back(parent && parent->isVisible());
            return answer;
        });
    }
    ~InputAnswers() { setInputBoxHandler({}); }
    Q_DISABLE_COPY_MOVE(InputAnswers)
    std::optional<QString> answer;
    QStringList prompts;
    QStringList defaults;
    QList<bool> parentVisible;
};

// The properties windows on screen: at most one is expected.
inline QList<frmprop *> openWindows()
{
    QList<frmprop *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<frmprop *>(w); p && p->isVisible())
            found.push_back(p);
    }
    return found;
}

inline frmprop *openWindow()
{
    const QList<frmprop *> found = openWindows();
    return found.size() == 1 ? found.front() : nullptr;
}

// Lets closed windows go, as the event loop would.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Session {
    TestFolder folder;
    std::unique_ptr<frmmain> main = std::make_unique<frmmain>();
    MessageLog log;
    bool started = main->Form_Load();

    frmprop *open(int element)
    {
        main->showElement(element);
        return openWindow();
    }
    QString notesFile() const { return folder.file(QStringLiteral("cd.txt")); }
    QString storedNote(int element) const
    {
        return profile::read(notesFile(), QString(), QString::number(element), QStringLiteral("<none>"),
                             profile::Unlimited);
    }
};

// Types a note in place of what the box shows, as a user does: entering the box selects the hint,
// which typing replaces; a note of the user's is selected first with Ctrl+A. "\n" presses Enter.
inline void typeNote(QPlainTextEdit *box, const QString &text)
{
    box->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    box->clearFocus();
    box->setFocus(Qt::OtherFocusReason);
    auto *noteBox = qobject_cast<NoteBox *>(box);
    QVERIFY(noteBox);
    if (!noteBox->showsHint())
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        for (QChar c : lines[i]) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else // keys beyond ASCII carry their text, as a keyboard layout or input method gives it
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace velmora::test
