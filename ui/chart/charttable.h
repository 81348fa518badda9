#pragma once

#include <QString>

#include <array>

// The fixed drawing of the chart around the element buttons, in twips within the table `f`:
// the `col` labels, the twelve arrow lines and the legend. The element buttons themselves follow
// the grid rule in the data layer.
namespace velmora::chart {

inline constexpr int TableWidth = 11535;
inline constexpr int TableHeight = 7815;

enum class LabelStyle {
    Plain,   // the window's default font
    Heading, // 12 point bold
    Italic,  // 9.75 point italic
};

struct ColLabel {
    const char *caption;
    int left;
    int top;
    int width; // 0: sized to its text
    LabelStyle style;
    bool centred; // text centred in its width
};

// col(0) to col(44), by index.
extern const std::array<ColLabel, 45> ColLabels;

// The text label i shows, in the user's language; the same on every thread.
QString colCaption(size_t i);

struct Line {
    int x1;
    int y1;
    int x2;
    int y2;
};

// Two double-headed arrows: the transition block's and the inner transition block's.
extern const std::array<Line, 12> ArrowLines;

struct LegendLabel {
    const char *name;
    const char *caption;
    int left; // within the legend frame
    int top;
    int category;
};

inline constexpr int LegendLeft = 540;
inline constexpr int LegendTop = 6360;
inline constexpr int LegendWidth = 2535;
inline constexpr int LegendHeight = 975;
inline constexpr int LegendLabelWidth = 1095;
inline constexpr int LegendLabelHeight = 255;
// The legend frame's own colours (0x00BBGGRR); no category colour ever replaces them.
inline constexpr unsigned LegendBackground = 0x00000080;
inline constexpr unsigned LegendCaptionColour = 0x00FFFFFF;

extern const std::array<LegendLabel, 4> LegendLabels;

// The placeholder buttons in the group-3 cells of periods 6 and 7.
inline constexpr int LanthanideLeft = 1680;
inline constexpr int LanthanideTop = 3600;
inline constexpr int ActinideLeft = 1680;
inline constexpr int ActinideTop = 4080;

// The title picture above the table.
inline constexpr int TitleLeft = 3750;
inline constexpr int TitleTop = 360;
inline constexpr int TitleWidth = 3135;
inline constexpr int TitleHeight = 420;

// Indexes of the row captions that the placeholder buttons highlight.
inline constexpr int LanthanidesLabel = 21;
inline constexpr int ActinidesLabel = 22;

} // namespace velmora::chart
