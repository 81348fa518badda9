#pragma once

#include <QPoint>
#include <QString>

// The fixed facts about the 118 elements that the program carries itself: symbols, categories
// and places in the chart. Everything else about an element is read from "zarth.per".
namespace velmora::elements {

inline constexpr int Count = 118;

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
    // Not one of the thirteen fields: the name an element was shown under before it took its
    // IUPAC name, present only for the renamed elements (formerSymbol() says which).
    FormerName = 14,
};
inline constexpr int FieldCount = 13;

// n from 1 to Count; anything else gives an empty symbol and Category::Metal.
QString symbol(int n);
Category category(int n);

// Top-left corner of element n's button in the chart, in twips within the table.
QPoint buttonPosition(int n);
inline constexpr int ButtonWidth = 615;
inline constexpr int ButtonHeight = 495;

// The caption of element n's button: its number, blanks, its symbol. The blanks push the symbol
// onto the second line; the symbol is always the caption's last blank-separated word.
QString caption(int n);

// Five elements went by other names and symbols before IUPAC named them: Kurchatovium (Ku) 104,
// Hahnium (Ha) 105, Ununnilium (Uun) 110, Unununium (Uuu) 111 and Ununbium (Uub) 112. Their former
// symbols are fixed facts like the symbols; their former names are element data, read from
// field FormerName of "zarth.per" as the names are from field Name.
//
// Element n's former symbol; empty for an element that was never renamed, or n outside 1 to Count.
QString formerSymbol(int n);
// Element n's former name from the working copy; empty when it has none or the data is missing.
QString formerName(int n);
// The element whose former name (field Name) or former symbol (field Symbol) is `text`, compared
// whole and without regard to case, as the search compares; 0 for none, and for any other field.
int formerlyCalled(const QString &text, Field field);

// One read of element data from the working copy "zarth.per" in the data folder.
QString read(const QString &section, int key, const QString &defaultValue, int bufferSize);
QString read(int element, int key, const QString &defaultValue, int bufferSize);
// The same from the working copy at workingCopy.
QString readFrom(const QString &workingCopy, int element, int key, const QString &defaultValue,
                 int bufferSize);

} // namespace velmora::elements
