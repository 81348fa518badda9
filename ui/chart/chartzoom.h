#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// The chart is designed in twips at 100% and drawn at a zoom, a whole percentage: every place that
// puts chart content on the screen goes through these. At 100% they give exactly the pixels of
// twips::toPixels.
namespace velmora::chartzoom {

// The steps of zooming in and out, in per cent.
inline constexpr std::array<int, 13> Steps = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
inline constexpr int Minimum = Steps.front();
inline constexpr int Maximum = Steps.back();

// Design twips to logical pixels at the zoom, to the nearest pixel.
int toPixels(double twips, int percent);
QPoint point(int left, int top, int percent);
QRect rect(int left, int top, int width, int height, int percent);
// Logical pixels back to design twips at the zoom; not rounded.
double toTwips(int pixels, int percent);

// The largest zoom at which the whole table fits into `shown` logical pixels, in whole per cent,
// never below 100% (a smaller window scrolls the design instead) nor above Maximum.
int fit(QSize shown);

// The next step above or below the zoom; the zoom itself at the end of the steps. A zoom between
// two steps (a fit zoom) goes to the next step in that direction.
int stepIn(int percent);
int stepOut(int percent);

// Where the table's top left corner stands for the scroll bars' values (design twips) at the zoom.
QPoint scrolledTo(int horizontal, int vertical, int percent);

// A scroll bar's maximum, in twips of the design: how far the table of tableTwips must move at
// the zoom to show its far edge within shownPixels; 0 where it fits, so that scrolling never
// moves a table that fits, nor a part of one that does not fit, out of view.
int scrollRange(int tableTwips, int shownPixels, int percent);

// The scroll value (twips of the design) at which the point `twips` of the table, along one side,
// stands `screen` pixels from the view's edge at the zoom.
int valueKeeping(double twips, int screen, int percent);

} // namespace velmora::chartzoom
