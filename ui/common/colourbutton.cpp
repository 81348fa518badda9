#include "colourbutton.h"

#include "colours.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace velmora {

ColourButton::ColourButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

QColor ColourButton::colour() const { return m_colour; }

void ColourButton::setColour(const QColor &colour)
{
    if (m_colour == colour)
        return;
    m_colour = colour;
    update();
}

QSize ColourButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.horizontalAdvance(text()) + 12, fm.height() * 2 + 8};
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    p.fillRect(r, m_colour);

    // A raised bevel, sunken while pressed.
    const QColor light = m_colour.lighter(150);
    const QColor dark = m_colour.darker(170);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    QRect textRect = r.adjusted(2, 2, -2, -2);
    if (down)
        textRect.translate(1, 1);
    p.setPen(isEnabled() ? readableTextOn(m_colour) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    if (m_laidOut != text() || m_laidOutFont != font()) {
        // Laid out once per caption, not at every paint: 114 of these paint together.
        m_laidOut = text();
        m_laidOutFont = font();
        const QString caption = m_laidOut.simplified();
        const qsizetype lastBlank = caption.lastIndexOf(QLatin1Char(' '));
        m_lines[0].setText(lastBlank < 0 ? caption : caption.left(lastBlank));
        m_lines[1].setText(lastBlank < 0 ? QString() : caption.mid(lastBlank + 1));
        for (QStaticText &line : m_lines) {
            line.setTextFormat(Qt::PlainText);
            line.prepare(QTransform(), font());
        }
    }
    const auto across = [&](const QStaticText &line) {
        return textRect.left() + (textRect.width() - line.size().width()) / 2.0;
    };
    if (m_lines[1].text().isEmpty()) {
        const QSizeF size = m_lines[0].size();
        p.drawStaticText(QPointF(across(m_lines[0]), textRect.top() + (textRect.height() - size.height()) / 2.0),
                         m_lines[0]);
    } else {
        const qreal middle = textRect.top() + textRect.height() / 2;
        p.drawStaticText(QPointF(across(m_lines[0]), middle - m_lines[0].size().height()), m_lines[0]);
        p.drawStaticText(QPointF(across(m_lines[1]), middle), m_lines[1]);
    }

    if (hasFocus()) {
        // Black dashes on a white line show on every background colour, at every pixel ratio.
        const QRect frame = r.adjusted(2, 2, -3, -3);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(frame);
        QPen dashes(Qt::black, 1);
        dashes.setDashPattern({2, 2});
        p.setPen(dashes);
        p.drawRect(frame);
    }
}

} // namespace velmora
