#include "chartzoomer.h"

#include "chartlayout.h"
#include "charttable.h"
#include "chartzoom.h"
#include "elementchart.h"
#include "labelmetrics.h"
#include "preferences.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

namespace {

QAction *command(ElementChart &elementChart, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(&elementChart);
    action->setShortcuts(keys);
    elementChart.addAction(action);
    return action;
}

} // namespace

ChartZoomer::ChartZoomer(ElementChart &elementChart)
    : QObject(&elementChart)
    , m_chart(elementChart)
    , m_actions{command(elementChart, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
                command(elementChart, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
                command(elementChart, {QKeySequence(Qt::CTRL | Qt::Key_0)})}
    , m_chosen(prefs::chartZoom())
{
    connect(m_actions.in, &QAction::triggered, this, &ChartZoomer::zoomIn);
    connect(m_actions.out, &QAction::triggered, this, &ChartZoomer::zoomOut);
    connect(m_actions.fit, &QAction::triggered, this, [this] { choose(std::nullopt); });
    // The chart's controls leave the wheel to their parents; the scroll bars keep it.
    elementChart.installEventFilter(this);
}

ElementChart::ZoomActions ChartZoomer::actions() const { return m_actions; }

int ChartZoomer::percent() const { return m_percent; }

std::optional<int> ChartZoomer::chosen() const { return m_chosen; }

void ChartZoomer::choose(std::optional<int> percent)
{
    m_chosen = percent;
    prefs::saveChartZoom(percent);
    refit();
}

void ChartZoomer::zoomIn() { choose(chartzoom::stepIn(m_percent)); }

void ChartZoomer::zoomOut() { choose(chartzoom::stepOut(m_percent)); }

void ChartZoomer::refit()
{
    const int percent = m_chosen.value_or(chartzoom::fit(m_chart.shownSize()));
    if (percent != m_percent)
        apply(percent);
    else
        setRanges();
}

void ChartZoomer::apply(int percent)
{
    const QSize shown = m_chart.shownSize();
    QPoint screen(shown.width() / 2, shown.height() / 2);
    if (const QWidget *focused = m_chart.window()->focusWidget(); focused && focused->parentWidget() == m_chart.f) {
        const QPoint centre = focused->geometry().center() + m_chart.f->pos();
        if (QRect(QPoint(), shown).contains(centre))
            screen = centre;
    }
    const QPoint inTable = screen - m_chart.f->pos();
    const double x = chartzoom::toTwips(inTable.x(), m_percent);
    const double y = chartzoom::toTwips(inTable.y(), m_percent);

    m_percent = percent;
    chartlayout::placeControls(m_chart, percent);
    // The labels' fonts at the zoom are set first, then measured.
    chartlayout::placeLabels(m_chart, percent, [this](size_t i) {
        const QLabel *label = m_chart.col[i];
        return textBox(QFontMetrics(label->font(), label), label->text());
    });
    setRanges();
    m_chart.hs->setValue(chartzoom::valueKeeping(x, screen.x(), percent));
    m_chart.vs->setValue(chartzoom::valueKeeping(y, screen.y(), percent));
}

void ChartZoomer::setRanges()
{
    const QSize shown = m_chart.shownSize();
    m_chart.hs->setMaximum(chartzoom::scrollRange(chart::TableWidth, shown.width(), m_percent));
    m_chart.vs->setMaximum(chartzoom::scrollRange(chart::TableHeight, shown.height(), m_percent));
    for (QScrollBar *bar : {m_chart.hs, m_chart.vs})
        bar->setEnabled(bar->maximum() > 0);
}

int ChartZoomer::notches(int delta)
{
    m_wheelRemainder += delta;
    const int whole = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder -= whole * QWheelEvent::DefaultDeltasPerStep;
    return whole;
}

bool ChartZoomer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint delta = wheel->angleDelta();
    if (wheel->modifiers() & Qt::ControlModifier) {
        for (int n = notches(delta.y()); n != 0; n += n > 0 ? -1 : 1)
            n > 0 ? zoomIn() : zoomOut();
        return true;
    }
    const bool across = (wheel->modifiers() & Qt::ShiftModifier) || qAbs(delta.x()) > qAbs(delta.y());
    QScrollBar *bar = across ? m_chart.hs : m_chart.vs;
    const int n = notches(across && delta.x() != 0 ? delta.x() : delta.y());
    if (n != 0)
        bar->setValue(bar->value() - n * QApplication::wheelScrollLines() * bar->singleStep());
    return true;
}

} // namespace velmora
