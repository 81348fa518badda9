#pragma once

#include <QObject>

#include <optional>

namespace velmora {

class frmmain;

// The zoom of the main window's chart. By default it fits: the largest zoom at which the whole
// chart fits the space the scroll bars leave, never below 100%, so that the window at its design
// size shows the design and a maximised one the chart as large as it fits, at the top left.
// Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step through 50% to 400%, Ctrl+0 fits again, Ctrl with the
// wheel zooms; the choice is kept in the preferences. The wheel alone moves the chart by its
// scroll bars (with Shift, across), whose values stay in twips of the design at any zoom.
class ChartZoomer final : public QObject
{
    Q_OBJECT

public:
    // The window is built at 100%; the chosen zoom is applied at its first resize.
    explicit ChartZoomer(frmmain &window);
    Q_DISABLE_COPY_MOVE(ChartZoomer)

    // The zoom the chart is drawn at, in per cent.
    int percent() const;
    // The user's choice: a percentage, or std::nullopt for "fit".
    std::optional<int> chosen() const;
    // Zooms to the percentage, or to fit for std::nullopt, and keeps the choice.
    void choose(std::optional<int> percent);
    void zoomIn();
    void zoomOut();
    // Draws the chart at the zoom that the choice gives for the window's size now: the window
    // calls it at every resize, after the scroll bars have taken their places.
    void refit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(int percent);
    // Turns wheel movement into whole notches, keeping the remainder of a fine-grained wheel.
    int notches(int delta);

    frmmain &m_window;
    std::optional<int> m_chosen;
    int m_percent = 100;
    int m_wheelRemainder = 0;
};

} // namespace velmora
