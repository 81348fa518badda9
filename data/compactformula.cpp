#include "compactformula.h"

#include "numbers.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cfloat>
#include <optional>

namespace velmora::molwt {
namespace {

bool isUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isSeparator(QChar c) { return c == QLatin1Char('*') || c == QChar(0x00B7); }

bool writable(const QString &symbol)
{
    if (symbol.isEmpty() || !isUpper(symbol[0]))
        return false;
    for (qsizetype i = 1; i < symbol.size(); ++i) {
        if (!isLower(symbol[i]))
            return false;
    }
    return true;
}

// The symbols that can be written in a formula, by their capital letter. Built for every reading
// from the symbols just read, so nothing about the elements outlives one token.
class SymbolIndex
{
public:
    explicit SymbolIndex(const QStringList &symbols)
    {
        for (int section = 0; section < symbols.size(); ++section) {
            const QString &symbol = symbols[section];
            if (!writable(symbol))
                continue;
            QList<Entry> &bucket = m_byLetter[symbol[0].unicode() - 'A'];
            const bool known = std::any_of(bucket.cbegin(), bucket.cend(),
                                           [&](const Entry &e) { return e.symbol == symbol; });
            if (!known)
                bucket.append({symbol, section});
        }
    }

    struct Match
    {
        int section = -1;
        qsizetype length = 0;
    };

    // The longest symbol that `run` (a capital letter and the lower-case letters after it) starts with.
    Match longest(QStringView run) const
    {
        Match best;
        for (const Entry &e : m_byLetter[run[0].unicode() - 'A']) {
            if (e.symbol.size() > best.length && run.startsWith(e.symbol))
                best = {e.section, e.symbol.size()};
        }
        return best;
    }

private:
    struct Entry
    {
        QString symbol;
        int section;
    };
    std::array<QList<Entry>, 26> m_byLetter;
};

// The formula as read from left to right, before the groups' counts are multiplied out.
struct Item
{
    enum class Kind { Element, Open, Close } kind;
    int section = -1;
    double count = 1.0;      // after an element or a closing bracket
    double partCount = 1.0;  // the number before the element's part
};

class Parser
{
public:
    Parser(QStringView text, const QStringList &symbols) : m_text(text), m_index(symbols) {}

    CompactReading read()
    {
        CompactReading result;
        result.status = items();
        if (result.status == CompactReading::Status::Read)
            result.status = multiplyOut(result.terms);
        if (result.status != CompactReading::Status::Read)
            result.terms.clear();
        return result;
    }

private:
    using Status = CompactReading::Status;

    // The count at the current position: 1 when none stands there, std::nullopt when it lies
    // beyond single precision's range.
    std::optional<double> count()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start)
            return 1.0;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('.')) {
            ++m_pos;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                ++m_pos;
        }
        const std::optional<double> value = numbers::parse(m_text.sliced(start, m_pos - start));
        const std::optional<float> single = value ? numbers::toSingle(*value) : std::nullopt;
        if (!single)
            return std::nullopt;
        return double(*single);
    }

    Status items()
    {
        int depth = 0;
        bool partHasElement = false;
        std::optional<double> partCount = count();
        if (!partCount)
            return Status::CountOverflow;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (isUpper(c)) {
                qsizetype end = m_pos + 1;
                while (end < m_text.size() && isLower(m_text[end]))
                    ++end;
                const SymbolIndex::Match match = m_index.longest(m_text.sliced(m_pos, end - m_pos));
                if (match.length == 0)
                    return Status::NotRecognised;
                m_pos += match.length;
                const std::optional<double> n = count();
                if (!n)
                    return Status::CountOverflow;
                m_items.append({Item::Kind::Element, match.section, *n, *partCount});
                partHasElement = true;
            } else if (c == QLatin1Char('(')) {
                ++m_pos;
                ++depth;
                m_items.append({Item::Kind::Open});
            } else if (c == QLatin1Char(')')) {
                if (depth == 0 || m_items.constLast().kind == Item::Kind::Open)
                    return Status::NotRecognised;
                ++m_pos;
                --depth;
                const std::optional<double> n = count();
                if (!n)
                    return Status::CountOverflow;
                m_items.append({Item::Kind::Close, -1, *n});
            } else if (isSeparator(c) && depth == 0 && partHasElement) {
                ++m_pos;
                partHasElement = false;
                partCount = count();
                if (!partCount)
                    return Status::CountOverflow;
            } else {
                return Status::NotRecognised;
            }
        }
        return depth == 0 && partHasElement ? Status::Read : Status::NotRecognised;
    }

    // A group's count comes after its elements, so the counts are multiplied from the right,
    // each group's product once: linear however deep the brackets go.
    Status multiplyOut(QList<CompactTerm> &terms)
    {
        QList<double> groups{1.0};
        for (qsizetype k = m_items.size() - 1; k >= 0; --k) {
            Item &item = m_items[k];
            switch (item.kind) {
            case Item::Kind::Close: {
                const double product = groups.constLast() * item.count;
                if (product > double(FLT_MAX))
                    return Status::CountOverflow;
                groups.append(product);
                break;
            }
            case Item::Kind::Open:
                groups.removeLast();
                break;
            case Item::Kind::Element:
                // Each factor lies within single precision's range, so the product is finite.
                item.count = item.count * groups.constLast() * item.partCount;
                if (item.count > double(FLT_MAX))
                    return Status::CountOverflow;
                break;
            }
        }
        for (const Item &item : std::as_const(m_items)) {
            if (item.kind == Item::Kind::Element)
                terms.append({item.section, float(item.count)});
        }
        return Status::Read;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    SymbolIndex m_index;
    QList<Item> m_items;
};

} // namespace

CompactReading readCompactFormula(QStringView text, const QStringList &symbols)
{
    return Parser(text, symbols).read();
}

} // namespace velmora::molwt
