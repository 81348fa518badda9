#pragma once

#include "charttable.h"
#include "elements.h"
#include "labelmetrics.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QScrollBar;
class QTimer;

namespace velmora {

class CategoryLegend;
class ChartColouring;
class ChartKeyboard;
class ChartZoomer;
class ColourButton;

// The periodic chart: the element and placeholder buttons, the labels, the arrows, the legend and
// the title in the table `f`, which its two scroll bars pan, drawn at a zoom that by default fits
// the space the scroll bars leave. It works from the keyboard, tells screen readers what each
// control is, and takes its colours from a colouring (by default the category colours). The
// window that holds it reacts to its clicks and calls its operations.
class ElementChart final : public QWidget
{
    Q_OBJECT

    // First of the members: the measuring runs while the others are built.
    LabelMetrics m_labelMetrics;

public:
    explicit ElementChart(QWidget *parent = nullptr);
    ~ElementChart() override;
    Q_DISABLE_COPY_MOVE(ElementChart)

    // The chart's controls, by their names in the design.
    QWidget *const f;
    QScrollBar *const hs;
    QScrollBar *const vs;
    std::array<ColourButton *, elements::Count> el{};
    ColourButton *const cmdlanth;
    ColourButton *const cmdact;
    std::array<QLabel *, chart::ColLabels.size()> col{};
    QWidget *const Frame2;
    QLabel *Label17 = nullptr; // "Metals"
    QLabel *Label18 = nullptr; // "Non-Metals"
    QLabel *Label1 = nullptr;  // "Metalloids"
    QLabel *Label19 = nullptr; // "Rare Gases"
    QWidget *const Image1;
    // Ends the placeholders' highlight: stopped until the first placeholder click, then it ticks
    // every 5000 ms for the rest of the run.
    QTimer *const Timer1;

    // Each element's name from the working copy becomes its button's tooltip and, with its number,
    // what a screen reader calls it; a name that cannot be read gives no tooltip and the number
    // alone.
    void LoadElementTooltips();

    // The colouring the chart shows, which it owns; nullptr returns to the category colours. The
    // new colouring is painted at once, its legend in place of the one before, its controls next
    // in the Tab order after the buttons.
    void setColouring(std::unique_ptr<ChartColouring> colouring);
    ChartColouring &colouring() const;
    // Asks the colouring anew and paints what it gives: the buttons and their marks, the table and
    // its labels, the legend (placed anew for what it now holds), the buttons' tooltips and
    // descriptions.
    void repaintColours();

    // The zoom the chart is drawn at, in per cent.
    int zoom() const;
    // The user's choice: a percentage, or std::nullopt for "fit".
    std::optional<int> chosenZoom() const;
    // Zooms to the percentage (50 to 400), or to fit for std::nullopt, and keeps the choice in the
    // preferences. The button with the focus stays where it is on the screen, or else the point
    // at the centre of the view, as far as the chart can stay in view.
    void chooseZoom(std::optional<int> percent);
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    // The zoom's commands with their keys, Ctrl+Plus (and Ctrl+=), Ctrl+Minus and Ctrl+0, which
    // work wherever the focus is in the chart's window; a menu that offers them shows these.
    struct ZoomActions {
        QAction *in;
        QAction *out;
        QAction *fit;
    };
    ZoomActions zoomActions() const;

    // Where the scroll bars go for the holding window's outer size (frame, caption and menu bar
    // included), in pixels; the chart then fits itself anew into the space they leave.
    void applyResizeRule(QSize outer);

    // The part of the chart that the scroll bars leave free, from its top left corner.
    QSize shownSize() const;

protected:
    // A change of language: the captions and the names a screen reader says anew; the element
    // names come with LoadElementTooltips().
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    // A click on element n's button, or Enter or Space on it.
    void elementClicked(int n);

private:
    void buildLabels();
    // The captions of the two row buttons.
    void nameRows();
    void applyTooltip(int n);
    void cmdlanth_Click();
    void cmdact_Click();
    void Timer1_Timer();
    void hs_Change(int value);
    void vs_Change(int value);

    CategoryLegend *const m_categoryLegend;
    std::unique_ptr<ChartColouring> m_colouring;
    ChartZoomer *m_zoom = nullptr;
    ChartKeyboard *m_keyboard = nullptr;
    // The elements' names and the colouring's tooltip lines, which make the tooltips together.
    std::array<QString, elements::Count> m_names;
    std::array<QString, elements::Count> m_notes;
};

} // namespace velmora
