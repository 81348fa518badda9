#pragma once

#include <QPlainTextEdit>

namespace velmora {

// The note box. Taking the focus selects from the caret to the end of the note; after a load the
// caret stands at the start, so the first focus selects the whole note and typing replaces it,
// "Enter custom data here" included. A mouse click that brings that first focus selects the whole
// note as well, instead of putting the caret where it landed. Focus that comes back with the
// window or out of a menu leaves the caret where it was.
class NoteBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit NoteBox(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(NoteBox)

    // Shows a newly loaded note, caret at its start, unmodified; the next focus selects it whole.
    // A box that already has the focus selects it at once.
    void showLoaded(const QString &note);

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
    void selectToEnd();

    bool m_freshLoad = false;
    // The click that gave the first focus: its press, drag and release leave the selection alone.
    bool m_swallowClick = false;
};

} // namespace velmora
