#pragma once

#include <QPoint>
#include <QString>

// The fixed facts about the 112 elements that the program carries itself: symbols, categories
// and places in the chart. Everything else about an element is read from "zarth.per".
namespace velmora::elements {

inline constexpr int Count = 112;

// Category codes; each is also the key of its colour in the preferences.
enum class Category { Background = 0, Metal = 1, NonMetal = 2, Metalloid = 3, RareGas = 4 };

// Field keys of an element's section in "zarth.per".
enum Field {
    Name = 1,
    Symbol = 2,
    AtomicWeight = 3,
    BoilingPoint = 4,
    Ionisation = 5,
    Electronegativity = 6,
    AtomicRadius = 7,
    Configuration = 8,
    MeltingPoint = 9,
    Density = 10,
    Discoverer = 11,
    Year = 12,
    Ionisation2 = 13,
};
inline constexpr int FieldCount = 13;

// n from 1 to 112; anything else gives an empty symbol and Category::Metal.
QString symbol(int n);
Category category(int n);

// Top-left corner of element n's button in the chart, in twips within the table.
QPoint buttonPosition(int n);
inline constexpr int ButtonWidth = 615;
inline constexpr int ButtonHeight = 495;

// The caption of element n's button: its number, blanks, its symbol. The blanks push the symbol
// onto the second line; the symbol is always the caption's last blank-separated word.
QString caption(int n);

// One read of element data from the working copy "zarth.per" in the data folder.
QString read(const QString &section, int key, const QString &defaultValue, int bufferSize);
QString read(int element, int key, const QString &defaultValue, int bufferSize);
// The same from the working copy at workingCopy.
QString readFrom(const QString &workingCopy, int element, int key, const QString &defaultValue,
                 int bufferSize);

} // namespace velmora::elements
