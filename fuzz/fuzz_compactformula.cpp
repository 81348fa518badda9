// Formulas written without blanks, on any text, over a small symbol table: no crash; a formula
// that reads has terms of symbols that can be written, with finite counts in single precision's
// range, and weighs exactly what the same terms written with blanks weigh; one that does not read
// has no terms.
#include "compactformula.h"
#include "molecularweight.h"

#include <QString>
#include <QStringList>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

// No two symbols equal without regard to case, so that a blank-separated token matches one.
const char *const Symbols[] = {"ERROR", "H", "He", "C", "Co", "O", "U", "Uub", "Uun", "N", "Na", "Cl", "S", "ab"};
const char *const Weights[] = {"ERROR", "1.008", "4.0026", "12.011", "58.933", "15.999", "238.03", "285", "281",
                               "14.007", "22.99", "35.45", "32.06", "7"};
constexpr int Count = int(sizeof Symbols / sizeof *Symbols);

QString text(int section, int key)
{
    if (section < 0 || section >= Count)
        return QStringLiteral("ERROR");
    return QString::fromLatin1(key == 2 ? Symbols[section] : Weights[section]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList symbols = [] {
        QStringList list;
        for (int s = 0; s < Count; ++s)
            list.append(text(s, 2));
        return list;
    }();
    const QString formula = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const molwt::CompactReading got = molwt::readCompactFormula(formula, symbols);
    if (got.status != molwt::CompactReading::Status::Read) {
        if (!got.terms.isEmpty())
            std::abort();
        return 0;
    }
    if (got.terms.isEmpty())
        std::abort();

    QString withBlanks;
    float total = 0.0f;
    bool overflow = false;
    for (const molwt::CompactTerm &term : got.terms) {
        // Section 0 and the lower-case symbol cannot be written without blanks.
        if (term.section < 1 || term.section >= Count - 1)
            std::abort();
        if (!std::isfinite(term.count) || term.count < 0.0f || term.count > FLT_MAX)
            std::abort();
        char count[32];
        std::snprintf(count, sizeof count, "%.9g", double(term.count));
        withBlanks += QString::fromLatin1(Symbols[term.section]) + QString::fromLatin1(count) + QLatin1Char(' ');
        const double sum = double(term.count) * std::strtod(Weights[term.section], nullptr) + double(total);
        overflow = overflow || std::fabs(sum) > FLT_MAX;
        total = float(sum);
    }
    const molwt::Calculation blanks = molwt::calculate(withBlanks, text);
    if (!overflow && (blanks.total != total || !blanks.failures.isEmpty() || !blanks.unrecognised.isEmpty()))
        std::abort();
    return 0;
}
