#include "temperature.h"

#include <algorithm>
#include <cstdint>

namespace velmora::temperature {
namespace {

// Enough for any stored temperature: 18 decimal digits in all.
constexpr int MaxDigits = 18;

struct Decimal {
    std::int64_t units = 0; // the value times 10^scale
    int scale = 0;
};

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::optional<Decimal> parseDecimal(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    Decimal d;
    int digits = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            if (++digits > MaxDigits)
                return std::nullopt;
            d.units = d.units * 10 + (c.unicode() - u'0');
            if (point)
                ++d.scale;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (negative)
        d.units = -d.units;
    return d;
}

std::int64_t rescale(std::int64_t units, int from, int to) { return units * pow10(to - from); }

// Divides by 10^n, rounding halves to the even neighbour.
std::int64_t roundDown(std::int64_t units, int n)
{
    if (n <= 0)
        return units;
    const std::int64_t p = pow10(n);
    std::int64_t q = units / p;
    std::int64_t r = units % p;
    if (r < 0) {
        r += p;
        --q;
    }
    if (2 * r > p || (2 * r == p && (q % 2 != 0)))
        ++q;
    return q;
}

QString digits(std::int64_t units, int scale)
{
    const bool negative = units < 0;
    QString s = QString::number(negative ? -units : units);
    if (scale > 0) {
        if (s.size() <= scale)
            s.prepend(QString(scale - s.size() + 1, u'0'));
        s.insert(s.size() - scale, u'.');
    }
    return negative ? u'-' + s : s;
}

} // namespace

QString symbol(Unit unit)
{
    switch (unit) {
    case Unit::Celsius:
        return QStringLiteral("\u00B0C");
    case Unit::Fahrenheit:
        return QStringLiteral("\u00B0F");
    case Unit::Kelvin:
        break;
    }
    return QStringLiteral("K");
}

double fromKelvin(double kelvin, Unit unit)
{
    switch (unit) {
    case Unit::Celsius:
        return kelvin - 273.15;
    case Unit::Fahrenheit:
        return (kelvin - 273.15) * 1.8 + 32;
    case Unit::Kelvin:
        break;
    }
    return kelvin;
}

double toKelvin(double value, Unit unit)
{
    switch (unit) {
    case Unit::Celsius:
        return value + 273.15;
    case Unit::Fahrenheit:
        return (value - 32) / 1.8 + 273.15;
    case Unit::Kelvin:
        break;
    }
    return value;
}

std::optional<Converted> convert(QStringView kelvinText, Unit unit)
{
    const std::optional<Decimal> k = parseDecimal(kelvinText);
    if (!k)
        return std::nullopt;
    // Worked at a scale of at least 10^-2 (273.15 needs it), one more for Fahrenheit's 1.8.
    const int work = std::max(k->scale, 2);
    std::int64_t units = rescale(k->units, k->scale, work);
    int scale = work;
    if (unit != Unit::Kelvin)
        units -= rescale(27315, 2, work);
    if (unit == Unit::Fahrenheit) {
        units = units * 18 + rescale(32, 0, work + 1);
        scale = work + 1;
    }
    const std::int64_t shown = roundDown(units, scale - k->scale);
    Converted c;
    c.text = digits(shown, k->scale);
    c.value = double(shown) / double(pow10(k->scale));
    return c;
}

QString display(QStringView kelvinText, Unit unit, const QLocale &locale)
{
    const std::optional<Converted> c = convert(kelvinText, unit);
    if (!c)
        return kelvinText.toString();
    QString text = c->text;
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    QString shown = whole.startsWith(u'-') ? locale.negativeSign() + whole.mid(1) : whole;
    if (point >= 0)
        shown += locale.decimalPoint() + text.mid(point + 1);
    return shown;
}

QString code(Unit unit)
{
    switch (unit) {
    case Unit::Celsius:
        return QStringLiteral("C");
    case Unit::Fahrenheit:
        return QStringLiteral("F");
    case Unit::Kelvin:
        break;
    }
    return QStringLiteral("K");
}

Unit fromCode(QStringView code)
{
    const QStringView c = code.trimmed();
    if (c.compare(u"C", Qt::CaseInsensitive) == 0)
        return Unit::Celsius;
    if (c.compare(u"F", Qt::CaseInsensitive) == 0)
        return Unit::Fahrenheit;
    return Unit::Kelvin;
}

} // namespace velmora::temperature
