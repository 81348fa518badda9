#include "chartcolouring.h"

#include "charttable.h"
#include "chartzoom.h"

#include <QEvent>

namespace velmora {

QSize LegendContent::frameSize(int percent) const
{
    return chartzoom::rect(chart::LegendLeft, chart::LegendTop, chart::LegendWidth, chart::LegendHeight, percent).size();
}

QList<QWidget *> LegendContent::controls() const { return {}; }

void LegendContent::retranslate() {}

void LegendContent::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace velmora
