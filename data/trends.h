#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The rules by which the chart shows a trend instead of the categories: an element's state of
// matter at a temperature and whether it was known in a year, from the element data. What is not
// stored stays unknown: no rule guesses a value.
namespace velmora::trends {

// The fields with numbers, as the graph window lists them.
inline constexpr std::array<int, 7> NumericFields = {3, 4, 5, 6, 7, 9, 10};
bool isNumericField(int key);
// Melting and boiling point: stored in kelvin, shown in the unit the user chose.
bool isTemperatureField(int key);

// An element's entry of a field: the text as stored, and its number when the text is one
// (numbers::parse, finite); a missing or empty entry has neither.
struct Entry {
    QString text;
    std::optional<double> number;
};
Entry read(int element, int field);

enum class State { Unknown, Solid, Liquid, Gas };


// The faces of the states, 0x00BBGGRR: dark blue, rose and ochre (the high-contrast scheme Paul Tol
// drew for colour-blind readers), told apart by their lightness alone too, and none of them the
// grey of an unknown state (colourscale::UnknownColour).
quint32 stateColour(State state);

// The temperatures the state is shown for, in kelvin: the highest lies above every boiling point
// stored.
inline constexpr double TemperatureMinimum = 0;
inline constexpr double TemperatureMaximum = 6000;
inline constexpr double RoomTemperature = 298.15;

// The state at `kelvin` from the melting and boiling points (kelvin; a point below 0 K is no
// temperature and counts as not stored). Solid below the melting point, liquid from it up to the
// boiling point, gas from the boiling point on. An element that boils at or below its melting
// point (arsenic sublimes) is solid below that point and gas from it. Where the state depends on
// a point that is not stored it is Unknown: with the melting point alone an element is solid
// below it and unknown above; with the boiling point alone it is gas from it and unknown below.
State stateAt(double kelvin, std::optional<double> melting, std::optional<double> boiling);

// When an element was discovered, from the text of its year field.
struct Discovery {
    enum class Kind { Unknown, Antiquity, Year };
    Kind kind = Kind::Unknown;
    int year = 0; // for Year
};

// "Ancient", "antiquity", "prehistoric" and a year "BC" (any case) are antiquity. Otherwise the
// first run of digits is the year, up to four digits: "1774", "c. 1250" and "2002-2006" (the year
// the discovery began: the element was known from then) give 1774, 1250 and 2002. An empty text, a
// text without digits ("unknown") and a run of more than four digits are Unknown.
Discovery discoveryOf(QStringView text);

// Whether it was known in `year`: always since antiquity, from its year on; std::nullopt when its
// discovery is unknown.
std::optional<bool> knownIn(const Discovery &discovery, int year);

// The years the chart shows what was known in: from YearMinimum to the latest year in the data.
// Earlier years add little (before 1600 only the elements known since antiquity and a few more),
// and an element of an earlier year shows as known throughout.
inline constexpr int YearMinimum = 1600;
inline constexpr int YearMaximum = 9999;
// The year the chart shows until the user chooses one: that of the first periodic table, which
// left gaps for the elements not yet known.
inline constexpr int DefaultYear = 1869;
// The latest year of discovery in the working copy, held within YearMinimum + 1 and YearMaximum.
int latestYear();

} // namespace velmora::trends
