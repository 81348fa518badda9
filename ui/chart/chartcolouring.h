#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QWidget>

#include <optional>

namespace velmora {

// How one button of the chart shows.
struct ButtonLook {
    // Its face. std::nullopt leaves the button as it is: what it was to show is no colour.
    std::optional<QColor> background;
    // Its caption. An invalid colour gives black or white, whichever reads better on the face.
    QColor caption;
    // A line under the element's name in its tooltip; empty adds none.
    QString tooltip;
    // What a screen reader says after the element's name and number, so that what the colour
    // shows is never colour alone.
    QString description;
    // A letter in the button's corner that says what the colour says; empty shows none.
    QString mark;
};

// What the legend frame shows inside its border. The chart gives it the frame's size and font at
// each zoom; the content places what it holds.
class LegendContent : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Places what the content holds at the zoom, in per cent, within the frame.
    virtual void place(int percent) = 0;

    // The frame's size at the zoom for what place() laid out: by default the design's legend
    // frame. A content that needs more room asks for it here; the chart grows the frame to the
    // right and down into the free part of the table below the rows of the lanthanides and
    // actinides.
    virtual QSize frameSize(int percent) const;

    // The controls that take the focus, in the order Tab reaches them after the chart's buttons;
    // none by default.
    virtual QList<QWidget *> controls() const;

    // Sets the texts anew in the language in use; the chart places them after it. Called on
    // every change of language, and by the chart before it places the legend, because the order
    // in which the widgets hear of the change is not defined.
    virtual void retranslate();

protected:
    void changeEvent(QEvent *event) override;
};

// What the chart's colours stand for. The chart asks it for every element's look, the placeholders'
// look, the background of the table and its labels, and what its legend frame shows; it never
// decides a colour itself. The category colours are one colouring; a trend of a property is
// another.
class ChartColouring : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Reads anew what the colours come from and brings the legend up to date. The chart calls it
    // before it asks for the looks below.
    virtual void refresh() = 0;

    // The background of the table, its labels and the window around it; std::nullopt leaves
    // them as they are.
    virtual std::optional<QColor> paper() const = 0;

    // Element n, 1 to elements::Count.
    virtual ButtonLook element(int n) const = 0;

    // The two placeholder buttons' face and caption; they keep the texts they have.
    virtual ButtonLook placeholder() const = 0;

    // What the legend frame shows, for as long as the colouring lives.
    virtual LegendContent &legend() = 0;

Q_SIGNALS:
    // The colours changed on the colouring's own account (a value chosen in its legend): the
    // chart paints them.
    void changed();
};

} // namespace velmora
