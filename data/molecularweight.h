#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Weighing a chemical formula typed as element symbols separated by blanks, each symbol
// optionally followed by a count ("Cu S O4"), or written without blanks ("CuSO4"). The weights
// are looked up afresh for every token; nothing about the elements is kept between tokens.
namespace velmora::molwt {

// One read of element data: the text of field `key` of section `section`. The sections looked
// at are "0" to "112"; the element data has no section "0", so its symbol comes back as the
// missing-value text.
using Reader = std::function<QString(int section, int key)>;

// Reads the working copy "zarth.per" with the missing-value text "ERROR", cut to 254 characters.
Reader elementData();

// What weighing one token came to.
struct TokenWeight
{
    enum class Status {
        Weighed,       // a symbol matched, or the token read as a formula without blanks
        Empty,         // an empty token: nothing to weigh
        NotRecognised, // neither: the token added nothing
        Failed,        // `failure` describes what stopped the weighing
    };
    Status status = Status::Empty;
    QString failure;
};

// Weighs `token` and adds the weight to `total`, then empties `token`.
//
// Count: the first position that holds a decimal digit and from which the rest of the token
// reads as a number (numbers::parse) splits the token: the rest is the count, the part before
// it the symbol. "O4" is oxygen times 4, "O2.5" oxygen times 2.5, "Fe2O3" the symbol "Fe2O"
// times 3 (the rest "2O3" of the first digit is no number), "12" an empty symbol times 12.
// Without such a position the count is 1.
//
// Lookup: every section from 0 to 112 whose symbol equals the symbol without regard to case
// adds count x weight (formed in double precision, kept in single precision). "CO" is cobalt,
// "co2" cobalt times 2.
//
// Without blanks: when no section matches, the whole token as typed is read as a formula written
// without blanks (readCompactFormula, with the symbols the lookup read): "Fe2O3", "NaCl",
// "Ca(OH)2", "CuSO4*5H2O". Each element's weight is read once, and each term, in the order
// written, adds count x weight to the total as a blank-separated token would, so "Al2(SO4)3"
// weighs exactly what "Al2 S3 O12" does. A token that reads neither way adds nothing.
//
// Failure: a count beyond single precision's range, a weight that is not a number, or a total
// beyond single precision's range stops the weighing of this token. In the lookup, what earlier
// matches of the token added stays in `total`, the failing match adds nothing and later sections
// are not looked at; a token read without blanks adds nothing at all.
TokenWeight AddTokenWeight(QString &token, float &total, const Reader &read);

struct Calculation
{
    float total = 0.0f;
    // The description of every token's failure, in the order the tokens stand in the formula.
    QStringList failures;
    // Every token that matched no symbol and read as no formula, once each, in formula order.
    QStringList unrecognised;
    // How many tokens added a weight.
    int weighed = 0;

    // Tokens were typed, and none of them was recognised or failed: the total of 0 means nothing.
    bool nothingRecognised() const;
};

// Weighs a formula: every blank ends a token (so a leading, trailing or doubled blank weighs an
// empty token, which adds nothing unless a section's symbol is empty), and the text after the
// last blank is the last token. A formula of any length is weighed; the window limits what can
// be typed.
Calculation calculate(QStringView formula, const Reader &read);

} // namespace velmora::molwt
