#pragma once

#include "picturefile.h"

#include <QObject>

class QAction;
class QPainter;
class QWidget;

namespace velmora {

class ElementChart;

// The File menu's commands that take the chart out of the program: "Save Picture..." (the chart as
// it is shown, PNG or SVG by the file's extension) and "Export Data..." (every element by every
// field as a CSV table, temperatures in the unit chosen). Connects the two menu items when made.
class ChartExports final : public QObject
{
    Q_OBJECT

public:
    // owner: the window the dialogs and messages belong to.
    ChartExports(QWidget *owner, ElementChart &chart, QAction *savePicture, QAction *exportData);
    Q_DISABLE_COPY_MOVE(ChartExports)

    // The chart's picture: the whole table at the zoom it is shown at (also what is scrolled out
    // of view), with its colours, labels and legend as they are, but without the keyboard's focus
    // frame, which belongs to the screen and not to a report.
    picture::Picture picture() const;

    // The pixel ratio a saved picture is made at: the screen's and at least 2, but no more than
    // keeps a picture of a chart zoomed far in to about 16 million pixels, and never below the
    // screen's.
    qreal pictureRatio() const;

private:
    void savePicture();
    void exportData();
    void paintPicture(QPainter &p) const;

    QWidget *const m_owner;
    ElementChart &m_chart;
};

} // namespace velmora
