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

// The temperature, set by a slider and a spin box in the unit chosen, and the four faces: solid,
// liquid, gas and unknown, each with its letter.
class StateLegend final : public LegendContent
{
    Q_OBJECT

public:
    explicit StateLegend(QWidget *frame);
    Q_DISABLE_COPY_MOVE(StateLegend)

    legendparts::ValueSlider *const temperature;
    // By trends::State: Unknown, Solid, Liquid, Gas.
    std::array<legendparts::Swatch *, 4> swatches{};
    std::array<QLabel *, 4> names{};

    void place(int percent) override;
    QSize frameSize(int percent) const override;
    void retranslate() override;
    QList<QWidget *> controls() const override;

private:
    QSize m_size;
};

// The chart coloured by the state of matter at a temperature (trends::stateAt): solid, liquid or
// gas in three colours told apart by colour-blind readers and in grey, with "s", "l" or "g" in
// the button's corner, and "?" on grey where the points it needs are not stored. The tooltip and
// the description say it: "liquid at 300 K", "state at 300 K unknown". The temperature is kept in
// kelvin; the slider and the texts follow the unit chosen.
class StateColouring final : public TrendColouring
{
    Q_OBJECT

public:
    // At the stored temperature.
    explicit StateColouring(QWidget &frame);
    ~StateColouring() override;
    Q_DISABLE_COPY_MOVE(StateColouring)

    double kelvin() const;
    // Sets the temperature (held within trends::TemperatureMinimum to TemperatureMaximum), keeps
    // it for the next start and repaints, as the slider does.
    void setKelvin(double kelvin);
    trends::State state(int n) const;

    void refresh() override;
    ButtonLook element(int n) const override;
    LegendContent &legend() override;

    // The name of a state ("solid") and its letter ("s").
    static QString name(trends::State state);
    static QString letter(trends::State state);

private:
    void showUnit();
    void chosen(double shownValue);

    double m_kelvin;
    QPointer<StateLegend> m_legend;
    RestingPreference *const m_stored;
    std::array<trends::State, elements::Count> m_states{};
    std::array<ButtonLook, elements::Count> m_looks;
};

} // namespace velmora
