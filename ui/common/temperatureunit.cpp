#include "temperatureunit.h"

#include "preferencenotice.h"
#include "preferences.h"

namespace velmora {

TemperatureUnit &TemperatureUnit::instance()
{
    static TemperatureUnit unit;
    return unit;
}

temperature::Unit TemperatureUnit::unit() const
{
    return temperature::fromCode(prefs::get(prefs::TemperatureUnit));
}

void TemperatureUnit::choose(temperature::Unit unit, QWidget *parent)
{
    if (unit == this->unit())
        return;
    savePreference(parent, prefs::TemperatureUnit, temperature::code(unit));
    emit changed(unit);
}

} // namespace velmora
