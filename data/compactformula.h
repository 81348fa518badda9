#pragma once

#include "decimal.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// Reading a formula written without blanks: "NaCl", "C6H12O6", "Ca(OH)2", "CuSO4.5H2O".
namespace velmora::molwt {

// One element of such a formula, with the counts of the brackets around it multiplied in:
// "Al2(SO4)3" gives Al 2, S 3, O 12.
struct CompactTerm
{
    int section = 0; // the index of the element's symbol in the list the formula was read with
    Decimal count = Decimal::whole(1);
    qsizetype position = 0; // where its symbol stands in the text
};

// What a hydrate separator divides: "CuSO4.5H2O" is CuSO4, and H2O with the multiplier 5.
struct CompactSegment
{
    Decimal multiplier = Decimal::whole(1); // the number written before the segment, 1 without one
    QList<CompactTerm> terms;
};

struct CompactReading
{
    enum class Status {
        Read,          // `segments` hold every element of the formula, in the order written
        NotRecognised, // `fault` says what fits none of the rules below, and where
        CountOverflow, // a count, or counts multiplied together, beyond single precision's range
    };
    enum class Fault {
        None,
        UnknownSymbol,       // capital letter and lower-case letters that are no symbol ("Xx")
        LowerCase,           // a lower-case letter where a symbol would start ("nacl")
        UnmatchedClose,      // ")" with no "(" open
        UnclosedOpen,        // "(" never closed: the innermost one
        EmptyBrackets,       // "()": at the "("
        MisplacedSeparator,  // a hydrate separator first, last, doubled or inside brackets
        NoElement,           // a number with no element after it ("12", "H2O*5"): at the number
        UnexpectedCharacter, // anything else ("[", "-", a "." that is neither point nor dot)
    };
    Status status = Status::NotRecognised;
    QList<CompactSegment> segments; // empty unless Read
    Fault fault = Fault::None;
    // The characters at fault, or the count beyond range: index and length in the text.
    qsizetype position = 0;
    qsizetype length = 0;
    bool hydrateDots = false; // every "." was read as the hydrate dot
};

// Reads `text` against `symbols` (symbols[i] is the symbol of section i of the element data).
//
// - A formula is one or more segments joined by a hydrate separator: the middle dot U+00B7, "*",
//   or "." where it stands as the hydrate dot (below). A segment may start with a number that
//   multiplies it ("5H2O" in "CuSO4*5H2O" is five waters; "2H2O" two) and holds at least one element.
// - An element is a capital letter A-Z and the lower-case letters a-z after it, which together
//   must equal a symbol exactly: "Co" is cobalt, "CO" carbon and oxygen, "Cx" nothing. Only
//   symbols of that shape can be written; where two sections hold one symbol the first counts.
// - A group is an opening round bracket, at least one element or group, and a closing one; groups
//   nest to any depth.
// - A count may follow an element or a closing bracket and multiplies it: decimal digits with an
//   optional "." and fraction ("O2.5", "O2."), as in blank-separated formulas. No signs, no exponents.
// - The hydrate dot: every "." of the text is a hydrate separator when each of them stands as one
//   can: outside brackets, after at least two elements of its segment, after a symbol, a ")" or
//   a count other than 0, and before a symbol, a "(" or a whole number followed by one. Otherwise
//   every "." is a decimal point. So "CuSO4.5H2O" and "Na2CO3.10H2O" are hydrates, while
//   "H2O2.5", "Fe0.95O", "Cu1.8S" and "LaNi4.5Al0.5" keep their decimals.
// - Nothing else is allowed: blanks, other brackets, an unbalanced bracket, an empty group or
//   segment, a separator at either end.
//
// A term's count is the element's count times the counts of the groups around it; the segment's
// multiplier stays apart. Counts are exact; each, and each with its segment's multiplier, must
// lie within single precision's range. Time and memory are linear in the length of the text,
// whatever the depth of the brackets.
CompactReading readCompactFormula(QStringView text, const QStringList &symbols);

} // namespace velmora::molwt
