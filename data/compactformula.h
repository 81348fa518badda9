#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

// Reading a formula written without blanks: "NaCl", "C6H12O6", "Ca(OH)2", "CuSO4*5H2O".
namespace velmora::molwt {

// One element of such a formula with its count multiplied out: "Al2(SO4)3" gives Al 2, S 3, O 12.
struct CompactTerm
{
    int section = 0; // the index of the element's symbol in the list the formula was read with
    float count = 1.0f;

    friend bool operator==(const CompactTerm &, const CompactTerm &) = default;
};

struct CompactReading
{
    enum class Status {
        Read,          // `terms` holds every element of the formula, in the order written
        NotRecognised, // something in the text fits none of the rules below
        CountOverflow, // a count, or counts multiplied together, beyond single precision's range
    };
    Status status = Status::NotRecognised;
    QList<CompactTerm> terms; // empty unless Read
};

// Reads `text` against `symbols` (symbols[i] is the symbol of section i of the element data).
//
// - A formula is one or more parts joined by a hydrate separator, the middle dot U+00B7 or "*".
//   A part may start with a number that multiplies the whole part ("5H2O" in "CuSO4*5H2O" is
//   five waters; "2H2O" two) and holds at least one element.
// - An element is a capital letter A-Z and the lower-case letters a-z after it, matched exactly
//   against the symbols, the longest matching symbol first: "Uub", "Co" before "C". A lower-case
//   letter left over starts nothing ("Cx"). Only symbols of that shape can be written, and where
//   two sections hold the same symbol the first one counts.
// - A group is an opening round bracket, at least one element or group, and a closing one; groups
//   nest to any depth.
// - A count may follow an element or a closing bracket and multiplies it: decimal digits with an
//   optional "." and fraction ("O2.5", "O2."), as in blank-separated formulas. There are no signs
//   and no exponents; a "." is always part of a number, never a separator.
// - Nothing else is allowed: blanks, other brackets, an unbalanced bracket, an empty group or
//   part, a separator at either end.
//
// A term's count is the element's count times the counts of the groups around it and the number
// before its part, multiplied in double precision and then kept in single precision.
// Time and memory are linear in the length of the text, whatever the depth of the brackets.
CompactReading readCompactFormula(QStringView text, const QStringList &symbols);

} // namespace velmora::molwt
