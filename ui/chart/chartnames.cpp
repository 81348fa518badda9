#include "chartnames.h"

#include "colourbutton.h"
#include "elementchart.h"

#include <QLocale>
#include <QScrollBar>

namespace velmora::chartnames {

QString element(int n, const QString &name)
{
    const QString number = QLocale().toString(n);
    return name.isEmpty() ? number : ElementChart::tr("%1, %2", "an element's name and number").arg(name, number);
}

void describe(ElementChart &elementChart)
{
    elementChart.f->setAccessibleName(ElementChart::tr("Periodic chart"));
    elementChart.hs->setAccessibleName(ElementChart::tr("Move the chart left or right"));
    elementChart.vs->setAccessibleName(ElementChart::tr("Move the chart up or down"));
    elementChart.Frame2->setAccessibleName(ElementChart::tr("Legend"));
    elementChart.cmdlanth->setAccessibleName(ElementChart::tr("Lanthanides, 57 to 71"));
    elementChart.cmdact->setAccessibleName(ElementChart::tr("Actinides, 89 to 103"));
    elementChart.cmdlanth->setAccessibleDescription(ElementChart::tr("Shows the row of the lanthanides"));
    elementChart.cmdact->setAccessibleDescription(ElementChart::tr("Shows the row of the actinides"));
}

} // namespace velmora::chartnames
