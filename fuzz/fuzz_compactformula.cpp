// Formulas written without blanks, on any text, over a small symbol table: no crash; a formula
// that reads has segments of terms of symbols that can be written, with counts in single
// precision's range, and weighs exactly what the same terms written with blanks weigh; one that
// does not read has no segments and a fault inside the text.
#include "compactformula.h"
#include "molecularweight.h"

#include <QString>
#include <QStringList>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velmora;

namespace {

// No two symbols equal without regard to case, so that a blank-separated token matches one.
const char *const Symbols[] = {"ERROR", "H", "He", "C", "Co", "O", "U", "Uub", "Uun", "N", "Na", "Cl", "S", "ab"};
const char *const Weights[] = {"ERROR", "1.008", "4.0026", "12.011", "58.933", "15.999", "238.03", "285", "281",
                               "14.007", "22.98976928", "35.45", "32.06", "7"};
constexpr int Count = int(sizeof Symbols / sizeof *Symbols);

QString text(int section, int key)
{
    if (section < 0 || section >= Count)
        return molwt::missingValue();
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
        if (!got.segments.isEmpty() || got.position < 0 || got.position + got.length > formula.size())
            std::abort();
        if (got.status == molwt::CompactReading::Status::NotRecognised && got.fault == molwt::CompactReading::Fault::None)
            std::abort();
        return 0;
    }
    if (got.segments.isEmpty())
        std::abort();

    QString withBlanks;
    Decimal total;
    bool exact = true;
    for (const molwt::CompactSegment &segment : got.segments) {
        if (segment.terms.isEmpty())
            std::abort();
        for (const molwt::CompactTerm &term : segment.terms) {
            // Section 0 and the lower-case symbol cannot be written without blanks.
            if (term.section < 1 || term.section >= Count - 1)
                std::abort();
            const Decimal count = segment.multiplier * term.count;
            if (count.toDouble() < 0.0 || count.toDouble() > double(FLT_MAX))
                std::abort();
            exact = exact && count.isExact();
            withBlanks += QString::fromLatin1(Symbols[term.section]) + count.toString() + QLatin1Char(' ');
            total = total + count * *Decimal::parse(QString::fromLatin1(Weights[term.section]));
        }
    }
    if (!exact || std::fabs(total.toDouble()) > double(FLT_MAX))
        return 0;
    const molwt::Calculation blanks = molwt::calculate(withBlanks, text);
    if (!(blanks.total == total) || !blanks.failures.isEmpty() || !blanks.unrecognised.isEmpty())
        std::abort();
    return 0;
}
