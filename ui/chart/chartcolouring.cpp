#include "chartcolouring.h"

#include "charttable.h"
#include "chartzoom.h"

namespace velmora {

QSize LegendContent::frameSize(int percent) const
{
    return chartzoom::rect(chart::LegendLeft, chart::LegendTop, chart::LegendWidth, chart::LegendHeight, percent).size();
}

QList<QWidget *> LegendContent::controls() const { return {}; }

} // namespace velmora
