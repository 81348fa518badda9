/*
 * Turns what the molecular-weight reader produced into sentences and table cells in the user's
 * language, using tr for wording and the default QLocale for numbers. display picks either the
 * formatted total or a short label for the first fault. reason, caseNote and failure build the
 * longer warnings, and all of them quote tokens through quoted so that a pasted formula stays
 * short. count and massPercent format the cells of the composition table.
 */
#include "molwttexts.h"

#include <QLocale>

namespace velmora {
namespace {

using Fault = molwt::CompactReading::Fault;

// The elements of some segments, each once, as a sentence names them. Names stand in the middle of
// a sentence, where English, Spanish and Portuguese write them in lower case.
QString namesIn(const QList<molwt::Segment> &segments, const molwt::Reader &read)
{
    const QLocale locale;
    QStringList names;
    // Element numbers already named, so an element that appears in several segments or terms is
    // listed once.
    QList<int> seen;
    for (const molwt::Segment &segment : segments) {
        for (const molwt::Term &term : segment.terms) {
            if (seen.contains(term.element))
                continue;
            seen.append(term.element);
            const QString name = molwt::elementName(read, term.element);
            // When elementName gives nothing, the term's symbol stands in its place, unchanged in
            // case.
            names.append(name.isEmpty() ? term.symbol : locale.toLower(name));
        }
    }
    // "carbon and oxygen", "hydrogen, carbon and oxygen": in the user's language, which the
    // C locale's list would not be.
    QString list = names.takeLast();
    // The list is built from its end: for hydrogen, carbon and oxygen it starts as "oxygen",
    // becomes "carbon and oxygen", then "hydrogen, carbon and oxygen".
    if (!names.isEmpty())
        list = MolWtTexts::tr("%1 and %2").arg(names.takeLast(), list);
    while (!names.isEmpty())
        list = MolWtTexts::tr("%1, %2").arg(names.takeLast(), list);
    return list;
}

QString elementOf(const molwt::Failure &f, const molwt::Reader &read)
{
    const QString name = molwt::elementName(read, f.element);
    return MolWtTexts::tr("%1 (%2, element %3)")
        .arg(name.isEmpty() ? f.symbol : name, f.symbol, QLocale().toString(f.element));
}

// The ceiling quoted by the too-large warnings, parsed and formatted in the user's locale on each
// call.
QString largest() { return molwt::formatWeight(*Decimal::parse(QStringLiteral("3.4e38")), QLocale()); }

} // namespace

QString MolWtTexts::display(const molwt::Calculation &c)
{
    // When nothing was recognised, the first unrecognised entry decides the label, so that list
    // must not be empty.
    if (!c.nothingRecognised())
        return molwt::formatWeight(c.total, QLocale());
    switch (c.unrecognised.constFirst().fault) {
    case Fault::UnmatchedClose:
    case Fault::UnclosedOpen:
        return tr("Unmatched bracket");
    case Fault::EmptyBrackets:
        return tr("Empty brackets");
    case Fault::MisplacedSeparator:
        return tr("Misplaced hydrate dot");
    case Fault::UnexpectedCharacter:
        return tr("Unreadable character");
    // These faults have no short label of their own and take the general text below.
    case Fault::None:
    case Fault::UnknownSymbol:
    case Fault::LowerCase:
    case Fault::NoElement:
        break;
    }
    return tr("No element recognised");
}

QString MolWtTexts::readAsPrefix() { return tr("Read as: "); }

QString MolWtTexts::notRecognisedPrefix(qsizetype count)
{
    // The English words need no number; Spanish and Portuguese write "no reconocidos" for more
    // than one.
    return tr("Not recognised: ", "followed by the words not recognised", int(qMin<qsizetype>(count, INT_MAX)));
}

QString MolWtTexts::more(qsizetype count)
{
    // %Ln writes the count in the user's locale and selects the translation's plural form.
    return tr("\u2026 (%Ln more)", nullptr, int(qMin<qsizetype>(count, INT_MAX)));
}

QString MolWtTexts::reason(const molwt::Unrecognised &u)
{
    // Positions count from zero; the sentence counts from one, so position 2 is shown as
    // "character 3".
    const QString at = QLocale().toString(u.position + 1);
    const QString what = u.token.mid(u.position, u.length);
    QString reason;
    switch (u.fault) {
    case Fault::None:
        break;
    case Fault::UnknownSymbol:
        // Only a part of a token gets a reason: "Xx" at position 0 with length 2 gets none, while
        // the "Xx" in "CXx" at position 1 reads "Xx at character 2 is no symbol".
        if (u.position > 0 || u.length < u.token.size())
            reason = tr("%1 at character %2 is no symbol").arg(what, at);
        break;
    case Fault::LowerCase:
        // At position 0 the whole token is meant, so no place is given.
        reason = u.position == 0 ? tr("a symbol starts with a capital letter")
                                 : tr("\"%1\" at character %2: a symbol starts with a capital letter").arg(what, at);
        break;
    case Fault::UnmatchedClose:
        reason = tr("unmatched \")\" at character %1").arg(at);
        break;
    case Fault::UnclosedOpen:
        reason = tr("unmatched \"(\" at character %1").arg(at);
        break;
    case Fault::EmptyBrackets:
        reason = tr("empty brackets at character %1").arg(at);
        break;
    case Fault::MisplacedSeparator:
        reason = tr("misplaced \"%1\" at character %2").arg(what, at);
        break;
    case Fault::NoElement:
        reason = u.position == 0 ? tr("a number without an element")
                                 : tr("a number without an element at character %1").arg(at);
        break;
    case Fault::UnexpectedCharacter:
        reason = tr("\"%1\" at character %2 cannot be read").arg(what, at);
        break;
    }
    // A hint alone stands as the whole reason; otherwise it follows after a semicolon.
    if (!u.hint.isEmpty()) {
        const QString hint = tr("now %1").arg(u.hint);
        reason = reason.isEmpty() ? hint : tr("%1; %2").arg(reason, hint);
    }
    return reason;
}

QString MolWtTexts::caseNote(const molwt::CaseNote &note, const molwt::Reader &read)
{
    return tr("%1 was read as %2 (%3); for %4, write %5")
        .arg(quoted(note.token), namesIn(note.readAs, read), molwt::formulaText(note.readAs),
             namesIn(note.properCase, read), molwt::formulaText(note.properCase));
}

QString MolWtTexts::failure(const molwt::Failure &f, const molwt::Reader &read)
{
    const QString token = quoted(f.token);
    switch (f.kind) {
    case molwt::Failure::Kind::CountTooLarge:
        return tr("The count in %1 is too large to weigh: a count can be at most about %2. %1 is "
                  "left out of the total.").arg(token, largest());
    case molwt::Failure::Kind::WeightUnreadable:
        // The reader's marker for a missing value gets its own sentence instead of quoting the
        // marker.
        if (f.weightText == molwt::missingValue())
            return tr("The atomic weight of %1 could not be read: the element data holds no weight "
                      "for it. %2 is left out of the total.").arg(elementOf(f, read), token);
        return tr("The atomic weight of %1 could not be read: the element data gives \"%2\", which "
                  "is not a number. %3 is left out of the total.")
            .arg(elementOf(f, read), f.weightText.left(40), token);
    case molwt::Failure::Kind::TotalTooLarge:
        // Leaves the switch for the sentence after it.
        break;
    }
    return tr("%1 would take the total beyond about %2, the most the calculator weighs. %1 is left "
              "out of the total.").arg(token, largest());
}

QString MolWtTexts::elementDataUnreadable()
{
    return tr("The element data could not be read, so no symbol is known. Close Velmora and start "
              "it again to read the data afresh.");
}

QStringList MolWtTexts::compositionHeadings()
{
    return {tr("Symbol"), tr("Element"), tr("Count"), tr("Subtotal"), tr("Mass %")};
}

QString MolWtTexts::count(const Decimal &count)
{
    // Exact counts below ten million keep their own decimals, so 2.5 with one decimal shows "2.5";
    // any other count is formatted as a weight.
    if (count.isExact() && count.toDouble() < 1e7)
        return QLocale().toString(count.toDouble(), 'f', count.decimals());
    return molwt::formatWeight(count, QLocale());
}

QString MolWtTexts::massPercent(const Decimal &subtotal, const Decimal &total)
{
    // A zero total shows an en dash instead of dividing by zero.
    if (total.isZero())
        return QStringLiteral("\u2013");
    // The share is computed in double and shown with two decimals: 12 of 48 gives "25.00".
    return QLocale().toString(100.0 * subtotal.toDouble() / total.toDouble(), 'f', 2);
}

QString MolWtTexts::quoted(const QString &token)
{
    constexpr qsizetype Longest = 40;
    // Tokens up to 40 characters are quoted whole; a 41-character token shows its first 40
    // followed by an ellipsis inside the quotes.
    if (token.size() <= Longest)
        return tr("\"%1\"").arg(token);
    return tr("\"%1\u2026\"").arg(token.left(Longest));
}

} // namespace velmora
