#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QScrollBar;
class QWidget;

namespace velmora {

class ElementChart;

// Keyboard use of the chart. The arrow keys move the focus between the buttons by their place in
// the chart (the two placeholders included): Left and Right along the row, Up and Down to the
// same column of the nearest row that has one there, else to the nearest button of the next row.
// Home and End go to the first and the last element, Enter and Return press like Space. Tab runs
// through the buttons row by row, and the table scrolls to keep the focused button in view, at
// any zoom; a key that leads to the button already focused brings it back into view.
class ChartKeyboard final : public QObject
{
    Q_OBJECT

public:
    explicit ChartKeyboard(ElementChart &elementChart);
    Q_DISABLE_COPY_MOVE(ChartKeyboard)

    // The controls of a legend (a slider, a spin box) come after the last button in the Tab order,
    // in the order given, and the table scrolls to show each as it takes the focus. Their keys
    // stay their own.
    void adopt(const QList<QWidget *> &controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Place {
        QAbstractButton *button;
        int row;
        int column;
    };
    // The button `key` leads to from `from`, or nullptr where it leads nowhere (the edge of the
    // chart, or a key that does not move).
    QAbstractButton *target(const QAbstractButton *from, int key) const;
    const Place *placeOf(const QAbstractButton *button) const;
    QAbstractButton *alongRow(const Place &from, int step) const;
    QAbstractButton *acrossRows(const Place &from, int step) const;
    void scrollIntoView(const QWidget *control) const;

    QList<Place> m_places; // in reading order
    QAbstractButton *m_first;
    QAbstractButton *m_last;
    const ElementChart &m_chart;
};

} // namespace velmora
