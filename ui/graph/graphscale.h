#pragma once

#include <QRectF>
#include <QString>

#include "elements.h"

#include <array>
#include <functional>
#include <vector>

// The rules of the graph's scales, apart from the window: round tick values, and text measured in
// twips. Nothing here reads element data.
namespace velmora::graph {

// Text keeps this far from the marks and from the next row of text, in twips.
inline constexpr int TextGap = 30;

struct Line {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int width = 1; // pen width in logical pixels
    bool visible = false;
};

// Text sizes in twips, as the window's font lays text out. Without a width function, or with a
// height of 0, text takes no room: the plot then has the design's geometry exactly.
struct TextMetrics {
    int height = 0;
    std::function<int(const QString &)> width;

    int widthOf(const QString &text) const { return width ? width(text) : 0; }
};

// One mark of a scale: its label's text and box, the short tick mark on the axis, and for values
// a grid line across the plot. All in client twips; a symbol label has no mark.
struct Tick {
    QString text;
    QRectF box;
    Line mark;
    Line grid;
};

// Ticks at the whole multiples of a step that is 1, 2 or 5 times a power of ten, from `bottom` to
// `top`; 0 is always on the scale.
class ValueScale final
{
public:
    // The finest round scale that covers lowest to highest in at most maxIntervals steps, its
    // bottom and top the first ticks at or beyond them. Every value 0 gives the scale 0 to 1;
    // maxIntervals below 1 counts as 1.
    static ValueScale covering(double lowest, double highest, int maxIntervals);

    int intervals() const { return int(m_last - m_first); }
    // The value of tick i (0 is the bottom), computed from whole numbers so that ticks carry no
    // error that repeated adding would gather: the ticks of 0.1 are 0.1, 0.2, 0.3 exactly as
    // written.
    double tick(int i) const;
    double bottom() const { return tick(0); }
    double top() const { return tick(intervals()); }

private:
    long long m_first = 0;
    long long m_last = 1;
    int m_mantissa = 1; // 1, 2 or 5
    int m_exponent = 0; // the step is m_mantissa times ten to this
};

// A box of the text's size centred across at x with its top at `top`, moved within 0 to `right`
// when it would stick out there.
QRectF centredBox(const QString &text, double x, double top, double right, const TextMetrics &metrics);

// Element n's place across at index n (index 0 unused).
using ElementPlaces = std::array<double, elements::Count + 1>;

// The element symbols under the x axis, where they fit, in rows from `top` down, at most `rows`
// of them, each within 0 to `right`: all on one row when no symbol would touch its neighbour;
// otherwise, given two rows, the odd elements on the first and the even ones on the second. A
// symbol that would touch the one before it on its row is left out, but the last element's is
// always shown, and those it would touch are left out instead. `rowsUsed` is 0 when no symbol is
// shown.
std::vector<Tick> placeSymbols(const ElementPlaces &x, double top, int rows, double right,
                               const TextMetrics &metrics, int *rowsUsed);

} // namespace velmora::graph
