// Formula weighing on any text, over a small in-memory table: no crash; the total is finite and
// not negative (every weight here is positive and a count can carry no sign); the composition adds
// up to it exactly; no token fails more than once, nor both fails and goes unrecognised; and the
// total as shown is right to every digit it shows, with at most seven of them.
#include "molecularweight.h"
#include "numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString formula = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Section 3 repeats section 1's symbol; section 0 answers with the missing-value text and a
    // weight that is no number; section 4's weight overflows any total.
    const molwt::Reader read = [](int section, int key) -> QString {
        static const char *const symbols[] = {"ERROR", "H", "Uub", "h", "Big", "O"};
        static const char *const weights[] = {"ERROR", "1.008", "277", "2", "3e38", "15.999"};
        if (section < 0 || section > 5)
            return molwt::missingValue();
        return QString::fromLatin1(key == 2 ? symbols[section] : weights[section]);
    };
    const molwt::Calculation got = molwt::calculate(formula, read);
    const double total = got.total.toDouble();
    if (!std::isfinite(total) || total < 0.0)
        std::abort();
    if (got.failures.size() + got.unrecognised.size() > formula.count(QLatin1Char(' ')) + 1)
        std::abort();
    Decimal sum;
    for (const molwt::Component &c : got.composition)
        sum = sum + c.subtotal;
    if (got.total.isExact() && sum.isExact() && !(sum == got.total))
        std::abort();

    const QString shown = molwt::formatWeight(got.total, QLocale::c());
    const std::optional<double> value = numbers::parse(shown);
    if (!value)
        std::abort();
    if (got.total.isExact() && total >= 1e-4 && total < 1e7 && !shown.contains(QLatin1Char('E'))) {
        const qsizetype point = shown.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
        QString significant;
        for (const QChar c : shown) {
            if (c.isDigit() && !(significant.isEmpty() && c == QLatin1Char('0')))
                significant += c;
        }
        if (significant.size() > 7)
            std::abort();
        if (std::fabs(*value - total) > 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-12 * total)
            std::abort();
    }
    return 0;
}
