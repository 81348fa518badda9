#pragma once

#include "elementchart.h"

#include <QObject>

#include <optional>

namespace velmora {

// The zoom of the chart. By default it fits: the largest zoom at which the whole chart fits the
// space the scroll bars leave, never below 100%, so that a window at its design size shows the
// design and a maximised one the chart as large as it fits, at the top left. Ctrl+Plus (or
// Ctrl+=) and Ctrl+Minus step through 50% to 400%, Ctrl+0 fits again, Ctrl with the wheel zooms;
// the choice is kept in the preferences. The wheel alone moves the chart by its scroll bars (with
// Shift, across), whose values stay in twips of the design at any zoom and whose ranges cover only
// the part of the chart that does not fit.
class ChartZoomer final : public QObject
{
    Q_OBJECT

public:
    // The chart is built at 100%; the chosen zoom is applied at its first resize.
    explicit ChartZoomer(ElementChart &elementChart);
    Q_DISABLE_COPY_MOVE(ChartZoomer)

    // The zoom the chart is drawn at, in per cent.
    int percent() const;
    // The user's choice: a percentage, or std::nullopt for "fit".
    std::optional<int> chosen() const;
    // Zooms to the percentage, or to fit for std::nullopt, and keeps the choice.
    void choose(std::optional<int> percent);
    void zoomIn();
    void zoomOut();
    // The commands with their keys, which belong to the chart.
    ElementChart::ZoomActions actions() const;
    // Draws the chart at the zoom that the choice gives for the space shown now, and sets the
    // scroll bars' ranges for it: the chart calls it whenever its scroll bars have moved.
    void refit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Draws the chart at the zoom, keeping the focused button where it is on the screen (or the
    // view's centre, while the focus is elsewhere or out of view) as far as the ranges allow.
    void apply(int percent);
    void setRanges();
    // Turns wheel movement into whole notches, keeping the remainder of a fine-grained wheel.
    int notches(int delta);

    ElementChart &m_chart;
    const ElementChart::ZoomActions m_actions;
    std::optional<int> m_chosen;
    int m_percent = 100;
    int m_wheelRemainder = 0;
};

} // namespace velmora
