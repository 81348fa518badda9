#pragma once

#include "temperature.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The element data as a CSV table for spreadsheets: every element by every field, from the working
// copy "zarth.per".
//
// The file is UTF-8 with a byte order mark (without it the common spreadsheets read the degree
// sign and the discoverers' accented names as Latin-1), lines end in CR LF, cells are separated by
// commas. One header row names the fields with their units ("Boiling Point (°C)"); then one row
// per element, 1 to elements::Count, starting with its atomic number. A value the data does not
// hold is an empty cell. Numbers are written with "." whatever the user's language, temperatures
// in the unit asked for, exactly to their stored decimals. The file never depends on the language:
// the field names are the data's own English ones.
namespace velmora::dataexport {

// A cell as CSV writes it. A text that a spreadsheet would take for a formula (its first non-blank
// character "=", "+", "-", "@", a tab or a CR) is made a text with a leading "'", unless the whole
// cell is a number ("-252.88", "+5", "1E-05": numbers::parse), which stays a number. A cell
// holding a comma, a quote, a line break or blanks at either end is put in double quotes, each
// quote inside doubled.
QString cell(const QString &text);

// The header row's names: "Atomic Number", then the thirteen fields with their units.
QStringList header(temperature::Unit unit);

// The whole file.
QByteArray table(temperature::Unit unit);

// Writes the table to path, whole or not at all (atomicfile): 0, or the errno value of the failure.
// A file that was there stays as it was unless the write succeeds.
int save(const QString &path, temperature::Unit unit);

} // namespace velmora::dataexport
