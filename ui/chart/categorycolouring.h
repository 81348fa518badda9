#pragma once

#include "categorycolours.h"
#include "chartcolouring.h"
#include "charttable.h"

#include <array>
#include <optional>

class QLabel;

namespace velmora {

// The category codes the coloured controls carry as their tag text, "0" to "4": 0 the table's
// background, 1 metals, 2 non-metals, 3 metalloids, 4 rare gases.
void setCategoryTag(QWidget *control, int code);
// The code a control carries, or std::nullopt for none (no tag, or a text that is no code).
std::optional<int> categoryTag(const QWidget *control);
// The category's name, as the legend shows it; empty for the background and unknown codes.
QString categoryName(int code);

// The design's legend: a label per category, "Metals", "Metalloids", "Non-Metals" and "Rare
// Gases", each in its category's colour.
class CategoryLegend final : public LegendContent
{
    Q_OBJECT

public:
    explicit CategoryLegend(QWidget *frame);
    Q_DISABLE_COPY_MOVE(CategoryLegend)

    // The label of category code 1 to 4; nullptr for any other code.
    QLabel *label(int category) const;

    void place(int percent) override;
    void retranslate() override;

private:
    std::array<QLabel *, chart::LegendLabels.size()> m_labels{};
};

// The chart coloured by category: each element in the stored colour of its category, the table in
// the stored background (the colours of the colour editor). A stored value that is no colour
// leaves what it would colour as it is, in the design colour before the first refresh.
class CategoryColouring final : public ChartColouring
{
    Q_OBJECT

public:
    explicit CategoryColouring(CategoryLegend &legend, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(CategoryColouring)

    void refresh() override;
    std::optional<QColor> paper() const override;
    ButtonLook element(int n) const override;
    ButtonLook placeholder() const override;
    LegendContent &legend() override;

private:
    CategoryLegend &m_legend;
    std::array<std::optional<QColor>, categorycolours::Count> m_colours;
    bool m_refreshed = false;
};

} // namespace velmora
