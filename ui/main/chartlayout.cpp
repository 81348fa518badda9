#include "chartlayout.h"

#include "chartpanels.h"
#include "charttable.h"
#include "chartzoom.h"
#include "colourbutton.h"
#include "elements.h"
#include "frmmain.h"
#include "labelmetrics.h"

#include <QLabel>
#include <QScrollBar>

namespace velmora::chartlayout {

void placeControls(frmmain &window, int percent)
{
    const auto rect = [percent](int left, int top, int width, int height) {
        return chartzoom::rect(left, top, width, height, percent);
    };
    // At 100% the table takes the window's font as it is, as the design has it.
    if (percent != 100)
        window.f->setFont(zoomedFont(window.font(), percent));
    else if (window.f->testAttribute(Qt::WA_SetFont))
        window.f->setFont(QFont());
    if (auto *panel = qobject_cast<ZoomedPanel *>(window.f))
        panel->setZoom(percent);
    window.f->setGeometry(QRect(chartzoom::scrolledTo(window.hs->value(), window.vs->value(), percent),
                                rect(0, 0, chart::TableWidth, chart::TableHeight).size()));

    window.Image1->setGeometry(rect(chart::TitleLeft, chart::TitleTop, chart::TitleWidth, chart::TitleHeight));
    for (int n = 1; n <= elements::Count; ++n) {
        const QPoint at = elements::buttonPosition(n);
        window.el[size_t(n - 1)]->setGeometry(rect(at.x(), at.y(), elements::ButtonWidth, elements::ButtonHeight));
    }
    window.cmdlanth->setGeometry(rect(chart::LanthanideLeft, chart::LanthanideTop, elements::ButtonWidth,
                                      elements::ButtonHeight));
    window.cmdact->setGeometry(rect(chart::ActinideLeft, chart::ActinideTop, elements::ButtonWidth,
                                    elements::ButtonHeight));
    for (ColourButton *button : window.el)
        button->setZoom(percent);
    window.cmdlanth->setZoom(percent);
    window.cmdact->setZoom(percent);

    if (auto *legend = qobject_cast<ZoomedPanel *>(window.Frame2))
        legend->setZoom(percent);
    window.Frame2->setGeometry(rect(chart::LegendLeft, chart::LegendTop, chart::LegendWidth, chart::LegendHeight));
    for (const chart::LegendLabel &row : chart::LegendLabels) {
        if (auto *label = window.Frame2->findChild<QLabel *>(QLatin1StringView(row.name)))
            label->setGeometry(rect(row.left, row.top, chart::LegendLabelWidth, chart::LegendLabelHeight));
    }
}

void placeLabels(frmmain &window, int percent, const std::function<QSize(size_t)> &textBox)
{
    for (size_t i = 0; i < chart::ColLabels.size(); ++i) {
        QLabel *label = window.col[i];
        if (!label)
            continue;
        const chart::ColLabel &row = chart::ColLabels[i];
        label->setFont(labelFont(window.font(), row.style, percent));
        const QSize text = textBox(i);
        const QPoint at = chartzoom::point(row.left, row.top, percent);
        const int designed = chartzoom::toPixels(row.width, percent);
        if (row.width == 0)
            label->setGeometry(QRect(at, text));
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
