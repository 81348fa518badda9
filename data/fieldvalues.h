#pragma once

#include "temperature.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// An element field's stored value in the temperature unit the user chose. The data keeps
// temperatures in kelvin; every window, graph and export that shows one converts it here, so that
// all of them show the same digits. Other fields pass through unchanged.
namespace velmora::elements {

// The boiling and the melting point.
bool isTemperature(int key);

// The unit written beside field key's values ("°C" for a temperature in Celsius, "kg/m3" for the
// density); empty for a field without one.
QString unitText(int key, temperature::Unit unit);

// As above, in the language in use: what windows write beside a value (the export keeps unitText).
QString shownUnitText(int key, temperature::Unit unit);

// The stored text as shown in the unit: a temperature converted exactly to its stored decimals
// (temperature::display), or, for a number the exact conversion does not take (an exponent, too
// many digits), converted in double precision and written with seven significant digits; with
// the locale's decimal mark either way. Any other field's text, and a text that is no number (an
// unknown "-------" included), comes back unchanged.
QString shownIn(int key, const QString &stored, temperature::Unit unit, const QLocale &locale = QLocale());

// The stored value as a number in the unit; std::nullopt for a text that is no number.
std::optional<double> valueIn(int key, QStringView stored, temperature::Unit unit);

} // namespace velmora::elements
