#include "compactformula.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cfloat>
#include <optional>

namespace velmora::molwt {
namespace {

using Status = CompactReading::Status;
using Fault = CompactReading::Fault;

bool isUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isSeparator(QChar c) { return c == QLatin1Char('*') || c == QChar(0x00B7); }
bool beyondRange(const Decimal &d) { return d.toDouble() > double(FLT_MAX); }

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
            if (writable(symbol) && find(symbol) < 0)
                m_byLetter[symbol[0].unicode() - 'A'].append({symbol, section});
        }
    }

    // The section whose symbol is `run` (a capital letter and lower-case letters), or -1.
    int find(QStringView run) const
    {
        for (const Entry &e : m_byLetter[run[0].unicode() - 'A']) {
            if (e.symbol == run)
                return e.section;
        }
        return -1;
    }

private:
    struct Entry
    {
        QString symbol;
        int section;
    };
    std::array<QList<Entry>, 26> m_byLetter;
};

// The formula as read from left to right, before the groups' counts are multiplied in.
struct Item
{
    enum class Kind { Element, Open, Close } kind;
    int section = -1;
    Decimal count = Decimal::whole(1); // after an element or a closing bracket
    int segment = 0;
    qsizetype position = 0;
};

// Why a reading stopped, and where.
struct Stop
{
    Status status = Status::NotRecognised;
    Fault fault = Fault::None;
    qsizetype position = 0;
    qsizetype length = 1;
};

class Parser
{
public:
    Parser(QStringView text, const QStringList &symbols) : m_text(text), m_index(symbols) {}

    CompactReading read()
    {
        std::optional<Stop> stop;
        bool hydrateDots = m_text.contains(QLatin1Char('.'));
        if (hydrateDots) {
            stop = items(true);
            if (m_dotIsNoHydrate)
                hydrateDots = false;
        }
        if (!hydrateDots)
            stop = items(false);
        CompactReading result;
        result.hydrateDots = hydrateDots;
        if (!stop)
            stop = multiplyOut(result.segments);
        if (stop) {
            result.segments.clear();
            result.status = stop->status;
            result.fault = stop->fault;
            result.position = stop->position;
            result.length = stop->length;
        } else {
            result.status = Status::Read;
        }
        return result;
    }

private:
    static Stop fault(Fault f, qsizetype position, qsizetype length = 1)
    {
        return {Status::NotRecognised, f, position, length};
    }

    QChar at(qsizetype i) const { return i < m_text.size() ? m_text[i] : QChar(); }

    // The count at the current position: 1 when none stands there, std::nullopt when it lies
    // beyond single precision's range (m_countStart says where it starts).
    std::optional<Decimal> count()
    {
        m_countStart = m_pos;
        while (isDigit(at(m_pos)))
            ++m_pos;
        if (m_pos == m_countStart)
            return Decimal::whole(1);
        if (!m_dotsAreHydrate && at(m_pos) == QLatin1Char('.')) {
            ++m_pos;
            while (isDigit(at(m_pos)))
                ++m_pos;
        }
        const std::optional<Decimal> value = Decimal::parse(m_text.sliced(m_countStart, m_pos - m_countStart));
        if (!value || beyondRange(*value))
            return std::nullopt;
        return value;
    }

    Stop overflow() const { return {Status::CountOverflow, Fault::None, m_countStart, m_pos - m_countStart}; }

    // Whether the "." at the current position stands where a hydrate dot can.
    bool standsAsHydrateDot(int elementsInSegment) const
    {
        if (!m_opens.isEmpty() || elementsInSegment < 2 || m_pos == 0)
            return false;
        const QChar before = m_text[m_pos - 1];
        const bool afterCount = isDigit(before) && !m_items.constLast().count.isZero();
        if (!afterCount && !isUpper(before) && !isLower(before) && before != QLatin1Char(')'))
            return false;
        qsizetype next = m_pos + 1;
        while (isDigit(at(next)))
            ++next;
        return isUpper(at(next)) || at(next) == QLatin1Char('(');
    }

    // Reads the text into m_items; std::nullopt when it reads.
    std::optional<Stop> items(bool dotsAreHydrate)
    {
        m_dotsAreHydrate = dotsAreHydrate;
        m_dotIsNoHydrate = false;
        m_pos = 0;
        m_items.clear();
        m_multipliers.clear();
        m_opens.clear();
        // A long formula makes long lists: made once at their size, they are not copied as they grow.
        m_items.reserve(std::count_if(m_text.begin(), m_text.end(), [](QChar c) {
            return isUpper(c) || c == QLatin1Char('(') || c == QLatin1Char(')');
        }));
        int elementsInSegment = 0;
        qsizetype segmentStart = 0;
        qsizetype lastSeparator = -1;
        std::optional<Decimal> multiplier = count();
        if (!multiplier)
            return overflow();
        m_multipliers.append(*multiplier);
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (isUpper(c)) {
                qsizetype end = m_pos + 1;
                while (isLower(at(end)))
                    ++end;
                const int section = m_index.find(m_text.sliced(m_pos, end - m_pos));
                if (section < 0)
                    return fault(Fault::UnknownSymbol, m_pos, end - m_pos);
                const qsizetype position = m_pos;
                m_pos = end;
                const std::optional<Decimal> n = count();
                if (!n)
                    return overflow();
                m_items.append({Item::Kind::Element, section, *n, int(m_multipliers.size() - 1), position});
                ++elementsInSegment;
            } else if (isLower(c)) {
                qsizetype end = m_pos + 1;
                while (isLower(at(end)))
                    ++end;
                return fault(Fault::LowerCase, m_pos, end - m_pos);
            } else if (c == QLatin1Char('(')) {
                m_opens.append(m_pos);
                m_items.append({Item::Kind::Open});
                ++m_pos;
            } else if (c == QLatin1Char(')')) {
                if (m_opens.isEmpty())
                    return fault(Fault::UnmatchedClose, m_pos);
                if (m_items.constLast().kind == Item::Kind::Open)
                    return fault(Fault::EmptyBrackets, m_opens.constLast(), m_pos - m_opens.constLast() + 1);
                m_opens.removeLast();
                ++m_pos;
                const std::optional<Decimal> n = count();
                if (!n)
                    return overflow();
                m_items.append({Item::Kind::Close, -1, *n});
            } else if (isSeparator(c) || (c == QLatin1Char('.') && m_dotsAreHydrate)) {
                if (c == QLatin1Char('.') && !standsAsHydrateDot(elementsInSegment)) {
                    m_dotIsNoHydrate = true;
                    return fault(Fault::UnexpectedCharacter, m_pos);
                }
                if (!m_opens.isEmpty() || elementsInSegment == 0)
                    return fault(Fault::MisplacedSeparator, m_pos);
                lastSeparator = m_pos;
                ++m_pos;
                elementsInSegment = 0;
                segmentStart = m_pos;
                multiplier = count();
                if (!multiplier)
                    return overflow();
                m_multipliers.append(*multiplier);
            } else {
                return fault(Fault::UnexpectedCharacter, m_pos);
            }
        }
        if (!m_opens.isEmpty())
            return fault(Fault::UnclosedOpen, m_opens.constLast());
        if (elementsInSegment == 0) {
            if (m_pos > segmentStart)
                return fault(Fault::NoElement, segmentStart, m_pos - segmentStart);
            if (lastSeparator >= 0)
                return fault(Fault::MisplacedSeparator, lastSeparator);
            return fault(Fault::NoElement, 0, 0);
        }
        return std::nullopt;
    }

    // A group's count comes after its elements, so the counts are multiplied in from the right,
    // each group's product once: linear however deep the brackets go.
    std::optional<Stop> multiplyOut(QList<CompactSegment> &segments)
    {
        QList<Decimal> groups{Decimal::whole(1)};
        for (qsizetype k = m_items.size() - 1; k >= 0; --k) {
            Item &item = m_items[k];
            switch (item.kind) {
            case Item::Kind::Close: {
                const Decimal product = groups.constLast() * item.count;
                if (beyondRange(product))
                    return Stop{Status::CountOverflow, Fault::None, item.position, 0};
                groups.append(product);
                break;
            }
            case Item::Kind::Open:
                groups.removeLast();
                break;
            case Item::Kind::Element:
                item.count = item.count * groups.constLast();
                if (beyondRange(item.count) || beyondRange(item.count * m_multipliers[item.segment]))
                    return Stop{Status::CountOverflow, Fault::None, item.position, 0};
                break;
            }
        }
        QList<qsizetype> sizes(m_multipliers.size(), 0);
        for (const Item &item : std::as_const(m_items))
            sizes[item.segment] += item.kind == Item::Kind::Element ? 1 : 0;
        for (qsizetype s = 0; s < m_multipliers.size(); ++s) {
            segments.append({m_multipliers[s], {}});
            segments.last().terms.reserve(sizes[s]);
        }
        for (const Item &item : std::as_const(m_items)) {
            if (item.kind == Item::Kind::Element)
                segments[item.segment].terms.append({item.section, item.count, item.position});
        }
        return std::nullopt;
    }

    QStringView m_text;
    SymbolIndex m_index;
    qsizetype m_pos = 0;
    qsizetype m_countStart = 0;
    bool m_dotsAreHydrate = false;
    bool m_dotIsNoHydrate = false;
    QList<Item> m_items;
    QList<Decimal> m_multipliers;
    QList<qsizetype> m_opens;
};

} // namespace

CompactReading readCompactFormula(QStringView text, const QStringList &symbols)
{
    return Parser(text, symbols).read();
}

} // namespace velmora::molwt
