#pragma once

#include "elements.h"
#include "trendcolouring.h"
#include "trends.h"

#include <array>

class QLabel;

namespace velmora {

namespace legendparts {
class Swatch;
class ValueSlider;
} // namespace legendparts

// The year, set by a slider and a spin box, how many elements were known in it, and what a
// known and a faded element look like.
class YearLegend final : public LegendContent
{
    Q_OBJECT

public:
    explicit YearLegend(QWidget *frame);
    Q_DISABLE_COPY_MOVE(YearLegend)

    legendparts::ValueSlider *const year;
    QLabel *const count;
    legendparts::Swatch *const known;
    QLabel *const knownName;
    legendparts::Swatch *const later;
    QLabel *const laterName;

    void place(int percent) override;
    QSize frameSize(int percent) const override;
    void retranslate() override;
    QList<QWidget *> controls() const override;

private:
    QSize m_size;
};

// The chart as it stood in a year: the elements known then in their category colours; those
// discovered later faded towards the table's background, their captions in the grey nearest the
// face that still reads on it; those known since antiquity always known. An element whose year
// cannot be read is grey with "?". The tooltip and the description say when: "discovered 1774",
// "known since antiquity", "discovered 1898, after 1869", "year of discovery unknown". The years run
// from trends::YearMinimum to the latest year in the data.
class YearColouring final : public TrendColouring
{
    Q_OBJECT

public:
    // At the stored year, held within the years shown.
    explicit YearColouring(QWidget &frame);
    ~YearColouring() override;
    Q_DISABLE_COPY_MOVE(YearColouring)

    int year() const;
    int latestYear() const;
    // Sets the year (held within the range), keeps it for the next start and repaints.
    void setYear(int year);
    // Known in the year: false for a later one, std::nullopt for an unknown year.
    std::optional<bool> known(int n) const;
    int knownCount() const;

    void refresh() override;
    ButtonLook element(int n) const override;
    LegendContent &legend() override;

private:
    void chosen(double year);

    const int m_latest;
    int m_year;
    QPointer<YearLegend> m_legend;
    RestingPreference *const m_stored;
    std::array<std::optional<bool>, elements::Count> m_known{};
    int m_knownCount = 0;
    std::array<ButtonLook, elements::Count> m_looks;
};

} // namespace velmora
