#include "notebox.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTextCursor>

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
    // A reload under the caret (Next, the slideshow) brings no new focus: select now, or typing
    // would go in front of the loaded note.
    if (hasFocus())
        selectToEnd();
}

void NoteBox::selectToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_freshLoad = false;
}

void NoteBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // Coming back from another window or out of a menu is no new visit to the box: the caret
    // stays, so that typing on cannot replace the text after it.
    const Qt::FocusReason reason = event->reason();
    if (!m_freshLoad && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
        return;
    m_swallowClick = m_freshLoad && reason == Qt::MouseFocusReason;
    selectToEnd();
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
