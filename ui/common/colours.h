#pragma once

#include <QColor>

class QPushButton;
class QString;
class QWidget;

namespace velmora {

// Colour values are whole numbers laid out 0x00BBGGRR, red in the low byte.
inline QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline quint32 toBgr(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// Gives a control its background colour in the way its kind shows one (a colour button's face,
// a label's or panel's filled background). Returns false for a control without one.
bool setBackground(QWidget *control, const QColor &colour);
QColor background(const QWidget *control);

// A push button drawn by the style with its face in the colour (0x00BBGGRR).
QPushButton *colouredButton(const QString &caption, quint32 bgr, QWidget *parent);

// Black or white, whichever contrasts more with the background (WCAG relative luminance), so
// that a caption stays readable on any colour the user chooses.
QColor readableTextOn(const QColor &background);

// Sets the text colour of a label or button.
void setForeground(QWidget *control, const QColor &colour);

} // namespace velmora
