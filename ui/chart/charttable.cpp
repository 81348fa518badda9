#include "charttable.h"

#include <QCoreApplication>

namespace velmora::chart {
namespace {
// Left edge of group g's column.
constexpr int column(int g) { return 480 + 600 * (g - 1); }
constexpr int period(int p) { return 1320 + 480 * (p - 1); }
constexpr auto H = LabelStyle::Heading;
constexpr auto P = LabelStyle::Plain;
constexpr auto I = LabelStyle::Italic;
} // namespace

// Group headings and outer-shell labels span their column with their text centred, so they sit
// at the column's left edge.
const std::array<ColLabel, 45> ColLabels = {{
    {"1", 120, period(1), 0, H, false},                     // 0
    {"2", 120, period(2), 0, H, false},                     // 1
    {"3", 120, period(3), 0, H, false},                     // 2
    {"4", 120, period(4), 0, H, false},                     // 3
    {"5", 120, period(5), 0, H, false},                     // 4
    {"6", 120, period(6), 0, H, false},                     // 5
    {"7", 120, period(7), 0, H, false},                     // 6
    {QT_TRANSLATE_NOOP("velmora::chart", "Transition elements"), 3840, 1560, 1800, I, true},     // 7
    {"IIIB", column(3), 1920, 600, H, true},                // 8
    {"IVB", column(4), 1920, 600, H, true},                 // 9
    {"VB", column(5), 1920, 600, H, true},                  // 10
    {"VIB", column(6), 1920, 600, H, true},                 // 11
    {"d5 s1", column(6), 2400, 600, P, true},               // 12
    {"d3 s2", column(5), 2400, 600, P, true},               // 13
    {"d2 s2", column(4), 2400, 600, P, true},               // 14
    {"d1 s2", column(3), 2400, 600, P, true},               // 15
    {"I A", column(1), 600, 600, H, true},                  // 16
    {"s1", column(1), 960, 600, P, true},                   // 17
    {"II A", column(2), 600, 600, H, true},                 // 18
    {QT_TRANSLATE_NOOP("velmora::chart", "Inner Transition Elements"), 5040, 4680, 2400, I, true}, // 19
    {"VIIB", column(7), 1920, 600, H, true},                // 20
    {QT_TRANSLATE_NOOP("velmora::chart", "Lanthanides"), 705, 5160, 0, H, false},                // 21
    {QT_TRANSLATE_NOOP("velmora::chart", "Actinides"), 1080, 5640, 0, H, false},                 // 22
    {"0", column(18), 600, 600, H, true},                   // 23
    {"<----VIII---->", column(8) + 112, 1920, 1575, H, true}, // 24
    {"s2 p6", column(18), 960, 600, P, true},               // 25
    {"d7 s2", column(9), 2400, 600, P, true},               // 26
    {"d8 s2", column(10), 2400, 600, P, true},              // 27
    {"IB", column(11), 1920, 600, H, true},                 // 28
    {"d10 s1", column(11), 2400, 600, P, true},             // 29
    {"IIB", column(12), 1920, 600, H, true},                // 30
    {"d10 s2", column(12), 2400, 600, P, true},             // 31
    {"III A", column(13), 600, 600, H, true},               // 32
    {"s2 p1", column(13), 960, 600, P, true},               // 33
    {"s2 p2", column(14), 960, 600, P, true},               // 34
    {"IV A", column(14), 600, 600, H, true},                // 35
    {"V A", column(15), 600, 600, H, true},                 // 36
    {"s2 p3", column(15), 960, 600, P, true},               // 37
    {"VI A", column(16), 600, 600, H, true},                // 38
    {"s2 p4", column(16), 960, 600, P, true},               // 39
    {"VIIA", column(17), 600, 600, H, true},                // 40
    {"s2 p5", column(17), 960, 600, P, true},               // 41
    {"d5 s2", column(7), 2400, 600, P, true},               // 42
    {"d6 s2", column(8), 2400, 600, P, true},               // 43
    {"s2", column(2), 960, 600, P, true},                   // 44
}};

const std::array<Line, 12> ArrowLines = {{
    {1800, 1680, 3840, 1680},
    {5640, 1680, 7560, 1680},
    {1800, 1680, 1920, 1560},
    {1800, 1680, 1920, 1800},
    {7560, 1680, 7440, 1560},
    {7560, 1680, 7440, 1800},
    {2400, 4800, 5040, 4800},
    {7440, 4800, 11160, 4800},
    {2400, 4800, 2520, 4680},
    {2400, 4800, 2520, 4920},
    {11160, 4800, 11040, 4680},
    {11160, 4800, 11040, 4920},
}};

const std::array<LegendLabel, 4> LegendLabels = {{
    {"Label17", QT_TRANSLATE_NOOP("velmora::CategoryLegend", "Metals"), 120, 240, 1},
    {"Label1", QT_TRANSLATE_NOOP("velmora::CategoryLegend", "Metalloids"), 1320, 240, 3},
    {"Label18", QT_TRANSLATE_NOOP("velmora::CategoryLegend", "Non-Metals"), 120, 600, 2},
    {"Label19", QT_TRANSLATE_NOOP("velmora::CategoryLegend", "Rare Gases"), 1320, 600, 4},
}};

// The notation (group numerals, shell configurations) reads the same in every language: only the
// names of the blocks and rows are marked for the translators.
QString colCaption(size_t i)
{
    return QCoreApplication::translate("velmora::chart", ColLabels.at(i).caption);
}

} // namespace velmora::chart
