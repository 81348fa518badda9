#include "notekeeper.h"

#include "messages.h"
#include "notebox.h"
#include "notes.h"
#include "programfolder.h"

#include <QLabel>
#include <QTextDocument>
#include <QTimer>

namespace velmora {
namespace {

enum Choice { KeepEditing, TryAgain, Discard };

class EventLoopTimer final : public NoteKeeper::Timer
{
public:
    EventLoopTimer()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_due(); });
    }
    void start(int milliseconds, std::function<void()> due) override
    {
        m_due = std::move(due);
        m_timer.start(milliseconds);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_due;
};

} // namespace

NoteKeeper::NoteKeeper(NoteBox *box, QLabel *status, std::function<int()> element, QWidget *window)
    : QObject(window)
    , m_box(box)
    , m_status(status)
    , m_element(std::move(element))
    , m_window(window)
    , m_autosave(std::make_unique<EventLoopTimer>())
{
    // The second runs from the first change not yet written: typing on does not put the write
    // off, so a user who never pauses still has the note on disk. Loading a note is no change.
    connect(m_box->document(), &QTextDocument::contentsChanged, this, [this] {
        if (isEdited() && !m_autosave->isActive())
            m_autosave->start(AutosaveDelay, [this] { autosave(); });
    });
    connect(m_box, &NoteBox::focusLeft, this, &NoteKeeper::autosave);
    m_status->hide();
}

void NoteKeeper::load()
{
    m_box->showLoaded(notes::load(m_element()));
    m_autosave->stop();
    m_status->hide();
}

bool NoteKeeper::isEdited() const { return m_box->document()->isModified(); }

void NoteKeeper::setTimer(std::unique_ptr<Timer> timer)
{
    m_autosave->stop();
    m_autosave = std::move(timer);
}

profile::WriteResult NoteKeeper::save()
{
    // The raw text: plain text would turn non-breaking spaces into blanks.
    const profile::WriteResult result = notes::save(m_element(), m_box->document()->toRawText());
    if (result) {
        m_box->document()->setModified(false);
        m_status->hide();
    } else {
        showNotWritten(result);
    }
    return result;
}

void NoteKeeper::autosave()
{
    m_autosave->stop();
    if (isEdited() && !m_asking)
        save();
}

void NoteKeeper::showNotWritten(const profile::WriteResult &result)
{
    m_status->setText(tr("Not saved: the notes file cannot be written (%1).").arg(result.reason()));
    m_status->setToolTip(ProgramFolder::file(ProgramFolder::File::Notes));
    m_status->show();
}

bool NoteKeeper::mayLeave(Leaving how)
{
    if (m_asking)
        return false;
    m_autosave->stop();
    const bool edited = isEdited();
    if (!edited && how == Leaving::Reload)
        return true;
    for (;;) {
        const profile::WriteResult result = save();
        // Nothing typed is at stake in an untouched note: its stored form is the same or absent.
        if (result || !edited)
            return true;
        const QString text =
            tr("The note on element %1 could not be written to \"%2\" (%3).\n\n"
               "Your text is still in the note box: keep editing to copy it somewhere safe, try "
               "again, or discard the note.")
                .arg(m_element())
                .arg(ProgramFolder::file(ProgramFolder::File::Notes), result.reason());
        m_asking = true;
        const int choice = askQuestion(m_window, text,
                                       {tr("&Keep Editing"), tr("&Try Again"), tr("&Discard Note")});
        m_asking = false;
        if (choice == Discard)
            return true;
        if (choice != TryAgain) {
            // Back to the box as after a window switch: the caret stays where the user left it.
            m_box->setFocus(Qt::ActiveWindowFocusReason);
            return false;
        }
    }
}

} // namespace velmora
