#pragma once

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

} // namespace velmora::textexport
