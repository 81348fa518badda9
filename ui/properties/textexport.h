#pragma once

#include "temperature.h"

#include <QString>

// The export of an element's values: a profile file in the user's documents folder named after
// the element, "<name>.txt", with one section whose name is empty.
namespace velmora::textexport {

// The export file's name for the element name shown. The name comes from the element data, so it
// is made a plain file name of the documents folder: each path separator ("/" or "\") and control
// character becomes "_", a name starting with "." (".." included) gets a leading "_", and an empty
// name becomes "_". Every other name is used as it is ("Iron" gives "Iron.txt", "-------" gives
// "-------.txt").
QString fileName(const QString &elementName);

// The full path of that file in the documents folder.
QString filePath(const QString &elementName);

// A boiling or melting point as the export writes it, from its stored kelvin text. A value without
// a unit has always meant kelvin in these files: a kelvin value stays as it is stored ("1811.15"),
// and one in another unit carries its unit, so that it is never read as kelvin ("1538 °C",
// "2800.4 °F"). Numbers are written with "." whatever the language; a text that is no number
// ("-------") is written as it is, without a unit.
QString temperatureValue(const QString &storedKelvin, temperature::Unit unit);

} // namespace velmora::textexport
