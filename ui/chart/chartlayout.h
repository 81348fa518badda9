#pragma once

#include <QSize>

#include <functional>

namespace velmora {

class ElementChart;

// Puts the chart's content where the design puts it, at a zoom in per cent: every place, size
// and font of the table `f` and what it holds. At 100% it is the design to the pixel.
namespace chartlayout {

// The table `f` (where the scroll bars' values put it), the element and placeholder buttons, the
// title picture, the legend and its content, with the table's font at the zoom. The `col` labels
// are left to placeLabels.
void placeControls(ElementChart &elementChart, int percent);

// The content of the legend frame placed at the zoom, and the frame sized to it from its place in
// the design; the content covers the frame.
void placeLegend(ElementChart &elementChart, int percent);

// The `col` labels in their fonts at the zoom. textBox(i) gives the box that label i's text needs
// in its font (LabelMetrics measures it): a label of the design's width that its text would
// overflow grows to the text and a margin, about the same centre, so that no text is ever clipped
// and the arrows beside it stop short of it.
void placeLabels(ElementChart &elementChart, int percent, const std::function<QSize(size_t)> &textBox);

} // namespace chartlayout
} // namespace velmora
