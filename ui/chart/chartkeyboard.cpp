#include "chartkeyboard.h"

#include "chartzoom.h"
#include "colourbutton.h"
#include "elementchart.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

// One cell of the chart in twips: the distance between neighbouring buttons.
constexpr QSize Pitch(600, 480);

} // namespace

ChartKeyboard::ChartKeyboard(ElementChart &elementChart)
    : QObject(&elementChart)
    , m_first(elementChart.el.front())
    , m_last(elementChart.el.back())
    , m_chart(elementChart)
{
    QList<QAbstractButton *> buttons(elementChart.el.begin(), elementChart.el.end());
    buttons << elementChart.cmdlanth << elementChart.cmdact;

    // The places follow from the buttons' positions: the distinct lefts are the columns, the
    // distinct tops the rows, so the lanthanide and actinide rows come right after period 7.
    QList<int> lefts;
    QList<int> tops;
    for (const QAbstractButton *b : buttons) {
        lefts << b->x();
        tops << b->y();
    }
    for (QList<int> *edges : {&lefts, &tops}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (QAbstractButton *b : buttons) {
        m_places.append({b, int(tops.indexOf(b->y())), int(lefts.indexOf(b->x()))});
        b->installEventFilter(this);
    }
    std::sort(m_places.begin(), m_places.end(), [](const Place &a, const Place &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (qsizetype i = 1; i < m_places.size(); ++i)
        QWidget::setTabOrder(m_places[i - 1].button, m_places[i].button);
}

void ChartKeyboard::adopt(const QList<QWidget *> &controls)
{
    QWidget *previous = m_places.back().button;
    for (QWidget *control : controls) {
        // The focus may go to a part of the control (a spin box's line).
        control->installEventFilter(this);
        for (QWidget *part : control->findChildren<QWidget *>())
            part->installEventFilter(this);
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

const ChartKeyboard::Place *ChartKeyboard::placeOf(const QAbstractButton *button) const
{
    for (const Place &p : m_places) {
        if (p.button == button)
            return &p;
    }
    return nullptr;
}

QAbstractButton *ChartKeyboard::alongRow(const Place &from, int step) const
{
    const Place *best = nullptr;
    for (const Place &p : m_places) {
        const int distance = (p.column - from.column) * step;
        if (p.row == from.row && distance > 0 && (!best || distance < (best->column - from.column) * step))
            best = &p;
    }
    return best ? best->button : nullptr;
}

QAbstractButton *ChartKeyboard::acrossRows(const Place &from, int step) const
{
    // The same column first, however many rows lie between; else the nearest row in that
    // direction, at the closest column (the left one of two as close).
    const Place *sameColumn = nullptr;
    const Place *nearestRow = nullptr;
    for (const Place &p : m_places) {
        const int rows = (p.row - from.row) * step;
        if (rows <= 0)
            continue;
        if (p.column == from.column && (!sameColumn || rows < (sameColumn->row - from.row) * step))
            sameColumn = &p;
        if (!nearestRow) {
            nearestRow = &p;
            continue;
        }
        const int bestRows = (nearestRow->row - from.row) * step;
        const int offset = std::abs(p.column - from.column);
        const int bestOffset = std::abs(nearestRow->column - from.column);
        if (rows < bestRows || (rows == bestRows && (offset < bestOffset
                                                     || (offset == bestOffset && p.column < nearestRow->column))))
            nearestRow = &p;
    }
    const Place *to = sameColumn ? sameColumn : nearestRow;
    return to ? to->button : nullptr;
}

QAbstractButton *ChartKeyboard::target(const QAbstractButton *from, int key) const
{
    const Place *place = placeOf(from);
    if (!place)
        return nullptr;
    switch (key) {
    case Qt::Key_Left: return alongRow(*place, -1);
    case Qt::Key_Right: return alongRow(*place, 1);
    case Qt::Key_Up: return acrossRows(*place, -1);
    case Qt::Key_Down: return acrossRows(*place, 1);
    case Qt::Key_Home: return m_first;
    case Qt::Key_End: return m_last;
    default: return nullptr;
    }
}

bool ChartKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        scrollIntoView(static_cast<QWidget *>(watched));
        return false;
    }
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !placeOf(button))
        return false;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Ctrl or Alt belong to the menu and its shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // At the edge of the chart the focus stays where it is. Home on the first element (End on
        // the last) shows it again wherever the chart was scrolled.
        if (QAbstractButton *to = target(button, key->key())) {
            if (to == button)
                scrollIntoView(button);
            else
                to->setFocus(Qt::OtherFocusReason);
        }
        return true;
    default:
        return false;
    }
}

// Moves the table by its scroll bars, which keeps their values the one record of where it
// stands: the button and one cell around it come into the part of the window that the scroll bars
// leave free, and a position within two cells of the table's edge goes to the edge, where the
// headings are.
void ChartKeyboard::scrollIntoView(const QWidget *control) const
{
    const QSize shown = m_chart.shownSize();
    if (shown.isEmpty())
        return;
    // In twips of the design within the table, like the scroll bars' values.
    const QRect cell(control->mapTo(m_chart.f, QPoint()), control->size());
    const int percent = m_chart.zoom();
    const auto place = [percent](QScrollBar *bar, int start, int length, int shown, int margin) {
        const auto twips = [percent](int pixels) { return qRound(chartzoom::toTwips(pixels, percent)); };
        const int end = twips(start + length);
        const int first = twips(start) - margin;
        const int last = end + margin;
        const int visible = twips(shown);
        int value = bar->value();
        if (last > value + visible)
            value = last - visible;
        if (first < value)
            value = first;
        if (value < 2 * margin && end <= visible)
            value = 0;
        if (value != bar->value())
            bar->setValue(value);
    };
    place(m_chart.hs, cell.x(), cell.width(), shown.width(), Pitch.width());
    place(m_chart.vs, cell.y(), cell.height(), shown.height(), Pitch.height());
}

} // namespace velmora
