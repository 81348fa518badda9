#include "categorycolouring.h"

#include "chartzoom.h"
#include "colours.h"
#include "elements.h"

#include <QEvent>
#include <QLabel>

namespace velmora {
namespace {

const char TagProperty[] = "tag";

} // namespace

void setCategoryTag(QWidget *control, int code) { control->setProperty(TagProperty, QString::number(code)); }

std::optional<int> categoryTag(const QWidget *control)
{
    bool ok = false;
    const int code = control->property(TagProperty).toString().toInt(&ok);
    if (!ok || code < 0 || code >= categorycolours::Count)
        return std::nullopt;
    return code;
}

QString categoryName(int code)
{
    for (const chart::LegendLabel &row : chart::LegendLabels) {
        if (row.category == code)
            return CategoryLegend::tr(row.caption);
    }
    return {};
}

CategoryLegend::CategoryLegend(QWidget *frame)
    : LegendContent(frame)
{
    for (size_t i = 0; i < m_labels.size(); ++i) {
        const chart::LegendLabel &row = chart::LegendLabels[i];
        auto *label = new QLabel(tr(row.caption), this);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setAlignment(Qt::AlignCenter);
        setCategoryTag(label, row.category);
        m_labels[i] = label;
    }
}

void CategoryLegend::retranslate()
{
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(tr(chart::LegendLabels[i].caption));
}

QLabel *CategoryLegend::label(int category) const
{
    for (size_t i = 0; i < m_labels.size(); ++i) {
        if (chart::LegendLabels[i].category == category)
            return m_labels[i];
    }
    return nullptr;
}

void CategoryLegend::place(int percent)
{
    for (size_t i = 0; i < m_labels.size(); ++i) {
        const chart::LegendLabel &row = chart::LegendLabels[i];
        m_labels[i]->setGeometry(
            chartzoom::rect(row.left, row.top, chart::LegendLabelWidth, chart::LegendLabelHeight, percent));
    }
}

CategoryColouring::CategoryColouring(CategoryLegend &legend, QObject *parent)
    : ChartColouring(parent)
    , m_legend(legend)
{
}

// Each code's colour is read once a refresh: the same for every control that carries the code.
void CategoryColouring::refresh()
{
    for (int code = 0; code < categorycolours::Count; ++code) {
        std::optional<quint32> value = categorycolours::stored(code);
        if (!value && !m_refreshed)
            value = categorycolours::defaultColour(code);
        m_colours[size_t(code)] = value ? std::optional<QColor>(fromBgr(*value)) : std::nullopt;
    }
    m_refreshed = true;
    for (QLabel *label : m_legend.findChildren<QLabel *>()) {
        const std::optional<int> code = categoryTag(label);
        if (!code || !m_colours[size_t(*code)])
            continue;
        const QColor colour = *m_colours[size_t(*code)];
        setBackground(label, colour);
        // The legend's captions, like the buttons' own, stay readable on the category's colour.
        setForeground(label, readableTextOn(colour));
    }
}

std::optional<QColor> CategoryColouring::paper() const { return m_colours[size_t(elements::Category::Background)]; }

ButtonLook CategoryColouring::element(int n) const
{
    const int code = int(elements::category(n));
    return {m_colours[size_t(code)], QColor(), QString(), categoryName(code), QString()};
}

ButtonLook CategoryColouring::placeholder() const
{
    return {m_colours[size_t(elements::Category::Metal)], QColor(), QString(), QString(), QString()};
}

LegendContent &CategoryColouring::legend() { return m_legend; }

} // namespace velmora
