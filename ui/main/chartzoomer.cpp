#include "chartzoomer.h"

#include "chartlayout.h"
#include "chartzoom.h"
#include "frmmain.h"
#include "labelmetrics.h"
#include "preferences.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

ChartZoomer::ChartZoomer(frmmain &window)
    : QObject(&window)
    , m_window(window)
    , m_chosen(prefs::chartZoom())
{
    const struct {
        QList<QKeySequence> keys;
        void (ChartZoomer::*handler)();
    } commands[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &ChartZoomer::zoomIn},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ChartZoomer::zoomOut},
    };
    for (const auto &[keys, handler] : commands) {
        auto *action = new QAction(&window);
        action->setShortcuts(keys);
        window.addAction(action);
        connect(action, &QAction::triggered, this, handler);
    }
    auto *fit = new QAction(&window);
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    window.addAction(fit);
    connect(fit, &QAction::triggered, this, [this] { choose(std::nullopt); });
    // The chart's controls leave the wheel to their parents; the scroll bars keep it.
    window.f->parentWidget()->installEventFilter(this);
}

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
    const QWidget *client = m_window.f->parentWidget();
    const QSize shown(qMin(client->width(), m_window.vs->x()), qMin(client->height(), m_window.hs->y()));
    const int percent = m_chosen.value_or(chartzoom::fit(shown));
    if (percent != m_percent)
        apply(percent);
}

void ChartZoomer::apply(int percent)
{
    m_percent = percent;
    chartlayout::placeControls(m_window, percent);
    // The labels' fonts at the zoom are set first, then measured.
    chartlayout::placeLabels(m_window, percent, [this](size_t i) {
        const QLabel *label = m_window.col[i];
        return textBox(QFontMetrics(label->font(), label), label->text());
    });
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
    QScrollBar *bar = across ? m_window.hs : m_window.vs;
    const int n = notches(across && delta.x() != 0 ? delta.x() : delta.y());
    if (n != 0)
        bar->setValue(bar->value() - n * QApplication::wheelScrollLines() * bar->singleStep());
    return true;
}

} // namespace velmora
