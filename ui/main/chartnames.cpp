#include "chartnames.h"

#include "charttable.h"
#include "colourbutton.h"
#include "elements.h"
#include "frmmain.h"

#include <QLabel>
#include <QScrollBar>

namespace velmora::chartnames {

QString element(int n, const QString &name)
{
    return name.isEmpty() ? QString::number(n) : QStringLiteral("%1, %2").arg(name).arg(n);
}

void describe(frmmain &window)
{
    window.f->setAccessibleName(QStringLiteral("Periodic chart"));
    window.hs->setAccessibleName(QStringLiteral("Move the chart left or right"));
    window.vs->setAccessibleName(QStringLiteral("Move the chart up or down"));
    window.Frame2->setAccessibleName(QStringLiteral("Legend"));
    window.cmdlanth->setAccessibleName(QStringLiteral("Lanthanides, 57 to 71"));
    window.cmdact->setAccessibleName(QStringLiteral("Actinides, 89 to 103"));
    window.cmdlanth->setAccessibleDescription(QStringLiteral("Shows the row of the lanthanides"));
    window.cmdact->setAccessibleDescription(QStringLiteral("Shows the row of the actinides"));
    for (int n = 1; n <= elements::Count; ++n) {
        // The name comes with the tooltips, from the element data.
        ColourButton *button = window.el[size_t(n - 1)];
        for (const chart::LegendLabel &legend : chart::LegendLabels) {
            if (legend.category == int(elements::category(n)))
                button->setAccessibleDescription(QString::fromLatin1(legend.caption));
        }
    }
}

} // namespace velmora::chartnames
