#pragma once

#include <QString>

// The Properties and Uses text of an element, from the description file "prop.per": ten lines per
// element, element 1 first, lines ending in CR LF (a lone CR or LF ends a line too).
namespace velmora {

inline constexpr int DescriptionLines = 10;

// Element n's ten lines joined into one text. Empty lines before the first non-empty one add
// nothing; every later line, empty or not, follows the text so far after a blank line ("\n\n"),
// so an empty line inside the block widens the gap. An element number below 1 takes the first
// block. A missing or unreadable file gives an empty text, and lines missing at the file's end
// add nothing.
QString elementDescription(const QString &path, int element);

} // namespace velmora
