#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The five category colours (code 0 the table's background, 1 metals, 2 non-metals,
// 3 metalloids, 4 rare gases) as the preferences keep them: decimal text of 0x00BBGGRR.
namespace velmora::categorycolours {

inline constexpr int Count = 5;

// The colour of a code when nothing is stored; also the chart's design colour of that code.
quint32 defaultColour(int code);

// A colour text read as a whole number (blanks around it allowed, a fraction rounded half to
// even), or std::nullopt when it is no number or no 24-bit colour: nothing that a user could
// have edited into the store is ever taken for a colour it does not name.
std::optional<quint32> parse(QStringView text);

// The stored colour of a code, its default when nothing is stored, or std::nullopt when the stored
// text is not a colour (see parse). code must lie in 0 to 4.
std::optional<quint32> stored(int code);

// Stores the colour of a code as decimal text. False when the preferences store could not be
// written; the colour then holds for the rest of the run (prefs::save).
bool store(int code, quint32 colour);

} // namespace velmora::categorycolours
