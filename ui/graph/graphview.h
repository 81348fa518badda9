#pragma once

#include "graphplot.h"

#include <QHash>
#include <QStaticText>
#include <QWidget>

#include <functional>

namespace velmora {

// The graph window's drawing surface. It covers the client area beneath the window's controls,
// paints the GraphPlot, and reads out the element nearest to the pointer. It takes the keyboard
// focus: Left and Right step a marker from element to element (Home and End go to the first and
// the last), each step read out like the pointer and given to screen readers as the surface's
// accessible description. Right clicks and the menu key pass on to the window.
class GraphView final : public QWidget
{
    Q_OBJECT

public:
    // `field` gives the name of the chosen field, as the readout writes it.
    GraphView(graph::GraphPlot &plot, std::function<QString()> field, QWidget *parent);
    Q_DISABLE_COPY_MOVE(GraphView)

    // The plot was drawn anew or cleared: the marker's description follows it, and the readout
    // of the graph before ends.
    void graphChanged();

    // Paints the graph as the surface shows it, but for the keyboard's marker and the focus frame:
    // the graph's picture. The painter may be on any device.
    void paintGraph(QPainter &p);

Q_SIGNALS:
    // The readout of the element under the pointer or the marker, or an empty text when there is
    // none to show: the pointer is off the plot, or the graph changed.
    void readout(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // What the keyboard does here, for a screen reader while no element is marked.
    static QString keyHint();
    void drawTicks(QPainter &p, const std::vector<graph::Tick> &ticks);
    void moveMarker(int n);
    void describeMarker();

    graph::GraphPlot &m_plot;
    std::function<QString()> m_field;
    QHash<QString, QStaticText> m_texts;
};

} // namespace velmora
