#pragma once

#include "profile.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QLabel;

namespace velmora {

class NoteBox;

// Keeps the note typed in the properties window. An edited note is written about a second after
// the typing stops and when the box loses the focus, so that a program killed outright loses at
// most that second; an untouched note is never written on the way. When a note cannot be written
// the window says so quietly, beside the box, and no way of leaving the element drops the text:
// mayLeave() asks the user first.
class NoteKeeper final : public QObject
{
    Q_OBJECT

public:
    enum class Leaving {
        Reload, // Next, Previous, the slideshow's tick: only an edited note is written
        Close,  // every close: the note is written even when untouched, as it has always been
    };

    // How long the box stays quiet before an edited note is written.
    static constexpr int AutosaveDelay = 1000;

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

private:
    profile::WriteResult save();
    void autosave();
    void showNotWritten(const profile::WriteResult &result);

    NoteBox *const m_box;
    QLabel *const m_status;
    const std::function<int()> m_element;
    QWidget *const m_window;
    QTimer m_autosave;
    bool m_asking = false;
};

} // namespace velmora
