#pragma once

#include "colourscale.h"
#include "elements.h"
#include "trendcolouring.h"

#include <array>

class QLabel;

namespace velmora {

namespace legendparts {
class ColourRamp;
class Swatch;
} // namespace legendparts

// The scale of a field: its name with the unit, "log scale" where it is one, the viridis map with
// the smallest known value under its left end, the largest under its right end and the value
// halfway between them, and the grey of an unknown value.
class PropertyLegend final : public LegendContent
{
    Q_OBJECT

public:
    explicit PropertyLegend(QWidget *frame);
    Q_DISABLE_COPY_MOVE(PropertyLegend)

    QLabel *const title;
    legendparts::ColourRamp *const ramp;
    QLabel *const lowest;
    QLabel *const middle;
    QLabel *const highest;
    legendparts::Swatch *const unknown;
    QLabel *const unknownName;

    void place(int percent) override;
    QSize frameSize(int percent) const override;
    void retranslate() override;

private:
    QSize m_size;
};

// The chart coloured by one numeric field: each element in the viridis colour of its value, from
// the smallest known value (dark) to the largest (light), on a logarithmic scale where the known
// values span more than two decades; an element with no known value in neutral grey with a "?"
// in its corner. The tooltip and the description say the value with its unit ("Density 7870
// kg/m3", "Density unknown"); melting and boiling points in the unit the user chose.
class PropertyColouring final : public TrendColouring
{
    Q_OBJECT

public:
    // `field` is one of trends::NumericFields.
    PropertyColouring(QWidget &frame, int field);
    ~PropertyColouring() override;
    Q_DISABLE_COPY_MOVE(PropertyColouring)

    int field() const;
    // The scale of the last refresh; std::nullopt when no value was known.
    std::optional<colourscale::Scale> scale() const;

    void refresh() override;
    ButtonLook element(int n) const override;
    LegendContent &legend() override;

private:
    // The value as shown: for a temperature in the unit of the last refresh, with the unit.
    QString shown(const QString &stored, bool withUnit) const;

    const int m_field;
    // Read once a refresh: each read asks the preferences.
    temperature::Unit m_unit = temperature::Unit::Kelvin;
    QPointer<PropertyLegend> m_legend;
    std::optional<colourscale::Scale> m_scale;
    std::array<ButtonLook, elements::Count> m_looks;
};

} // namespace velmora
