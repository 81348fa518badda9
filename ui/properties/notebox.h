#pragma once

#include <QPlainTextEdit>

namespace velmora {

// The note box. While it shows the hint "Enter custom data here", entering it selects the hint
// whole, so that typing replaces it; the click that enters it leaves that selection alone. A
// note of the user's is never selected by focus alone, so no keystroke can wipe it: a click puts
// the caret where it lands, and the first entry from the keyboard after a load puts it at the end
// of the note. Later entries from the keyboard, and focus coming back with the window or out of a
// menu, leave the caret where it was.
class NoteBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit NoteBox(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(NoteBox)

    // Shows a newly loaded note, unmodified, with a fresh undo history. A box that already has
    // the focus is entered at once, as from the keyboard.
    void showLoaded(const QString &note);

    // Whether the box shows the hint rather than a note of the user's.
    bool showsHint() const;

Q_SIGNALS:
    // The box lost the keyboard focus (never while it is being destroyed).
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void enter(Qt::FocusReason reason);

    // No entry since the last load.
    bool m_freshLoad = false;
    // The click that entered the box showing the hint: its press, drag and release leave the
    // selection alone.
    bool m_swallowClick = false;
};

} // namespace velmora
