#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace velmora {

// An exact decimal number: a whole mantissa and the number of digits after the point. Sums of
// atomic weights come out right to their last digit ("1.008" added 2000 times is 2016.000, where
// a binary double drifts). The digits after the point are kept as written ("2.50" keeps two), and
// they combine as in a written sum: a sum has as many as the most of its terms, a product the sum
// of its factors'. A number beyond what 128 bits hold (more than 37 digits, or more than 30 after
// the point) is carried on as a double and is then no longer exact.
class Decimal
{
public:
    Decimal() = default; // 0, exact, no digits after the point
    static Decimal whole(qint64 value);

    // Reads number text as numbers::parse does (blanks, a sign, digits with a point, an exponent)
    // and gives the same value; std::nullopt when the text is no number.
    static std::optional<Decimal> parse(QStringView text);

    bool isExact() const { return m_exact; }
    // The digits after the point; 0 when not exact.
    int decimals() const { return m_exact ? m_decimals : 0; }
    bool isZero() const;
    double toDouble() const;

    // Rounded to `decimals` digits after the point, a half to the even neighbour; no more digits
    // than it has. A number that is not exact stays as it is.
    Decimal rounded(int decimals) const;

    // Plain decimal text with every digit it carries ("2.50", "0.95", "16"), "." as the point
    // whatever the locale, as a formula is typed; exponent form ("1E+30") when not exact.
    QString toString() const;

    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    // The same value: 2.5 equals 2.50.
    friend bool operator==(const Decimal &a, const Decimal &b);

private:
    using Int128 = __int128;
    static Decimal inexact(double value);

    Int128 m_mantissa = 0;
    int m_decimals = 0;
    bool m_exact = true;
    double m_value = 0.0; // when not exact
};

} // namespace velmora
