#include "decimal.h"

#include "numbers.h"

#include <array>
#include <cstdint>

namespace velmora {
namespace {

constexpr int MostDigits = 37;   // 10^37 < 2^127
constexpr int MostDecimals = 30;

using Int128 = __int128;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

constexpr std::array<Int128, MostDigits + 2> powersOfTen = [] {
    std::array<Int128, MostDigits + 2> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

const Int128 Limit = powersOfTen[MostDigits];

bool fits(Int128 m) { return m < Limit && m > -Limit; }

bool fitsInt64(Int128 m) { return m >= INT64_MIN && m <= INT64_MAX; }

// m * 10^n, or std::nullopt past the limit.
std::optional<Int128> scaledUp(Int128 m, int n)
{
    if (n == 0)
        return m;
    if (n > MostDigits)
        return m == 0 ? std::optional<Int128>(0) : std::nullopt;
    Int128 out = 0;
    if (__builtin_mul_overflow(m, powersOfTen[size_t(n)], &out) || !fits(out))
        return std::nullopt;
    return out;
}

} // namespace

Decimal Decimal::whole(qint64 value)
{
    Decimal d;
    d.m_mantissa = value;
    return d;
}

Decimal Decimal::inexact(double value)
{
    Decimal d;
    d.m_exact = false;
    d.m_value = value;
    return d;
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const std::optional<double> value = numbers::parse(text);
    if (!value)
        return std::nullopt;
    // The text is a number in numbers::parse's form; only its digits are read here.
    const auto at = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(); };
    qsizetype i = 0;
    while (isBlank(at(i)))
        ++i;
    bool negative = false;
    if (isSign(at(i)))
        negative = text[i++] == QLatin1Char('-');
    Int128 mantissa = 0;
    int significant = 0;
    int decimals = 0;
    bool tooLong = false;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        if (afterPoint)
            ++decimals;
        if (mantissa == 0 && c == QLatin1Char('0'))
            continue;
        if (++significant > MostDigits)
            tooLong = true;
        else
            mantissa = mantissa * 10 + (c.unicode() - '0');
    }
    if (at(i) == QLatin1Char('e') || at(i) == QLatin1Char('E')) {
        ++i;
        bool negativeExponent = false;
        if (isSign(at(i)))
            negativeExponent = text[i++] == QLatin1Char('-');
        int exponent = 0;
        for (; isDigit(at(i)); ++i) {
            if (exponent > 100000)
                tooLong = true;
            else
                exponent = exponent * 10 + (text[i].unicode() - '0');
        }
        decimals += negativeExponent ? exponent : -exponent;
    }
    if (tooLong || decimals > MostDecimals)
        return inexact(*value);
    if (decimals < 0) {
        const std::optional<Int128> up = scaledUp(mantissa, -decimals);
        if (!up)
            return inexact(*value);
        mantissa = *up;
        decimals = 0;
    }
    Decimal d;
    d.m_mantissa = negative ? -mantissa : mantissa;
    d.m_decimals = decimals;
    return d;
}

bool Decimal::isZero() const { return m_exact ? m_mantissa == 0 : m_value == 0.0; }

double Decimal::toDouble() const
{
    if (!m_exact)
        return m_value;
    // Exact in a double, and one correctly rounded division: the nearest double.
    constexpr Int128 ExactInDouble = Int128(1) << 53;
    if (m_decimals <= 22 && m_mantissa < ExactInDouble && m_mantissa > -ExactInDouble)
        return double(m_mantissa) / double(powersOfTen[size_t(m_decimals)]);
    return *numbers::parse(toString());
}

Decimal Decimal::rounded(int decimals) const
{
    if (!m_exact || decimals >= m_decimals)
        return *this;
    const Int128 unit = powersOfTen[size_t(m_decimals - decimals)];
    Int128 quotient = m_mantissa / unit;
    const Int128 remainder = m_mantissa % unit;
    const Int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > unit || (twice == unit && quotient % 2 != 0))
        quotient += m_mantissa < 0 ? -1 : 1;
    Decimal d;
    d.m_mantissa = quotient;
    d.m_decimals = decimals;
    return d;
}

QString Decimal::toString() const
{
    if (!m_exact)
        return numbers::formatGeneral(m_value);
    Int128 rest = m_mantissa < 0 ? -m_mantissa : m_mantissa;
    QString digits;
    do {
        digits.prepend(QChar(char16_t(u'0' + int(rest % 10))));
        rest /= 10;
    } while (rest != 0);
    if (digits.size() <= m_decimals)
        digits.prepend(QString(m_decimals - digits.size() + 1, QLatin1Char('0')));
    if (m_decimals > 0)
        digits.insert(digits.size() - m_decimals, QLatin1Char('.'));
    if (m_mantissa < 0)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    if (a.m_exact && b.m_exact) {
        const int decimals = qMax(a.m_decimals, b.m_decimals);
        const std::optional<Int128> x = scaledUp(a.m_mantissa, decimals - a.m_decimals);
        const std::optional<Int128> y = scaledUp(b.m_mantissa, decimals - b.m_decimals);
        Int128 sum = 0;
        if (x && y && !__builtin_add_overflow(*x, *y, &sum) && fits(sum)) {
            Decimal d;
            d.m_mantissa = sum;
            d.m_decimals = decimals;
            return d;
        }
    }
    return Decimal::inexact(a.toDouble() + b.toDouble());
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (a.m_exact && b.m_exact && a.m_decimals + b.m_decimals <= MostDecimals) {
        Int128 product = 0;
        // The usual counts and weights are small: a 64-bit product costs a fraction of a 128-bit one.
        qint64 small = 0;
        const bool done = fitsInt64(a.m_mantissa) && fitsInt64(b.m_mantissa)
                          && !__builtin_mul_overflow(qint64(a.m_mantissa), qint64(b.m_mantissa), &small);
        if (done)
            product = small;
        if (done || (!__builtin_mul_overflow(a.m_mantissa, b.m_mantissa, &product) && fits(product))) {
            Decimal d;
            d.m_mantissa = product;
            d.m_decimals = a.m_decimals + b.m_decimals;
            return d;
        }
    }
    return Decimal::inexact(a.toDouble() * b.toDouble());
}

bool operator==(const Decimal &a, const Decimal &b)
{
    if (a.m_exact && b.m_exact) {
        const int decimals = qMax(a.m_decimals, b.m_decimals);
        const std::optional<Int128> x = scaledUp(a.m_mantissa, decimals - a.m_decimals);
        const std::optional<Int128> y = scaledUp(b.m_mantissa, decimals - b.m_decimals);
        if (x && y)
            return *x == *y;
    }
    return a.toDouble() == b.toDouble();
}

} // namespace velmora
