#pragma once

#include <QWidget>

namespace velmora {

// A part of the chart that paints itself, at the chart's zoom.
class ZoomedPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomedPanel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ZoomedPanel)

    // The zoom in per cent, 100 by default; the panel is painted anew at a new one.
    void setZoom(int percent);
    int zoom() const;

private:
    int m_zoom = 100;
};

// The table `f`: a panel that draws the chart's arrow lines under its controls.
class ChartPanel final : public ZoomedPanel
{
    Q_OBJECT

public:
    using ZoomedPanel::ZoomedPanel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The legend frame: its own dark red face and white caption, which no category colour replaces,
// in the font it is given.
class LegendFrame final : public ZoomedPanel
{
    Q_OBJECT

public:
    using ZoomedPanel::ZoomedPanel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
