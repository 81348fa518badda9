/*
 * Weighs formulas token by token. calculate() cuts the text at each space and hands every token to
 * AddTokenWeight(). That function splits off a trailing count, matches the rest against every
 * section's symbol while ignoring case, and only when nothing matches reads the whole token as a
 * formula without blanks through addCompactWeight(). The running total is a Decimal passed by
 * reference, and it is changed only after each addition's range has been checked. calculate() then
 * gathers each token's segments into the reading and a per-element composition, and collects case
 * notes, unrecognised tokens and failures. formatWeight() and formulaWords() turn the results into
 * text.
 */
#include "molecularweight.h"

#include "elements.h"
#include "elementtext.h"
#include "numbers.h"
#include "profile.h"

#include <QSet>

#include <cfloat>
#include <cmath>

namespace velmora::molwt {
namespace {

// Sections 0 to LastSection are read, so the symbol list built in AddTokenWeight has one entry per
// section at the section's own index. segmentsOf and addCompactWeight index it by section number.
constexpr int LastSection = elements::Count;
constexpr int ShownDigits = 7;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// Checked through the double value against FLT_MAX, for counts and for totals alike.
bool beyondRange(const Decimal &d) { return std::fabs(d.toDouble()) > largestWeighed(); }

TokenWeight failed(TokenWeight result, Failure::Kind kind, const QString &token)
{
    result.status = TokenWeight::Status::Failed;
    result.failure.kind = kind;
    result.failure.token = token;
    return result;
}

TokenWeight unreadableWeight(TokenWeight result, const QString &token, int element,
                             const QString &symbol, const QString &weightText)
{
    result = failed(std::move(result), Failure::Kind::WeightUnreadable, token);
    result.failure.element = element;
    result.failure.symbol = symbol;
    result.failure.weightText = weightText;
    return result;
}

// A reading without blanks as terms with the symbols it was read with; nothing weighed.
QList<Segment> segmentsOf(const CompactReading &reading, const QStringList &symbols)
{
    QList<Segment> segments;
    for (const CompactSegment &s : reading.segments) {
        // Only the first segment starts the token; every later one follows a hydrate dot.
        Segment segment{s.multiplier, {}, segments.isEmpty()};
        segment.terms.reserve(s.terms.size());
        for (const CompactTerm &t : s.terms)
            segment.terms.append({t.section, symbols[t.section], t.count, Decimal()});
        segments.append(segment);
    }
    return segments;
}

// The symbol of today for a former symbol in the token ("Uub", "uub2" or "Uub" inside "UubO2"),
// so that a user with an older table learns what to write; empty when the token holds none.
QString formerSymbolHint(const QString &token)
{
    qsizetype letters = 0;
    while (letters < token.size() && token.at(letters).isLetter())
        ++letters;
    // The leading letters as a whole are tried first, so "uub2" is caught here.
    if (const int n = elements::formerlyCalled(token.left(letters), elements::Symbol))
        return elements::symbol(n);
    for (int n = 1; n <= elements::Count; ++n) {
        const QString former = elements::formerSymbol(n);
        if (former.isEmpty())
            continue;
        // A former symbol found inside the token counts only when no lowercase letter follows it.
        // "UubO2" matches at "Uub" because 'O' is uppercase.
        for (qsizetype at = token.indexOf(former); at >= 0; at = token.indexOf(former, at + 1)) {
            const qsizetype end = at + former.size();
            if (end == token.size() || !token.at(end).isLower())
                return elements::symbol(n);
        }
    }
    return {};
}

// The token read as a formula without blanks. It adds all of its weight or, when anything fails,
// nothing: a part of a formula weighed is no weight the user asked for.
TokenWeight addCompactWeight(TokenWeight result, const QString &token, const QStringList &symbols,
                             Decimal &total, const Reader &read)
{
    const CompactReading reading = readCompactFormula(token, symbols);
    switch (reading.status) {
    case CompactReading::Status::Read:
        break;
    case CompactReading::Status::NotRecognised:
        result.status = TokenWeight::Status::NotRecognised;
        result.unrecognised = {token, reading.fault, reading.position, reading.length,
                               formerSymbolHint(token)};
        return result;
    case CompactReading::Status::CountOverflow:
        return failed(std::move(result), Failure::Kind::CountTooLarge, token);
    }

    // Each element's weight is read once for the token.
    QList<std::optional<Decimal>> weights(symbols.size());
    QList<Segment> segments = segmentsOf(reading, symbols);
    // The sum is built apart from total, which is assigned only once the whole token has
    // succeeded. Any early return leaves total unchanged.
    Decimal sum = total;
    for (Segment &segment : segments) {
        for (Term &term : segment.terms) {
            std::optional<Decimal> &weight = weights[term.element];
            if (!weight) {
                const QString weightText = read(term.element, elements::AtomicWeight);
                weight = Decimal::parse(weightText);
                if (!weight)
                    return unreadableWeight(std::move(result), token, term.element, term.symbol, weightText);
            }
            term.weight = *weight;
            // Each term adds multiplier × count × weight. "Ca(OH)2" gives O and H a count of 2
            // each.
            sum = sum + segment.multiplier * term.count * term.weight;
        }
    }
    // Each count lies within range, so each product and the sum are finite: the range of the
    // total is checked once, for the token as a whole.
    if (beyondRange(sum))
        return failed(std::move(result), Failure::Kind::TotalTooLarge, token);
    total = sum;
    result.status = TokenWeight::Status::Weighed;
    result.segments = std::move(segments);
    return result;
}

} // namespace

Reader elementData()
{
    return [](int section, int key) { return elementtext::value(section, key, missingValue(), 255); };
}

QString missingValue() { return QStringLiteral("ERROR"); }

QString elementName(const Reader &read, int element)
{
    const QString name = read(element, elements::Name);
    // The missing-value text becomes empty, so callers never show "ERROR" as a name.
    return name == missingValue() ? QString() : name;
}

double largestWeighed() { return double(FLT_MAX); }

QStringList formulaWords(const QList<Segment> &segments)
{
    const Decimal one = Decimal::whole(1);
    QStringList words;
    for (const Segment &segment : segments) {
        QString prefix;
        if (!segment.startsToken)
            prefix = QStringLiteral("\u00B7 ");
        if (!(segment.multiplier == one))
            prefix += segment.multiplier.toString() + QLatin1Char(' ');
        for (const Term &term : segment.terms) {
            // The exchange hands the prefix to the first term only. Multiplier 5 with H2 and O
            // gives "· 5 H2" and "O".
            QString word = std::exchange(prefix, QString()) + term.symbol;
            if (!(term.count == one))
                word += term.count.toString();
            words.append(word);
        }
    }
    return words;
}

QString formulaText(const QList<Segment> &segments)
{
    return formulaWords(segments).join(QLatin1Char(' '));
}

QString formatWeight(const Decimal &weight, const QLocale &locale)
{
    const auto general = [&] {
        return numbers::formatGeneral(weight.toDouble(), ShownDigits)
            .replace(QLatin1Char('.'), locale.decimalPoint());
    };
    if (weight.isZero())
        return locale.toString(0);
    const double magnitude = std::fabs(weight.toDouble());
    // Inexact weights, and magnitudes outside [0.0001, 10,000,000), take the general form.
    if (!weight.isExact() || magnitude >= 1e7 || magnitude < 1e-4)
        return general();
    // Digits before the point; 0 or less below 1, where the zeros after the point do not count.
    int before = int(std::floor(std::log10(magnitude))) + 1;
    for (;;) {
        const int decimals = qMin(weight.decimals(), ShownDigits - before);
        const Decimal shown = weight.rounded(decimals);
        const double value = std::fabs(shown.toDouble());
        // Rounding can reach the limit: 9999999.6 rounds to 10000000 and goes to the general form.
        if (value >= 1e7)
            return general();
        // Rounding up can carry into one more digit: 99.999996 is 100.0000, one digit too many.
        const int now = int(std::floor(std::log10(value))) + 1;
        // For 99.999996, before = 2 gives 5 decimals, which yields 100.00000, now = 3. The second
        // pass uses 4 decimals and gives "100.0000".
        if (now <= before)
            return locale.toString(shown.toDouble(), 'f', decimals);
        before = now;
    }
}

TokenWeight AddTokenWeight(QString &token, Decimal &total, const Reader &read)
{
    // A token reads every symbol of the element data: the file is checked on disk once for them.
    const profile::ReadBatch batch;
    const QString original = token;
    // The token is emptied at once, so every return below leaves it empty as calculate() expects.
    token.clear();
    TokenWeight result;
    QString symbol = original;
    Decimal count = Decimal::whole(1);
    // The first digit from which the rest parses wins. In "Fe2O3", "2O3" fails at index 2, and "3"
    // at index 4 parses, giving the symbol "Fe2O" times 3.
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        if (!isDigit(symbol[i]))
            continue;
        const std::optional<Decimal> rest = Decimal::parse(QStringView(symbol).sliced(i));
        if (!rest)
            continue;
        // A count out of range fails before any lookup, so total is untouched.
        if (beyondRange(*rest))
            return failed(std::move(result), Failure::Kind::CountTooLarge, original);
        count = *rest;
        symbol.truncate(i);
        break;
    }

    const QString missing = missingValue();
    Segment matched;
    bool exactCase = false;
    bool anySymbol = false;
    QStringList symbols;
    symbols.reserve(LastSection + 1);
    for (int section = 0; section <= LastSection; ++section) {
        symbols.append(read(section, elements::Symbol));
        const QString &candidate = symbols.constLast();
        // Section 0, empty symbols and missing ones are read but never matched. Only a real symbol
        // sets anySymbol.
        if (section == 0 || candidate.isEmpty() || candidate == missing)
            continue;
        anySymbol = true;
        // Every section whose symbol matches adds to total, not just the first one found.
        if (candidate.compare(symbol, Qt::CaseInsensitive) != 0)
            continue;
        const QString weightText = read(section, elements::AtomicWeight);
        const std::optional<Decimal> weight = Decimal::parse(weightText);
        if (!weight) {
            // Earlier matches already sit in total, so they are reported as the token's segments.
            // The failing match adds nothing.
            result.segments = {matched};
            return unreadableWeight(std::move(result), original, section, candidate, weightText);
        }
        const Decimal sum = total + count * *weight;
        if (beyondRange(sum)) {
            result.segments = {matched};
            return failed(std::move(result), Failure::Kind::TotalTooLarge, original);
        }
        total = sum;
        matched.terms.append({section, candidate, count, *weight});
        exactCase = exactCase || candidate == symbol;
    }
    result.noSymbols = !anySymbol;
    if (!matched.terms.isEmpty()) {
        result.status = TokenWeight::Status::Weighed;
        result.segments = {matched};
        // Case notes are offered only when no match had the exact case and the typed token also
        // reads as a formula without blanks.
        if (!exactCase) {
            const CompactReading otherwise = readCompactFormula(original, symbols);
            if (otherwise.status == CompactReading::Status::Read)
                result.properCase = segmentsOf(otherwise, symbols);
        }
        return result;
    }
    // An empty token keeps the default Empty status and is not read as a formula.
    if (original.isEmpty())
        return result;
    return addCompactWeight(std::move(result), original, symbols, total, read);
}

bool Calculation::nothingRecognised() const
{
    // True only when some token was unrecognised while none was weighed and none failed.
    return !unrecognised.isEmpty() && weighed == 0 && failures.isEmpty();
}

Calculation calculate(QStringView formula, const Reader &read)
{
    // One weighing sees one version of the element data, checked on disk once.
    const profile::ReadBatch batch;
    Calculation result;
    QSet<QString> named;
    QSet<QString> noted;
    // Index into composition for each section, -1 until the element first appears. This keeps the
    // first-named order with one entry per element.
    QList<qsizetype> component(LastSection + 1, -1);
    QString token;
    const auto weigh = [&] {
        // The text is copied before AddTokenWeight empties token, for the case notes and the
        // unrecognised list.
        const QString typed = token;
        const TokenWeight got = AddTokenWeight(token, result.total, read);
        // Any token sets this, empty ones included, since each reads every symbol.
        result.elementDataUnreadable = result.elementDataUnreadable || got.noSymbols;
        // A failed token's earlier matches are included too: they are in the total, so composition
        // and reading stay in step with it. Empty segments are skipped.
        for (const Segment &segment : got.segments) {
            if (segment.terms.isEmpty())
                continue;
            result.reading.append(segment);
            for (const Term &term : segment.terms) {
                qsizetype &at = component[term.element];
                if (at < 0) {
                    at = result.composition.size();
                    result.composition.append({term.element, term.symbol, Decimal(), Decimal()});
                }
                Component &c = result.composition[at];
                const Decimal atoms = segment.multiplier * term.count;
                c.count = c.count + atoms;
                c.subtotal = c.subtotal + atoms * term.weight;
            }
        }
        switch (got.status) {
        case TokenWeight::Status::Weighed:
            ++result.weighed;
            // Case notes and unrecognised tokens are kept once per typed text, while failures are
            // kept every time.
            if (!got.properCase.isEmpty() && !noted.contains(typed)) {
                noted.insert(typed);
                result.caseNotes.append({typed, got.segments, got.properCase});
            }
            break;
        case TokenWeight::Status::Empty:
            break;
        case TokenWeight::Status::NotRecognised:
            if (!named.contains(typed)) {
                named.insert(typed);
                result.unrecognised.append(got.unrecognised);
            }
            break;
        case TokenWeight::Status::Failed:
            result.failures.append(got.failure);
            break;
        }
    };
    for (const QChar c : formula) {
        // Only the space character ends a token. Tabs and other white space stay inside it.
        if (c == QLatin1Char(' '))
            weigh();
        else
            token.append(c);
    }
    weigh();
    return result;
}

} // namespace velmora::molwt
