#include "fieldvalues.h"

#include "elements.h"
#include "fieldunits.h"
#include "numbers.h"

namespace velmora::elements {

bool isTemperature(int key) { return key == BoilingPoint || key == MeltingPoint; }

QString unitText(int key, temperature::Unit unit)
{
    return isTemperature(key) ? temperature::symbol(unit) : unitText(key);
}

QString shownUnitText(int key, temperature::Unit unit)
{
    return isTemperature(key) ? temperature::symbol(unit) : shownUnitText(key);
}

QString shownIn(int key, const QString &stored, temperature::Unit unit, const QLocale &locale)
{
    if (!isTemperature(key))
        return stored;
    if (temperature::convert(stored, unit))
        return temperature::display(stored, unit, locale);
    const std::optional<double> value = valueIn(key, stored, unit);
    if (!value)
        return stored;
    QString text = numbers::formatGeneral(*value);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, locale.negativeSign());
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

std::optional<double> valueIn(int key, QStringView stored, temperature::Unit unit)
{
    const std::optional<double> value = numbers::parse(stored);
    if (!value || !isTemperature(key))
        return value;
    if (const std::optional<temperature::Converted> exact = temperature::convert(stored, unit))
        return exact->value;
    return temperature::fromKelvin(*value, unit);
}

} // namespace velmora::elements
