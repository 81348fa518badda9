#include "propertycolouring.h"

#include "colours.h"
#include "elementtext.h"
#include "fieldunits.h"
#include "legendparts.h"
#include "temperatureunit.h"
#include "trends.h"

#include <QLabel>
#include <QLocale>

#include <cmath>

namespace velmora {
namespace {

using legendparts::px;

// A value that no element has, worked out for the scale: three significant digits are enough to
// read a colour by.
QString significant(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (value == 0 || !std::isfinite(value))
        return locale.toString(0);
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 2 - exponent);
    const double step = std::pow(10.0, exponent - 2);
    const double rounded = decimals > 0 ? value : std::round(value / step) * step;
    return locale.toString(rounded, 'f', decimals);
}

QString fieldName(int field)
{
    // In the language in use, as the View menu names it.
    const QString name = elementtext::fieldName(field).trimmed();
    return name.isEmpty() ? PropertyColouring::tr("Field %1").arg(QLocale().toString(field)) : name;
}

} // namespace

PropertyLegend::PropertyLegend(QWidget *frame)
    : LegendContent(frame)
    , title(legendparts::label(QString(), this))
    , ramp(new legendparts::ColourRamp(this))
    , lowest(legendparts::label(QString(), this))
    , middle(legendparts::label(QString(), this))
    , highest(legendparts::label(QString(), this))
    , unknown(new legendparts::Swatch(this))
    , unknownName(legendparts::label(QString(), this))
{
    unknown->setColours(fromBgr(colourscale::UnknownColour));
    unknown->setLetter(QStringLiteral("?"));
    middle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    highest->setAlignment(Qt::AlignRight | Qt::AlignTop);
    retranslate();
}

// The title and the values are the colouring's: it sets them anew at every refresh.
void PropertyLegend::retranslate()
{
    unknownName->setText(tr("unknown"));
    ramp->setAccessibleName(tr("Colour scale"));
}

void PropertyLegend::place(int percent)
{
    const QFontMetrics metrics = fontMetrics();
    const int pad = px(120, percent);
    const int gap = px(240, percent);
    int y = qMax(px(240, percent), metrics.height() + px(30, percent));

    const QSize titleSize = legendparts::textSize(title);
    title->setGeometry(QRect(QPoint(pad, y), titleSize));
    y += titleSize.height() + px(60, percent);

    const QSize low = legendparts::textSize(lowest);
    const QSize mid = legendparts::textSize(middle);
    const QSize high = legendparts::textSize(highest);
    const int rampHeight = qMax(px(255, percent), metrics.height());
    // Wide enough that the three values under it never touch.
    const int rampWidth = qMax(px(3600, percent), 2 * qMax(low.width(), high.width()) + mid.width() + 2 * gap);
    ramp->setGeometry(pad, y, rampWidth, rampHeight);
    const int swatchWidth = qMax(rampHeight, metrics.horizontalAdvance(QStringLiteral("?")) + px(120, percent));
    unknown->setGeometry(pad + rampWidth + gap, y, swatchWidth, rampHeight);
    const QSize unknownSize = legendparts::textSize(unknownName);
    unknownName->setGeometry(QRect(QPoint(unknown->geometry().right() + 1 + px(90, percent),
                                          y + (rampHeight - unknownSize.height()) / 2),
                                   unknownSize));
    y += rampHeight + px(30, percent);

    const int valuesHeight = qMax(qMax(low.height(), mid.height()), high.height());
    lowest->setGeometry(pad, y, low.width(), valuesHeight);
    middle->setGeometry(pad + (rampWidth - mid.width()) / 2, y, mid.width(), valuesHeight);
    highest->setGeometry(pad + rampWidth - high.width(), y, high.width(), valuesHeight);
    y += valuesHeight;

    const int right = qMax(title->geometry().right(), unknownName->geometry().right()) + 1;
    m_size = QSize(right + pad, y + px(120, percent));
}

QSize PropertyLegend::frameSize(int) const { return m_size; }

PropertyColouring::PropertyColouring(QWidget &frame, int field)
    : TrendColouring(frame)
    , m_field(field)
    , m_legend(new PropertyLegend(&frame))
{
    if (trends::isTemperatureField(field))
        connect(&TemperatureUnit::instance(), &TemperatureUnit::changed, this, &ChartColouring::changed);
}

PropertyColouring::~PropertyColouring() { delete m_legend; }

int PropertyColouring::field() const { return m_field; }

std::optional<colourscale::Scale> PropertyColouring::scale() const { return m_scale; }

QString PropertyColouring::shown(const QString &stored, bool withUnit) const
{
    if (trends::isTemperatureField(m_field)) {
        const QString value = temperature::display(stored, m_unit);
        return withUnit ? tr("%1 %2", "a value and its unit").arg(value, temperature::symbol(m_unit)) : value;
    }
    const QString unit = elements::shownUnitText(m_field);
    const QString value = shownNumber(stored);
    return withUnit && !unit.isEmpty() ? tr("%1 %2", "a value and its unit").arg(value, unit) : value;
}

void PropertyColouring::refresh()
{
    readPaper();
    m_unit = TemperatureUnit::instance().unit();
    const QString name = fieldName(m_field);
    std::array<trends::Entry, elements::Count> entries;
    std::array<std::optional<double>, elements::Count> values;
    for (int n = 1; n <= elements::Count; ++n) {
        entries[size_t(n - 1)] = trends::read(n, m_field);
        values[size_t(n - 1)] = entries[size_t(n - 1)].number;
    }
    m_scale = colourscale::scaleOf(values);

    QString lowestText;
    QString highestText;
    for (size_t i = 0; i < entries.size(); ++i) {
        ButtonLook &look = m_looks[i];
        const trends::Entry &entry = entries[i];
        if (!entry.number || !m_scale) {
            look = {fromBgr(colourscale::UnknownColour), QColor(), tr("%1 unknown", "a field's name").arg(name),
                    QString(), QStringLiteral("?")};
            look.description = look.tooltip;
            continue;
        }
        if (*entry.number == m_scale->lowest && lowestText.isEmpty())
            lowestText = entry.text;
        if (*entry.number == m_scale->highest && highestText.isEmpty())
            highestText = entry.text;
        const quint32 face = colourscale::viridis(colourscale::position(*m_scale, *entry.number));
        const QString said = tr("%1 %2", "a field's name and its value").arg(name, shown(entry.text, true));
        look = {fromBgr(face), QColor(), said, said, QString()};
    }

    QString unit = elements::shownUnitText(m_field);
    if (trends::isTemperatureField(m_field))
        unit = temperature::symbol(m_unit);
    QString caption = unit.isEmpty() ? name : tr("%1 (%2)", "a field's name and its unit").arg(name, unit);
    if (m_scale && m_scale->logarithmic)
        caption = tr("%1, log scale", "the title of a logarithmic colour scale").arg(caption);
    if (!m_scale)
        caption = tr("%1: no value known", "a field's name").arg(name);
    m_legend->title->setText(caption);
    m_legend->lowest->setText(m_scale ? shown(lowestText, false) : QString());
    m_legend->highest->setText(m_scale ? shown(highestText, false) : QString());
    QString half;
    if (m_scale) {
        double value = colourscale::valueAt(*m_scale, 0.5);
        if (trends::isTemperatureField(m_field))
            value = temperature::fromKelvin(value, m_unit);
        half = significant(value);
    }
    m_legend->middle->setText(half);
    m_legend->ramp->setVisible(m_scale.has_value());
    const QString rampSaid = m_scale ? tr("from %1 to %2", "the ends of a colour scale")
                                           .arg(m_legend->lowest->text(), m_legend->highest->text())
                                     : QString();
    m_legend->ramp->setAccessibleDescription(rampSaid);
}

ButtonLook PropertyColouring::element(int n) const { return m_looks[size_t(n - 1)]; }

LegendContent &PropertyColouring::legend() { return *m_legend; }

} // namespace velmora
