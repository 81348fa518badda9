#pragma once

#include "graphplot.h"
#include "graphview.h"
#include "picturefile.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;

namespace velmora {

// The graph window: one numeric property of all 112 elements against atomic number, as a line
// or a bar graph, with the element under the pointer (or the keyboard's marker) read out in the
// caption, which is the window's own again once the pointer leaves the plot. It opens modal,
// maximised, with nothing chosen and no graph; only the graph type ("Line" or "Bar") outlives it,
// in the preferences. The geometry lives in `plot`; the window's surface `view` paints it, and the
// window places its labels.
class frmgraph final : public QDialog
{
    Q_OBJECT

public:
    explicit frmgraph(QWidget *parent = nullptr);
    ~frmgraph() override;
    Q_DISABLE_COPY_MOVE(frmgraph)

    // Sets the field key and the plot maximum for the field chosen in `cmby`.
    void FindMaxY();
    void LineGraph();
    void BarGraph();

    const graph::GraphPlot &plot() const { return m_plot; }
    GraphView *view() const { return m_view; }

    QComboBox *const cmby;
    QLabel *const lblMsg;
    QLabel *const lblx;
    QLabel *const lbly;

    // The hidden top-level menu whose items make the right-click pop-up.
    QMenu *const mnuhideun;
    QAction *mnuhide = nullptr;
    QAction *mnunhide = nullptr;
    QAction *mnuClear = nullptr;
    QMenu *mnuGraphType = nullptr;
    QAction *mnuLineGraph = nullptr;
    QAction *mnuBarGraph = nullptr;
    // The graph as shown, with its scales and captions, out of the program; offered while a
    // graph is drawn.
    QAction *mnuCopyPicture = nullptr;
    QAction *mnuSavePicture = nullptr;
    QAction *mnuPrint = nullptr;

    // The graph as shown, scales and axis captions included, without the controls, the keyboard's
    // marker and the focus frame: what the three commands above take out.
    picture::Picture picture() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildMenu();
    void Form_Load();
    // The outer size in twips, frame and title bar included.
    int outerWidth() const;
    int outerHeight() const;
    void measureText();
    void syncLabels();
    void showPopup(const QPoint &clientPixels);
    void popupAtFocus();

    void cmby_Click();
    void mnuhide_Click();
    void mnunhide_Click();
    void mnuClear_Click();
    void mnuLineGraph_Click();
    void mnuBarGraph_Click();
    void mnuCopyPicture_Click();
    void mnuSavePicture_Click();
    void mnuPrint_Click();
    // The y axis's caption for the field chosen, in the temperature unit drawn.
    QString axisCaption() const;
    void temperatureUnitChanged(temperature::Unit unit);
    void showReadout(const QString &text);
    void paintPicture(QPainter &p) const;

    graph::GraphPlot m_plot;
    GraphView *const m_view;
};

} // namespace velmora
