#include "chartpanels.h"

#include "charttable.h"
#include "colours.h"
#include "twips.h"

#include <QPainter>

namespace velmora {
namespace {

// A length in pixels of the design at 100%, at the zoom; never thinner than one pixel.
int atZoom(int pixels, int percent) { return qMax(1, qRound(pixels * percent / 100.0)); }

} // namespace

ZoomedPanel::ZoomedPanel(QWidget *parent)
    : QWidget(parent)
{
}

void ZoomedPanel::setZoom(int percent)
{
    if (m_zoom == percent)
        return;
    m_zoom = percent;
    update();
}

int ZoomedPanel::zoom() const { return m_zoom; }

void ChartPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, atZoom(1, zoom())));
    const auto px = [this](int t) { return t * zoom() / (100.0 * twips::PerPixel); };
    for (const chart::Line &l : chart::ArrowLines)
        p.drawLine(QPointF(px(l.x1), px(l.y1)), QPointF(px(l.x2), px(l.y2)));
}

void LegendFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), fromBgr(chart::LegendBackground));
    const QFontMetrics fm = fontMetrics();
    const int captionMid = fm.height() / 2;
    const int stroke = atZoom(1, zoom());
    p.setPen(QPen(fromBgr(chart::LegendCaptionColour), stroke));
    // The border runs through the middle of the caption's line, inside the frame's edge.
    p.drawRect(QRect(stroke, captionMid, width() - 3 * stroke, height() - captionMid - 2 * stroke));
    const QString caption = tr("Legend");
    const QRect text(atZoom(8, zoom()), 0, fm.horizontalAdvance(caption) + atZoom(6, zoom()), fm.height());
    p.fillRect(text, fromBgr(chart::LegendBackground));
    p.drawText(text, Qt::AlignCenter, caption);
}

} // namespace velmora
