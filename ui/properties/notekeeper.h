#pragma once

#include "profile.h"

#include <QObject>

#include <functional>
#include <memory>

class QLabel;

namespace velmora {

class NoteBox;

// Keeps the note typed in the properties window. An edited note is written one second after its
// first change not yet written, whether or not the typing pauses, and when the box loses the
// focus: a program killed outright loses at most the last second of typing, and typing that never
// pauses costs one write a second. An untouched note is never written on the way, and a write
// leaves the caret, the selection and the undo history of the box as they were. When a note
// cannot be written the window says so quietly, beside the box, and no way of leaving the element
// drops the text: mayLeave() asks the user first.
class NoteKeeper final : public QObject
{
    Q_OBJECT

public:
    enum class Leaving {
        Reload, // Next, Previous, the slideshow's tick: only an edited note is written
        Close,  // every close: the note is written even when untouched, as it has always been
    };

    // How long after its first change not yet written an edited note is written.
    static constexpr int AutosaveDelay = 1000;

    // What the autosave waits on. The program's counts real time on the event loop; a test puts
    // in one of its own to play a typing session at its own pace.
    class Timer
    {
    public:
        virtual ~Timer() = default;
        // `due` runs once, `milliseconds` from now, unless stop() comes first.
        virtual void start(int milliseconds, std::function<void()> due) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
    };

    // `element` gives the element whose note the box holds; `status` shows that a note could not
    // be written.
    NoteKeeper(NoteBox *box, QLabel *status, std::function<int()> element, QWidget *window);
    Q_DISABLE_COPY_MOVE(NoteKeeper)

    // Puts the stored note of the current element in the box, unedited.
    void load();

    // Whether the window may leave its element. The note is written as `how` says; when an edited
    // note cannot be written the user chooses: keep editing (the answer is false, and the window
    // shows the note), try again, or discard the note (true, and the text is dropped). An untouched
    // note that cannot be written is no reason to stay. False, without asking, while the question
    // is already open.
    bool mayLeave(Leaving how);

    // Whether the box holds text not yet written.
    bool isEdited() const;

    // Replaces the timer the autosave waits on; one already running is stopped.
    void setTimer(std::unique_ptr<Timer> timer);

private:
    profile::WriteResult save();
    void autosave();
    void showNotWritten(const profile::WriteResult &result);

    NoteBox *const m_box;
    QLabel *const m_status;
    const std::function<int()> m_element;
    QWidget *const m_window;
    std::unique_ptr<Timer> m_autosave;
    bool m_asking = false;
};

} // namespace velmora
