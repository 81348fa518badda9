#include "chartlayout.h"

#include "chartcolouring.h"
#include "chartpanels.h"
#include "charttable.h"
#include "chartzoom.h"
#include "colourbutton.h"
#include "elementchart.h"
#include "elements.h"
#include "labelmetrics.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace velmora::chartlayout {

void placeControls(ElementChart &elementChart, int percent)
{
    const auto rect = [percent](int left, int top, int width, int height) {
        return chartzoom::rect(left, top, width, height, percent);
    };
    // At 100% the table takes the window's font as it is, as the design has it.
    if (percent != 100)
        elementChart.f->setFont(zoomedFont(elementChart.font(), percent));
    else if (elementChart.f->testAttribute(Qt::WA_SetFont))
        elementChart.f->setFont(QFont());
    if (auto *panel = qobject_cast<ZoomedPanel *>(elementChart.f))
        panel->setZoom(percent);
    elementChart.f->setGeometry(QRect(chartzoom::scrolledTo(elementChart.hs->value(), elementChart.vs->value(), percent),
                                rect(0, 0, chart::TableWidth, chart::TableHeight).size()));

    elementChart.Image1->setGeometry(rect(chart::TitleLeft, chart::TitleTop, chart::TitleWidth, chart::TitleHeight));
    for (int n = 1; n <= elements::Count; ++n) {
        const QPoint at = elements::buttonPosition(n);
        elementChart.el[size_t(n - 1)]->setGeometry(rect(at.x(), at.y(), elements::ButtonWidth, elements::ButtonHeight));
    }
    elementChart.cmdlanth->setGeometry(rect(chart::LanthanideLeft, chart::LanthanideTop, elements::ButtonWidth,
                                      elements::ButtonHeight));
    elementChart.cmdact->setGeometry(rect(chart::ActinideLeft, chart::ActinideTop, elements::ButtonWidth,
                                    elements::ButtonHeight));
    for (ColourButton *button : elementChart.el)
        button->setZoom(percent);
    elementChart.cmdlanth->setZoom(percent);
    elementChart.cmdact->setZoom(percent);

    if (auto *legend = qobject_cast<ZoomedPanel *>(elementChart.Frame2))
        legend->setZoom(percent);
    elementChart.Frame2->move(chartzoom::point(chart::LegendLeft, chart::LegendTop, percent));
    placeLegend(elementChart, percent);
}

void placeLegend(ElementChart &elementChart, int percent)
{
    LegendContent &legend = elementChart.colouring().legend();
    legend.place(percent);
    elementChart.Frame2->resize(legend.frameSize(percent));
    legend.setGeometry(elementChart.Frame2->rect());
}

namespace {

// Where a caption sized to its text starts so that it ends short of the first element button on
// its line: the rows of the lanthanides and actinides are named left of their buttons, and a
// language's longer name grows to the left instead of under the button.
QPoint clearOfButtons(QPoint at, QSize text, int percent)
{
    const QRect caption(at, text);
    int firstButton = std::numeric_limits<int>::max();
    for (int n = 1; n <= elements::Count; ++n) {
        const QPoint design = elements::buttonPosition(n);
        const QRect button = chartzoom::rect(design.x(), design.y(), elements::ButtonWidth, elements::ButtonHeight, percent);
        if (button.left() > caption.left() && button.top() <= caption.bottom() && button.bottom() >= caption.top())
            firstButton = std::min(firstButton, button.left());
    }
    const int gap = qMax(1, chartzoom::toPixels(60, percent));
    if (caption.right() < firstButton - gap)
        return at;
    return QPoint(std::max(0, firstButton - gap - text.width()), at.y());
}

} // namespace

void placeLabels(ElementChart &elementChart, int percent, const std::function<QSize(size_t)> &textBox)
{
    for (size_t i = 0; i < chart::ColLabels.size(); ++i) {
        QLabel *label = elementChart.col[i];
        if (!label)
            continue;
        const chart::ColLabel &row = chart::ColLabels[i];
        label->setFont(labelFont(elementChart.font(), row.style, percent));
        const QSize text = textBox(i);
        const QPoint at = chartzoom::point(row.left, row.top, percent);
        const int designed = chartzoom::toPixels(row.width, percent);
        if (row.width == 0)
            label->setGeometry(QRect(clearOfButtons(at, text, percent), text));
        else if (text.width() <= designed)
            label->setGeometry(QRect(at, QSize(designed, text.height())));
        else {
            // A pixel of the label's own background on either side keeps the arrows off the text.
            const int grown = text.width() + 2 * qMax(1, qRound(percent / 100.0));
            label->setGeometry(QRect(at - QPoint((grown - designed) / 2, 0), QSize(grown, text.height())));
        }
    }
}

} // namespace velmora::chartlayout
