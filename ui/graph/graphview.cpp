#include "graphview.h"

#include "colours.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>

namespace velmora {
namespace {

constexpr quint32 ShapeColour = 0x00000080;
constexpr quint32 AxisColour = 0x00000000;
constexpr quint32 GridColour = 0x00E0E0E0;
constexpr quint32 MarkerColour = 0x00FF0000;
// A point on its own is drawn at least this wide, in pixels, so that it can be seen.
constexpr int DotWidth = 3;
constexpr int MarkerRadius = 4;



} // namespace

QString GraphView::keyHint() { return tr("Left and Right step from element to element"); }

namespace {

QLineF toPixels(const graph::Line &l)
{
    constexpr double px = twips::PerPixel;
    return {l.x1 / px, l.y1 / px, l.x2 / px, l.y2 / px};
}

QRectF toPixels(const QRectF &box)
{
    constexpr double px = twips::PerPixel;
    return {box.left() / px, box.top() / px, box.width() / px, box.height() / px};
}

void drawLine(QPainter &p, const graph::Line &l, quint32 colour, Qt::PenStyle style = Qt::SolidLine)
{
    if (!l.visible)
        return;
    const QLineF line = toPixels(l);
    if (line.p1() == line.p2()) {
        p.setPen(QPen(fromBgr(colour), qMax(l.width, DotWidth), Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(line.p1());
        return;
    }
    p.setPen(QPen(fromBgr(colour), l.width, style, Qt::FlatCap));
    p.drawLine(line);
}

} // namespace

GraphView::GraphView(graph::GraphPlot &plot, std::function<QString()> field, QWidget *parent)
    : QWidget(parent)
    , m_plot(plot)
    , m_field(std::move(field))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Graph"));
    setAccessibleDescription(keyHint());
}

void GraphView::graphChanged()
{
    describeMarker();
    Q_EMIT readout(QString());
    update();
}

void GraphView::paintGraph(QPainter &p)
{
    p.setFont(font());
    for (const graph::Tick &tick : m_plot.valueTicks())
        drawLine(p, tick.grid, GridColour);
    drawLine(p, m_plot.xaxis(), AxisColour);
    drawLine(p, m_plot.yaxis(), AxisColour);
    for (const auto *ticks : {&m_plot.valueTicks(), &m_plot.elementTicks(), &m_plot.symbols()})
        drawTicks(p, *ticks);
    // l(0) belongs to the set but never shows a value.
    for (int n = 1; n < graph::GraphPlot::ShapeCount; ++n)
        drawLine(p, m_plot.l(n), ShapeColour);
}

void GraphView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintGraph(p);
    drawLine(p, m_plot.markerLine(), MarkerColour, Qt::DashLine);
    if (const std::optional<QPointF> point = m_plot.markerPoint()) {
        p.setPen(QPen(fromBgr(MarkerColour), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(*point / twips::PerPixel, MarkerRadius, MarkerRadius);
    }
    if (hasFocus()) {
        const double left = m_plot.yaxis().x1 / twips::PerPixel + 3;
        const double bottom = m_plot.xaxis().y1 / twips::PerPixel - 3;
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(left, 1.5, width() - 2.5 - left, bottom - 1.5));
    }
}

// Each label's box is as wide as its text: the text goes at its left edge, centred down it. The
// same few texts come back at every paint, so each is laid out once.
void GraphView::drawTicks(QPainter &p, const std::vector<graph::Tick> &ticks)
{
    p.setPen(fromBgr(AxisColour));
    const double textHeight = QFontMetricsF(font()).height();
    for (const graph::Tick &tick : ticks) {
        drawLine(p, tick.mark, AxisColour);
        auto text = m_texts.find(tick.text);
        if (text == m_texts.end()) {
            text = m_texts.insert(tick.text, QStaticText(tick.text));
            text->prepare(QTransform(), font());
        }
        const QRectF box = toPixels(tick.box);
        p.drawStaticText(QPointF(box.left(), box.top() + (box.height() - textHeight) / 2), *text);
    }
}

// The pointer names the pixel it is on, which belongs to whatever covers the pixel's centre, as
// the bars are painted: the readout changes where the pixels' centres pass the midpoint between
// two elements.
void GraphView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF centre = event->position() + QPointF(0.5, 0.5) / devicePixelRatioF();
    const QPointF at = centre * twips::PerPixel;
    Q_EMIT readout(m_plot.readout(at.x(), at.y(), m_field()).value_or(QString()));
    QWidget::mouseMoveEvent(event);
}

// Over a control or out of the window, the pointer reads nothing out.
void GraphView::leaveEvent(QEvent *event)
{
    Q_EMIT readout(QString());
    QWidget::leaveEvent(event);
}

void GraphView::keyPressEvent(QKeyEvent *event)
{
    const int marker = m_plot.marker();
    int to = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        to = marker > 0 ? marker - 1 : 1;
        break;
    case Qt::Key_Right:
        to = marker + 1;
        break;
    case Qt::Key_Home:
        to = 1;
        break;
    case Qt::Key_End:
        to = elements::Count;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_plot.graphDrawn() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    moveMarker(to);
}

void GraphView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void GraphView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void GraphView::moveMarker(int n)
{
    m_plot.setMarker(n);
    Q_EMIT readout(m_plot.readoutOf(m_plot.marker(), m_field()));
    describeMarker();
    update();
}

// Screen readers hear the marked element as the surface's description; Qt tells them of every
// change of it.
void GraphView::describeMarker()
{
    setAccessibleDescription(m_plot.marker() > 0 ? m_plot.readoutOf(m_plot.marker(), m_field()) : keyHint());
}

} // namespace velmora
