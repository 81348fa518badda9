// Formula weighing on any text, over a small in-memory table: no crash; the total stays a
// finite, non-negative single-precision number (every weight here is positive and a count can
// carry no sign); no token fails more than once, nor both fails and goes unrecognised.
#include "molecularweight.h"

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
            return QStringLiteral("ERROR");
        return QString::fromLatin1(key == 2 ? symbols[section] : weights[section]);
    };
    const molwt::Calculation got = molwt::calculate(formula, read);
    if (!std::isfinite(got.total) || got.total < 0.0f)
        std::abort();
    if (got.failures.size() + got.unrecognised.size() > formula.count(QLatin1Char(' ')) + 1)
        std::abort();
    return 0;
}
