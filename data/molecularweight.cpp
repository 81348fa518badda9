#include "molecularweight.h"

#include "compactformula.h"
#include "elements.h"
#include "numbers.h"
#include "profile.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace velmora::molwt {
namespace {

constexpr int LastSection = elements::Count;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A token as a message quotes it: a pasted formula can make one thousands of characters long.
QString quoted(const QString &token)
{
    constexpr qsizetype Longest = 40;
    if (token.size() <= Longest)
        return QLatin1Char('"') + token + QLatin1Char('"');
    return QLatin1Char('"') + token.left(Longest) + QStringLiteral("...\"");
}

QString countOverflow(const QString &token)
{
    return QStringLiteral("Overflow: the count in %1 lies beyond the range of a single-precision "
                          "number.").arg(quoted(token));
}

QString notANumber(const QString &token, int section, const QString &weightText)
{
    return QStringLiteral("Type mismatch: the atomic weight of %1 in section %2 of the element "
                          "data is \"%3\", which is not a number.")
        .arg(quoted(token), QString::number(section), weightText);
}

QString totalOverflow(const QString &token)
{
    return QStringLiteral("Overflow: the weight of %1 takes the total beyond the range of a "
                          "single-precision number.").arg(quoted(token));
}

TokenWeight failed(QString description)
{
    return {TokenWeight::Status::Failed, std::move(description)};
}

// The token read as a formula without blanks. It adds all of its weight or, when anything fails,
// nothing: a part of a formula weighed is no weight the user asked for.
TokenWeight addCompactWeight(const QString &token, const QStringList &symbols, float &total,
                             const Reader &read)
{
    const CompactReading reading = readCompactFormula(token, symbols);
    switch (reading.status) {
    case CompactReading::Status::Read:
        break;
    case CompactReading::Status::NotRecognised:
        return {TokenWeight::Status::NotRecognised, {}};
    case CompactReading::Status::CountOverflow:
        return failed(countOverflow(token));
    }

    // Each element's weight is read once for the token; NaN marks one not read yet.
    QList<double> weights(symbols.size(), std::numeric_limits<double>::quiet_NaN());
    float sum = total;
    for (const CompactTerm &term : reading.terms) {
        double &weight = weights[term.section];
        if (std::isnan(weight)) {
            const QString weightText = read(term.section, elements::AtomicWeight);
            const std::optional<double> parsed = numbers::parse(weightText);
            if (!parsed)
                return failed(notANumber(token, term.section, weightText));
            weight = *parsed;
        }
        const std::optional<float> next = numbers::toSingle(double(term.count) * weight + double(sum));
        if (!next)
            return failed(totalOverflow(token));
        sum = *next;
    }
    total = sum;
    return {TokenWeight::Status::Weighed, {}};
}

} // namespace

Reader elementData()
{
    return [](int section, int key) {
        return elements::read(section, key, QStringLiteral("ERROR"), 255);
    };
}

TokenWeight AddTokenWeight(QString &token, float &total, const Reader &read)
{
    // A token reads every symbol of the element data: the file is checked on disk once for them.
    const profile::ReadBatch batch;
    const QString original = token;
    token.clear();
    QString symbol = original;
    float count = 1.0f;
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        if (!isDigit(symbol[i]))
            continue;
        const std::optional<double> rest = numbers::parse(QStringView(symbol).sliced(i));
        if (!rest)
            continue;
        const std::optional<float> single = numbers::toSingle(*rest);
        if (!single)
            return failed(countOverflow(original));
        count = *single;
        symbol.truncate(i);
        break;
    }

    bool matched = false;
    QStringList symbols;
    symbols.reserve(LastSection + 1);
    for (int section = 0; section <= LastSection; ++section) {
        symbols.append(read(section, elements::Symbol));
        if (symbols.constLast().compare(symbol, Qt::CaseInsensitive) != 0)
            continue;
        matched = true;
        const QString weightText = read(section, elements::AtomicWeight);
        const std::optional<double> weight = numbers::parse(weightText);
        if (!weight)
            return failed(notANumber(original, section, weightText));
        const std::optional<float> sum = numbers::toSingle(double(count) * *weight + double(total));
        if (!sum)
            return failed(totalOverflow(original));
        total = *sum;
    }
    if (matched)
        return {TokenWeight::Status::Weighed, {}};
    if (original.isEmpty())
        return {TokenWeight::Status::Empty, {}};
    return addCompactWeight(original, symbols, total, read);
}

bool Calculation::nothingRecognised() const
{
    return !unrecognised.isEmpty() && weighed == 0 && failures.isEmpty();
}

Calculation calculate(QStringView formula, const Reader &read)
{
    // One weighing sees one version of the element data, checked on disk once.
    const profile::ReadBatch batch;
    Calculation result;
    QSet<QString> named;
    QString token;
    const auto weigh = [&] {
        const QString typed = token;
        const TokenWeight got = AddTokenWeight(token, result.total, read);
        switch (got.status) {
        case TokenWeight::Status::Weighed:
            ++result.weighed;
            break;
        case TokenWeight::Status::Empty:
            break;
        case TokenWeight::Status::NotRecognised:
            if (!named.contains(typed)) {
                named.insert(typed);
                result.unrecognised.append(typed);
            }
            break;
        case TokenWeight::Status::Failed:
            result.failures.append(got.failure);
            break;
        }
    };
    for (const QChar c : formula) {
        if (c == QLatin1Char(' '))
            weigh();
        else
            token.append(c);
    }
    weigh();
    return result;
}

} // namespace velmora::molwt
