#include "labelmetrics.h"

#include <QFontMetrics>
#include <QImage>

namespace velmora {

QFont zoomedFont(QFont font, int percent)
{
    if (percent == 100)
        return font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * percent / 100.0)));
    return font;
}

QFont labelFont(const QFont &base, chart::LabelStyle style, int percent)
{
    QFont font = base;
    switch (style) {
    case chart::LabelStyle::Plain:
        return zoomedFont(font, percent);
    case chart::LabelStyle::Heading:
        font.setPointSizeF(12 * percent / 100.0);
        font.setBold(true);
        break;
    case chart::LabelStyle::Italic:
        font.setPointSizeF(9.75 * percent / 100.0);
        font.setItalic(true);
        break;
    }
    return font;
}

QSize textBox(const QFontMetrics &metrics, const QString &text)
{
    return {metrics.horizontalAdvance(text) + 1, metrics.height()};
}

// The thread gets the font as its description, so that it builds fonts of its own and shares no
// font data with the window's thread.
LabelMetrics::LabelMetrics(const QWidget &window)
    : m_base(window.font().toString())
    , m_dpi(window.logicalDpiY())
    , m_thread([this] { measure(); })
{
}

bool LabelMetrics::holdsFor(const QWidget &window) const
{
    return window.font().toString() == m_base && window.logicalDpiY() == m_dpi;
}

LabelMetrics::~LabelMetrics()
{
    if (m_thread.joinable())
        m_thread.join();
}

QSize LabelMetrics::size(size_t i)
{
    if (m_thread.joinable())
        m_thread.join();
    return m_sizes.at(i);
}

void LabelMetrics::measure()
{
    QFont base;
    base.fromString(m_base);
    // A picture at the window's resolution, so that each point size gives the same pixels.
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = qRound(m_dpi / 0.0254);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    for (size_t i = 0; i < chart::ColLabels.size(); ++i) {
        const chart::ColLabel &row = chart::ColLabels[i];
        m_sizes[i] = textBox(QFontMetrics(labelFont(base, row.style), &device), chart::colCaption(i));
    }
}

} // namespace velmora
