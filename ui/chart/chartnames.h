#pragma once

#include <QString>

namespace velmora {

class ElementChart;

// What a screen reader says for the chart's controls, whose look alone tells the sighted user:
// each element button's name and number ("Iron, 26"), the placeholders' rows, the table, the
// legend and the scroll bars. What an element's colour shows comes from the chart's colouring.
namespace chartnames {

// The element's name and number, or the number alone while its name is unknown.
QString element(int n, const QString &name);

// Names every control of the chart that carries no text of its own. The element buttons get
// their names with the names of the elements (element()).
void describe(ElementChart &elementChart);

} // namespace chartnames
} // namespace velmora
