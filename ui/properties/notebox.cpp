#include "notebox.h"

#include "notes.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTextCursor>

#include <utility>

namespace velmora {

NoteBox::NoteBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void NoteBox::showLoaded(const QString &note)
{
    setPlainText(note);
    moveCursor(QTextCursor::Start);
    document()->setModified(false);
    m_freshLoad = true;
    m_swallowClick = false;
    // A reload under the caret (Next, the slideshow) brings no new focus: enter now, or typing
    // would go in front of the loaded note, or beside the hint.
    if (hasFocus())
        enter(Qt::OtherFocusReason);
}

bool NoteBox::showsHint() const { return toPlainText() == notes::placeholder(); }

void NoteBox::enter(Qt::FocusReason reason)
{
    const bool fresh = std::exchange(m_freshLoad, false);
    // Coming back from another window or out of a menu is no new visit to the box.
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (returning && !fresh)
        return;
    if (showsHint()) {
        m_swallowClick = reason == Qt::MouseFocusReason;
        selectAll();
    } else if (fresh && reason != Qt::MouseFocusReason) {
        // The press that follows a mouse focus puts the caret where it lands.
        moveCursor(QTextCursor::End);
    }
}

void NoteBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    enter(event->reason());
}

void NoteBox::focusOutEvent(QFocusEvent *event)
{
    m_swallowClick = false;
    QPlainTextEdit::focusOutEvent(event);
    Q_EMIT focusLeft();
}

void NoteBox::mousePressEvent(QMouseEvent *event)
{
    if (m_swallowClick) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void NoteBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_swallowClick) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

void NoteBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swallowClick) {
        m_swallowClick = false;
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

} // namespace velmora
