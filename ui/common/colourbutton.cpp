#include "colourbutton.h"

#include "colours.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace velmora {
namespace {

// Pictures are taken on the GUI thread only, and may nest.
int picturesTaking = 0;

} // namespace

ColourButton::PictureTaking::PictureTaking() { ++picturesTaking; }

ColourButton::PictureTaking::~PictureTaking() { --picturesTaking; }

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

QColor ColourButton::captionColour() const { return m_caption.isValid() ? m_caption : readableTextOn(m_colour); }

void ColourButton::setCaptionColour(const QColor &colour)
{
    if (m_caption == colour)
        return;
    m_caption = colour;
    update();
}

QString ColourButton::mark() const { return m_mark; }

void ColourButton::setMark(const QString &mark)
{
    if (m_mark == mark)
        return;
    m_mark = mark;
    update();
}

QSize ColourButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.horizontalAdvance(text()) + 12, fm.height() * 2 + 8};
}

void ColourButton::setZoom(int percent)
{
    if (m_zoom == percent)
        return;
    m_zoom = percent;
    update();
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    p.fillRect(r, m_colour);
    // The design's one-pixel lines and two-pixel margins, at the zoom.
    const int stroke = qMax(1, qRound(m_zoom / 100.0));
    const int margin = qMax(1, qRound(2 * m_zoom / 100.0));

    // A raised bevel, sunken while pressed.
    const QColor light = m_colour.lighter(150);
    const QColor dark = m_colour.darker(170);
    p.fillRect(QRect(r.left(), r.top(), r.width(), stroke), down ? dark : light);
    p.fillRect(QRect(r.left(), r.top(), stroke, r.height()), down ? dark : light);
    p.fillRect(QRect(r.left(), r.bottom() - stroke + 1, r.width(), stroke), down ? light : dark);
    p.fillRect(QRect(r.right() - stroke + 1, r.top(), stroke, r.height()), down ? light : dark);

    QRect textRect = r.adjusted(margin, margin, -margin, -margin);
    if (down)
        textRect.translate(stroke, stroke);
    p.setPen(isEnabled() ? captionColour() : palette().color(QPalette::Disabled, QPalette::ButtonText));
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

    if (!m_mark.isEmpty()) {
        // Beside the symbol, which leaves more room than a three-digit number above it.
        QFont small = font();
        if (small.pointSizeF() > 0)
            small.setPointSizeF(small.pointSizeF() * 0.75);
        else
            small.setPixelSize(qMax(1, qRound(small.pixelSize() * 0.75)));
        p.setFont(small);
        // Inside the focus frame, which runs along the text's edge.
        p.drawText(textRect.adjusted(0, 0, -2 * stroke, -2 * stroke), Qt::AlignRight | Qt::AlignBottom, m_mark);
        p.setFont(font());
    }

    if (hasFocus() && picturesTaking == 0) {
        // Black dashes on a white line show on every background colour, at every pixel ratio.
        const QRect frame = r.adjusted(margin, margin, -margin - stroke, -margin - stroke);
        p.setPen(QPen(Qt::white, stroke));
        p.drawRect(frame);
        QPen dashes(Qt::black, stroke);
        dashes.setDashPattern({2, 2});
        p.setPen(dashes);
        p.drawRect(frame);
    }
}

} // namespace velmora
