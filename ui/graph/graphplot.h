#pragma once

#include "elements.h"
#include "graphscale.h"
#include "temperature.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The geometry of the graph window as data: the two axes, the 113 line shapes l(0) to l(112)
// (l(n) draws element n; l(0) is never drawn), the scales, the place of the x-axis caption and
// the keyboard's marker. The window paints what this holds and nothing else, so every rule can be
// checked to the twip without a display.
//
// Coordinates are twips in the window's client area, y growing downwards. Width and Height are
// the window's OUTER size in twips, frame and title bar included: the y axis lies at a tenth of
// the outer width and the x axis at nine tenths of the outer height. Two things move where the
// client area has no room for them: the x axis rises until the atomic numbers and the x-axis
// caption fit below it, and element 112 comes inside the client area by half its symbol's width.
// With text of no size (no TextMetrics given) and a client area as large as the window, the axes
// and the elements' places are the design's to the twip.
//
// Element values are read from the working copy "zarth.per" at every drawing and readout; nothing
// is kept between them. A value is known when its entry holds a number within single precision;
// a missing entry, an empty one and one that is no number are unknown: they are drawn as nothing
// (no bar, a gap in the line), left out of the scale, and read out as "unknown", never as 0.
// Temperatures are kept in kelvin and drawn, scaled, captioned and read out in the temperature
// unit set here (kelvin until one is set); below 0 °C and °F the scale reaches below the x axis's 0.
namespace velmora::graph {

struct LabelPlace {
    double left = 0;
    double top = 0;
    bool visible = false;
};

class GraphPlot final
{
    Q_DECLARE_TR_FUNCTIONS(GraphPlot)

public:
    static constexpr int ShapeCount = elements::Count + 1;
    static constexpr int AxisWidth = 3;
    static constexpr int LineWidth = 1;
    static constexpr int BarWidth = 4;
    // The y-axis caption's place; it is shown at load.
    static constexpr int LblyLeft = 240;
    static constexpr int LblyTop = 240;
    // Scale marks stick out this far from their axis.
    static constexpr int TickLength = 120;
    // Round values of the vertical scale stand at least this far apart.
    static constexpr int MinTickSpacing = 600;
    static constexpr int MaxIntervals = 10;
    // Atomic numbers are written under the x axis at every tenth element.
    static constexpr int ElementTickStep = 10;

    GraphPlot();

    // The window's text, which the scales are laid out for; takes effect at the next placeAxes.
    void setTextMetrics(TextMetrics metrics);

    // The unit temperatures are drawn in from the next drawing on, and read out in at once.
    void setTemperatureUnit(temperature::Unit unit);
    temperature::Unit temperatureUnit() const { return m_unit; }

    // The window's size changed: the y axis runs down at a tenth of the width, the x axis across
    // at nine tenths of the height (higher where the client area leaves too little room below
    // it), and both are shown with the atomic numbers and symbols under the x axis. A drawn graph
    // stays where it is. The client area is as large as the window unless given.
    void placeAxes(int width, int height);
    void placeAxes(int width, int height, int clientWidth, int clientHeight);

    // The key (1 to 10) of the field whose name in section "Info" equals `field` ignoring case,
    // and the largest known value rounded half to even (0 when none exceeds 0.5 or none is known).
    // A field that matches no name keeps the key found before.
    void FindMaxY(const QString &field);

    // A polyline of width 1 from the axes' crossing through the points of the elements with a
    // known value, at whole twips; the line breaks around unknown values, and a known point with
    // unknown neighbours on both sides is a dot (a line of no length). The vertical scale runs
    // from 0 (or the first round value at or below a negative value) at the x axis up to the
    // first round value at or above the largest value, so no point leaves the plot.
    void LineGraph(const QString &field, int lblxWidth);

    // One vertical bar 4 wide per element with a known value, at unrounded positions, from 3 twips
    // above the x axis (from the line of 0 when the scale reaches below 0) to the value's height,
    // on the line graph's scale.
    void BarGraph(const QString &field, int lblxWidth);

    // Hides every shape, the vertical scale, the marker and both axis captions and stops the
    // readout; the axes and the atomic numbers stay.
    void Clear();

    // The caption text for the pointer at (x, y) client twips: the element whose place across is
    // nearest, for example "Atomic Number : 26   Density:7870 kg/m3". Nothing before a graph is
    // drawn, after Clear, on or left of the y axis, on or below the x axis, or beyond half an
    // element's spacing right of element 112.
    std::optional<QString> readout(double x, double y, const QString &field) const;
    // The readout of element n: the stored text of its value and the unit after a blank, or
    // "unknown" ("Atomic Number : 2   Atomic Radius:unknown"); a temperature in the unit set,
    // exactly to its stored decimals, with the locale's decimal mark ("Melting Point:1538 °C").
    QString readoutOf(int n, const QString &field) const;
    // The y axis's caption: the field's name with its unit, "Density (kg/m3)" or "Boiling Point
    // (°C)", or the name alone for a field without a unit or a name that is no field's.
    static QString axisCaption(const QString &field, temperature::Unit unit = temperature::Unit::Kelvin);

    // The keyboard's marker: an element (1 to 112, or 0 for none) shown on the drawn graph. Every
    // drawing and Clear take it away.
    int marker() const { return m_marker; }
    // Moves the marker to n, held within 1 to 112; does nothing while no graph is drawn.
    void setMarker(int n);
    // A vertical line through the marked element, across the plot's height, and its point (the
    // top of its bar or its point on the line) when its value is known.
    Line markerLine() const;
    std::optional<QPointF> markerPoint() const;

    const Line &l(int n) const { return m_l[size_t(n)]; }
    const Line &xaxis() const { return m_xaxis; }
    const Line &yaxis() const { return m_yaxis; }
    const LabelPlace &lblx() const { return m_lblx; }
    bool lblyVisible() const { return m_lblyVisible; }
    // The round values of the vertical scale, bottom first; empty without a graph or when the
    // field has no known value.
    const std::vector<Tick> &valueTicks() const { return m_valueTicks; }
    // Atomic numbers 10 to 110 under the x axis, and the symbols that fit there.
    const std::vector<Tick> &elementTicks() const { return m_elementTicks; }
    const std::vector<Tick> &symbols() const { return m_symbols; }

    bool graphDrawn() const { return m_graphDrawn; }
    // A whole number; held as a double so that no stored value can overflow it.
    double plotMaximum() const { return m_plotMaximum; }
    int fieldKey() const { return m_fieldKey; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Where the top of the vertical scale is placed: below the y-axis caption, or at the top of
    // the client area when text takes no room.
    double plotTop() const { return m_plotTop; }
    // Element n's place across on the current axes; element 112 lies at the plot's right end.
    double xOf(int n) const;

    // The element's value of the current field, as the drawers use it (a temperature in the unit
    // set); nothing when unknown.
    std::optional<float> value(int n) const;

private:
    using Values = std::array<std::optional<float>, ShapeCount>;
    // Reads every element's value and lays out the vertical scale for them.
    Values prepareDrawing(const QString &field, int lblxWidth);
    // Height on the drawn scale, in client twips.
    double yOf(double v) const;

    TextMetrics m_metrics;
    std::array<Line, ShapeCount> m_l{};
    std::array<bool, ShapeCount> m_known{};
    Line m_xaxis{0, 0, 0, 0, AxisWidth, false};
    Line m_yaxis{0, 0, 0, 0, AxisWidth, false};
    LabelPlace m_lblx{};
    bool m_lblyVisible = true;
    bool m_graphDrawn = false;
    double m_plotMaximum = 0;
    std::optional<float> m_lowest;
    std::optional<float> m_highest;
    int m_fieldKey = 0;
    temperature::Unit m_unit = temperature::Unit::Kelvin;
    int m_width = 0;
    int m_height = 0;
    int m_clientWidth = 0;
    double m_plotTop = 0;
    double m_right = 0;
    double m_captionTop = 0;
    std::vector<Tick> m_valueTicks;
    std::vector<Tick> m_elementTicks;
    std::vector<Tick> m_symbols;

    // The scale as the graph was drawn: the graph stays put when the axes move.
    ValueScale m_scale;
    double m_drawnTop = 0;
    double m_drawnAxis = 0;
    int m_marker = 0;
};

} // namespace velmora::graph
