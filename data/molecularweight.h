#pragma once

#include "compactformula.h"
#include "decimal.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Weighing a chemical formula typed as element symbols separated by blanks, each symbol
// optionally followed by a count ("Cu S O4"), or written without blanks ("CuSO4"). The weights
// are looked up afresh for every token; nothing about the elements is kept between tokens. The
// weighing says how it read every token, so that the window can show it.
namespace velmora::molwt {

// One read of element data: the text of field `key` of section `section`. The sections looked
// at are "0" to the last element's; the element data has no section "0", so its symbol comes back
// as the missing-value text.
using Reader = std::function<QString(int section, int key)>;

// Reads the element data with the missing-value text, cut to 254 characters: the names in the
// language in use (elementtext.h), everything else as every language has it.
Reader elementData();

// What a read gives for a value the element data does not hold: "ERROR". A symbol that reads so
// is no symbol (section "0" has none), and a weight that reads so could not be read.
QString missingValue();

// The name of element `element` (key 1 of its section), as every text of the calculator names
// it; empty when the element data holds none.
QString elementName(const Reader &read, int element);

// One element as a token was read.
struct Term
{
    int element = 0; // the section its symbol was found in
    QString symbol;  // as the element data writes it: "Co" for the token "CO"
    Decimal count = Decimal::whole(1); // within its segment
    Decimal weight;  // the atomic weight read; 0 where nothing was weighed
};

// A token reads as one or more segments: "CuSO4.5H2O" is Cu S O4, then H2 O with the multiplier
// 5, joined by a hydrate dot.
struct Segment
{
    Decimal multiplier = Decimal::whole(1); // 1 where none was written
    QList<Term> terms;
    bool startsToken = true; // false after a hydrate dot
};

// The segments in the notation of blank-separated formulas, one word a term: "Cu", "S", "O4",
// "· 5 H2", "O". A segment after a hydrate dot starts with "· "; a multiplier stands before its
// first symbol. Joined by blanks, "Cu S O4 · 5 H2 O"; "Co2" for the token "CO2".
QStringList formulaWords(const QList<Segment> &segments);
QString formulaText(const QList<Segment> &segments);

// A weight as the calculator shows it, in `locale`. The total is exact (see Decimal), so it is
// shown with the digits after the point that its weights and counts carry ("2016.000" for H
// 2000 times), but with at most seven significant digits ("393564.4"), rounded half to even;
// "0" for zero; from 10,000,000 up and below 0.0001 in numbers::formatGeneral's form, which writes
// exponents for the largest and smallest ("2.85E+32").
QString formatWeight(const Decimal &weight, const QLocale &locale);

// The largest count and total the calculator weighs: single precision's range, about 3.4E+38.
double largestWeighed();

// Why a token added nothing, or less than it reads as.
struct Failure
{
    enum class Kind {
        CountTooLarge,    // a count, or counts multiplied together, beyond largestWeighed()
        WeightUnreadable, // the weight of `element` reads as `weightText`, which is no number
        TotalTooLarge,    // the token would take the total beyond largestWeighed()
    };
    Kind kind = Kind::CountTooLarge;
    QString token;
    int element = 0;
    QString symbol;
    QString weightText;
};

// A token that reads neither as a symbol nor as a formula without blanks.
struct Unrecognised
{
    QString token;
    CompactReading::Fault fault = CompactReading::Fault::UnknownSymbol;
    qsizetype position = 0; // of the characters at fault in the token, and their length
    qsizetype length = 0;
    // A symbol the token stands for today, as "Cn" for a former symbol; empty when none is known.
    QString hint;
};

// What weighing one token came to.
struct TokenWeight
{
    enum class Status {
        Weighed,       // a symbol matched, or the token read as a formula without blanks
        Empty,         // an empty token: nothing to weigh
        NotRecognised, // neither: `unrecognised` says why; the token added nothing
        Failed,        // `failure` says what stopped the weighing
    };
    Status status = Status::Empty;
    // What the token added to the total, as read (for a failed token, what it added before the
    // failure).
    QList<Segment> segments;
    // When a symbol matched only because case was ignored, and the token also reads in proper
    // case as a formula without blanks ("CO2" is cobalt twice, but also C O2): that reading.
    QList<Segment> properCase;
    Unrecognised unrecognised;
    Failure failure;
    // Not one element's symbol could be read from the element data.
    bool noSymbols = false;
};

// Weighs `token` and adds the weight to `total`, then empties `token`.
//
// Count: the first position that holds a decimal digit and from which the rest of the token
// reads as a number (numbers::parse) splits the token: the rest is the count, the part before
// it the symbol. "O4" is oxygen times 4, "O2.5" oxygen times 2.5, "Fe2O3" the symbol "Fe2O"
// times 3 (the rest "2O3" of the first digit is no number), "12" an empty symbol times 12.
// Without such a position the count is 1. The count is kept exactly.
//
// Lookup: every section from 1 to the last element's whose symbol equals the symbol without regard
// to case adds count x weight to the total, exactly. "CO" is cobalt, "co2" cobalt times 2.
// Section "0" is read as well but is no element: its symbol, the missing-value text, never
// matches, nor does an empty symbol. A match in another case than the element data's
// ("CO2"), by a token that also reads as a formula without blanks, gives `properCase`.
//
// Without blanks: when no section matches, the whole token as typed is read as a formula written
// without blanks (readCompactFormula, with the symbols the lookup read): "Fe2O3", "NaCl",
// "Ca(OH)2", "CuSO4.5H2O". Each element's weight is read once, and the token adds what its terms
// weigh, so "Al2(SO4)3" weighs exactly what "Al2 S3 O12" does. A token that reads neither way
// adds nothing.
//
// Failure: a count beyond largestWeighed(), a weight that is not a number, or a total beyond
// largestWeighed() stops the weighing of this token. In the lookup, what earlier matches of the
// token added stays in `total`, the failing match adds nothing and later sections are not looked
// at; a token read without blanks adds nothing at all.
TokenWeight AddTokenWeight(QString &token, Decimal &total, const Reader &read);

// An element's share of a formula.
struct Component
{
    int element = 0;
    QString symbol;
    Decimal count;    // of its atoms, over the whole formula
    Decimal subtotal; // what they weigh
};

// A token read as a symbol because case was ignored, that also reads otherwise in proper case.
struct CaseNote
{
    QString token;
    QList<Segment> readAs;
    QList<Segment> properCase;
};

struct Calculation
{
    Decimal total;
    // Every token that added a weight, read, in formula order.
    QList<Segment> reading;
    // Every element of the formula, in the order first named, each once.
    QList<Component> composition;
    // Each token text once, in formula order.
    QList<CaseNote> caseNotes;
    QList<Unrecognised> unrecognised;
    // Every token's failure, in formula order.
    QList<Failure> failures;
    // How many tokens added a weight.
    int weighed = 0;
    // Not one element's symbol could be read: the element data is missing or damaged.
    bool elementDataUnreadable = false;

    // Tokens were typed, and none of them was recognised or failed: the total of 0 means nothing.
    bool nothingRecognised() const;
};

// Weighs a formula: every blank ends a token (so a leading, trailing or doubled blank weighs an
// empty token, which adds nothing), and the text after the last blank is the last token. A
// formula of any length is weighed; the window limits what can be typed.
Calculation calculate(QStringView formula, const Reader &read);

} // namespace velmora::molwt
