/*
 * Lays out the graph's geometry and fills it from the stored element values. placeAxes positions
 * the axes, the atomic-number ticks and the symbol rows from the window size and the text metrics.
 * LineGraph and BarGraph both go through prepareDrawing, which clears the marker, reads every
 * value again, records which are known and fixes the vertical scale and its labels. That scale and
 * the plot's top and axis are frozen at drawing, so yOf keeps a drawn graph in place when
 * placeAxes later moves the axes. The readout and marker functions answer only while m_graphDrawn
 * is set, which each drawing sets and Clear resets.
 */
#include "graphplot.h"

#include "elementtext.h"
#include "fieldunits.h"
#include "fieldvalues.h"
#include "numbers.h"
#include "translators.h"
#include "twips.h"

#include <algorithm>

namespace velmora::graph {
namespace {

// The buffer length passed to every read of a stored entry.
constexpr int NumberBuffer = 255;

// Read with an empty default: a missing entry and an empty one are both unknown.
QString storedValue(int n, int key)
{
    return elements::read(n, key, QString(), NumberBuffer);
}

std::optional<float> asValue(int key, const QString &text, temperature::Unit unit)
{
    // Nothing here means the entry is missing, empty or not a number.
    const std::optional<double> parsed = elements::valueIn(key, text, unit);
    if (!parsed)
        return std::nullopt;
    // Narrowed to single precision, as the scale and the drawers use it.
    return numbers::toSingle(*parsed);
}

// The key whose name in "Info", in the language in use, is `field`, ignoring case; 0 for none.
int keyOf(const QString &field)
{
    // Keys 1 to 10 are the fields and the first match wins; 0 tells FindMaxY to keep the key it
    // had.
    for (int key = 1; key <= 10; ++key) {
        if (field.compare(elementtext::fieldName(key), Qt::CaseInsensitive) == 0)
            return key;
    }
    return 0;
}

} // namespace

GraphPlot::GraphPlot()
{
    for (Line &shape : m_l)
        shape.width = LineWidth;
}

void GraphPlot::setTextMetrics(TextMetrics metrics) { m_metrics = std::move(metrics); }

void GraphPlot::setTemperatureUnit(temperature::Unit unit) { m_unit = unit; }

void GraphPlot::placeAxes(int width, int height) { placeAxes(width, height, width, height); }

void GraphPlot::placeAxes(int width, int height, int clientWidth, int clientHeight)
{
    m_width = width;
    m_height = height;
    m_clientWidth = clientWidth;
    const int h = m_metrics.height;
    const double row = h + TextGap;

    // Under the x axis: the marks, a row of atomic numbers, and the x-axis caption's row.
    const double needed = h > 0 ? TickLength + TextGap + 2 * row : 0;
    // For example, height 6000 puts the axis at 5400; with client height 5700 and 600 needed, 300
    // is too little, so the axis rises to max(5100, 2850) = 5100. It never rises above the client
    // area's middle.
    double axis = 0.9 * height;
    if (clientHeight - axis < needed)
        axis = std::max(clientHeight - needed, clientHeight / 2.0);
    // Half a text height below the y-axis caption's row, so a top label centred on the top tick
    // clears the caption; never lower than halfway down to the axis.
    m_plotTop = std::min(h > 0 ? LblyTop + row + h / 2.0 : 0.0, axis / 2);

    double halfSymbol = 0;
    for (int n = 1; n <= elements::Count; ++n)
        halfSymbol = std::max(halfSymbol, m_metrics.widthOf(elements::symbol(n)) / 2.0);
    // Pulls the right end in so element 112's centred symbol stays inside the client width.
    m_right = std::min(double(width), clientWidth - halfSymbol);

    // For example, outer width 9600 puts the y axis at 960.
    const double across = width / 10.0;
    m_yaxis.x1 = m_yaxis.x2 = across;
    m_yaxis.y1 = 0;
    m_yaxis.y2 = height;
    m_yaxis.visible = true;
    m_xaxis.x1 = 0;
    m_xaxis.x2 = width;
    m_xaxis.y1 = m_xaxis.y2 = axis;
    m_xaxis.visible = true;

    const double numbersTop = axis + TickLength + TextGap;
    m_elementTicks.clear();
    // Atomic numbers 10, 20, ... 110, each centred under its mark.
    for (int n = ElementTickStep; n <= elements::Count; n += ElementTickStep) {
        const double x = xOf(n);
        const QString text = QString::number(n);
        m_elementTicks.push_back({text, centredBox(text, x, numbersTop, clientWidth, m_metrics),
                                  {x, axis, x, axis + TickLength, 1, true}, {}});
    }

    const double symbolsTop = numbersTop + row;
    // How many symbol rows fit below the numbers while leaving a row for the x-axis caption, 0 to
    // 2; none without text metrics.
    const int rows = h > 0 ? std::clamp(int((clientHeight - symbolsTop - row) / row), 0, 2) : 0;
    ElementPlaces places{};
    for (int n = 1; n <= elements::Count; ++n)
        places[size_t(n)] = xOf(n);
    int used = 0;
    m_symbols = placeSymbols(places, symbolsTop, rows, clientWidth, m_metrics, &used);
    // placeSymbols reports through `used` how many rows it filled, and the caption goes just below
    // them.
    m_captionTop = symbolsTop + used * row;
}

std::optional<float> GraphPlot::value(int n) const
{
    return asValue(m_fieldKey, storedValue(n, m_fieldKey), m_unit);
}

void GraphPlot::FindMaxY(const QString &field)
{
    m_plotMaximum = 0;
    if (const int key = keyOf(field))
        m_fieldKey = key;
    m_lowest.reset();
    m_highest.reset();
    for (int n = 1; n <= elements::Count; ++n) {
        const std::optional<float> v = value(n);
        if (!v)
            continue;
        m_lowest = std::min(*v, m_lowest.value_or(*v));
        m_highest = std::max(*v, m_highest.value_or(*v));
        if (*v > m_plotMaximum)
            m_plotMaximum = numbers::roundHalfEven(*v);
    }
}

double GraphPlot::xOf(int n) const
{
    // Linear from the y axis (n = 0) to m_right (n = 112): with the axis at 960 and the right end
    // at 9400, element 56 lies at 5180.
    return m_yaxis.x1 + (m_right - m_yaxis.x1) * n / elements::Count;
}

double GraphPlot::yOf(double v) const
{
    const double span = m_scale.top() - m_scale.bottom();
    // The scale's bottom maps to the drawn axis and its top to the drawn top: bottom 0, top 100,
    // axis 5400 and top 400 put 50 at 2900.
    return m_drawnAxis - (v - m_scale.bottom()) / span * (m_drawnAxis - m_drawnTop);
}

GraphPlot::Values GraphPlot::prepareDrawing(const QString &field, int lblxWidth)
{
    // A marker set on the graph before would name an element of another field or drawing.
    m_marker = 0;
    FindMaxY(field);
    Values values{};
    for (int n = 1; n <= elements::Count; ++n) {
        values[size_t(n)] = value(n);
        // Kept for markerPoint, which must know whether the marked element has a point.
        m_known[size_t(n)] = values[size_t(n)].has_value();
    }

    m_drawnTop = m_plotTop;
    m_drawnAxis = m_xaxis.y1;
    // Whole gaps of MinTickSpacing that fit, for example 5000 / 600 = 8, then held within 1 to 10.
    const int room = int((m_drawnAxis - m_drawnTop) / MinTickSpacing);
    m_scale = ValueScale::covering(m_lowest.value_or(0), m_highest.value_or(0),
                                   std::clamp(room, 1, MaxIntervals));
    m_valueTicks.clear();
    // With no value known there is nothing to measure: no scale rather than a made-up one.
    if (m_highest) {
        const double across = m_yaxis.x1;
        const double labelRight = across - TickLength - TextGap;
        // The top edge of the x axis's pen, whose width is in pixels.
        const double axisTop = m_drawnAxis - AxisWidth * twips::PerPixel / 2.0;
        for (int i = 0; i <= m_scale.intervals(); ++i) {
            const double y = yOf(m_scale.tick(i));
            const QString text = translators::shownNumber(numbers::formatGeneral(m_scale.tick(i)));
            const double width = m_metrics.widthOf(text);
            // Right-aligned against the tick mark less a gap, never left of 0, and centred on the
            // tick's height.
            QRectF box(std::max(labelRight - width, 0.0), y - m_metrics.height / 2.0, width,
                       m_metrics.height);
            // The x axis runs across the labels' column: the label of a tick on it rests on it.
            box.moveBottom(std::min(box.bottom(), axisTop - TextGap));
            m_valueTicks.push_back({text, box, {across - TickLength, y, across, y, 1, true},
                                    {across, y, m_right, y, 1, true}});
        }
    }

    // Right-aligned inside the client width with a gap, on the row left for the caption.
    m_lblx = {double(m_clientWidth - TextGap - lblxWidth), m_captionTop, true};
    m_lblyVisible = true;
    return values;
}

void GraphPlot::LineGraph(const QString &field, int lblxWidth)
{
    const Values values = prepareDrawing(field, lblxWidth);
    // The line starts where the axes cross (on the line of 0 when the scale reaches below it).
    double prevX = numbers::roundHalfEven(m_yaxis.x1);
    double prevY = numbers::roundHalfEven(yOf(0));
    bool joined = true;
    for (int n = 1; n <= elements::Count; ++n) {
        const double x = numbers::roundHalfEven(xOf(n));
        const std::optional<float> v = values[size_t(n)];
        if (!v) {
            // An unknown value gets a hidden shape of no length on the axis and breaks the line.
            m_l[size_t(n)] = {x, m_drawnAxis, x, m_drawnAxis, LineWidth, false};
            joined = false;
            continue;
        }
        const double y = numbers::roundHalfEven(yOf(*v));
        const bool nextKnown = n < elements::Count && values[size_t(n + 1)];
        if (joined)
            m_l[size_t(n)] = {prevX, prevY, x, y, LineWidth, true};
        else // the start of a run: drawn by the next segment, or a dot on its own
            m_l[size_t(n)] = {x, y, x, y, LineWidth, !nextKnown};
        prevX = x;
        prevY = y;
        joined = true;
    }
    m_graphDrawn = true;
}

void GraphPlot::BarGraph(const QString &field, int lblxWidth)
{
    const Values values = prepareDrawing(field, lblxWidth);
    // Every bar starts the x axis's width, taken as twips, above the axis's centre line; below
    // 0 the bars hang from the line of 0.
    const double foot = m_scale.bottom() < 0 ? yOf(0) : m_drawnAxis - AxisWidth;
    for (int n = 1; n <= elements::Count; ++n) {
        const double x = xOf(n);
        const std::optional<float> v = values[size_t(n)];
        // An unknown value leaves a hidden bar of no length at the foot.
        m_l[size_t(n)] = {x, foot, x, v ? yOf(*v) : foot, BarWidth, v.has_value()};
    }
    m_graphDrawn = true;
}

void GraphPlot::Clear()
{
    for (Line &shape : m_l)
        shape.visible = false;
    m_lblx.visible = false;
    m_lblyVisible = false;
    m_valueTicks.clear();
    m_graphDrawn = false;
    m_marker = 0;
}

std::optional<QString> GraphPlot::readout(double x, double y, const QString &field) const
{
    if (!m_graphDrawn)
        return std::nullopt;
    const double span = m_right - m_yaxis.x1;
    if (span <= 0)
        return std::nullopt;
    // The pointer's place in element spacings from the y axis, so 26.4 means nearest to element
    // 26.
    const double r = (x - m_yaxis.x1) / span * elements::Count;
    // Negated tests also reject NaN; a pointer exactly on the y axis gives r = 0 and no readout.
    if (!(r > 0) || !(y < m_xaxis.y1))
        return std::nullopt;
    const double nearest = std::floor(r + 0.5);
    if (nearest > elements::Count)
        return std::nullopt;
    // A pointer less than half a spacing right of the axis still reads element 1.
    return readoutOf(std::max(int(nearest), 1), field);
}

QString GraphPlot::readoutOf(int n, const QString &field) const
{
    const QString stored = storedValue(n, m_fieldKey);
    QString shown = tr("unknown");
    if (asValue(m_fieldKey, stored, m_unit)) {
        const QString unit = elements::shownUnitText(m_fieldKey, m_unit);
        const QString value = translators::shownNumber(elements::shownIn(m_fieldKey, stored, m_unit));
        shown = unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
    }
    return tr("Atomic Number : %1   %2:%3").arg(QString::number(n), field, shown);
}

QString GraphPlot::axisCaption(const QString &field, temperature::Unit temperatureUnit)
{
    if (field.isEmpty())
        return field;
    const QString unit = elements::shownUnitText(keyOf(field), temperatureUnit);
    return unit.isEmpty() ? field : field + QStringLiteral(" (") + unit + QLatin1Char(')');
}

void GraphPlot::setMarker(int n)
{
    if (m_graphDrawn)
        m_marker = std::clamp(n, 1, int(elements::Count));
}

Line GraphPlot::markerLine() const
{
    if (!m_graphDrawn || m_marker == 0)
        return {};
    // The shape's end is the element's place when the graph was drawn, so the marker follows the
    // graph rather than the moved axes.
    const double x = m_l[size_t(m_marker)].x2;
    return {x, m_drawnTop, x, m_drawnAxis, 1, true};
}

std::optional<QPointF> GraphPlot::markerPoint() const
{
    // An unknown element has a marker line but no point.
    if (!m_graphDrawn || m_marker == 0 || !m_known[size_t(m_marker)])
        return std::nullopt;
    const Line &shape = m_l[size_t(m_marker)];
    return QPointF(shape.x2, shape.y2);
}

} // namespace velmora::graph
