// The calculator: one token (113 symbol reads), "Cu S O4", and a full 32,767-character formula of
// one-letter tokens, each beside the same number of bare stat() calls of the data file: what
// checking the file at every read would cost (a weighing checks it once). Then formulas written
// without blanks: one token ("C6H12O6", "Al2(SO4)3": 113 symbol reads and one weight read an
// element), a token that reads neither way, tokens read twice (a symbol in another case, a full
// stop that turns out a decimal point) or with a hydrate dot, and 32,767 characters as one token
// and as tokens of water.
#include "elements.h"
#include "molecularweight.h"
#include "programfolder.h"
#include "scrambled.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

using namespace velmora;

namespace {

struct Folder {
    QTemporaryDir dir;
    Folder()
    {
        if (!DecodeDataFile(QStringLiteral(VELMORA_BENCH_PROGRAM_DIR "/zarthen.per"),
                            dir.filePath(QStringLiteral("zarth.per"))).ok)
            std::abort();
        ProgramFolder::setPath(dir.path());
    }
};

Folder &folder()
{
    static Folder f;
    return f;
}

// `piece` repeated to 32,767 characters, the last one cut.
QString longFormula(const QString &piece)
{
    QString formula = piece.repeated(32767 / piece.size() + 1);
    formula.truncate(32767);
    return formula;
}

void stats(benchmark::State &state, long count)
{
    folder();
    const QByteArray path = QFile::encodeName(ProgramFolder::file(ProgramFolder::File::Zarth));
    struct stat st {};
    for (auto _ : state) {
        for (long i = 0; i < count; ++i)
            benchmark::DoNotOptimize(::stat(path.constData(), &st));
    }
}

void oneToken(benchmark::State &state, const QString &text)
{
    folder();
    const molwt::Reader read = molwt::elementData();
    for (auto _ : state) {
        QString token = text;
        Decimal total;
        benchmark::DoNotOptimize(molwt::AddTokenWeight(token, total, read));
    }
}

void OneToken(benchmark::State &state) { oneToken(state, QStringLiteral("Fe")); }
BENCHMARK(OneToken)->Unit(benchmark::kMicrosecond);

void Stats113(benchmark::State &state) { stats(state, 113); }
BENCHMARK(Stats113)->Unit(benchmark::kMicrosecond);

void CopperSulphate(benchmark::State &state)
{
    folder();
    const molwt::Reader read = molwt::elementData();
    for (auto _ : state)
        benchmark::DoNotOptimize(molwt::calculate(u"Cu S O4", read));
}
BENCHMARK(CopperSulphate)->Unit(benchmark::kMicrosecond);

void longFormula(benchmark::State &state, const QString &piece)
{
    folder();
    const molwt::Reader read = molwt::elementData();
    const QString formula = longFormula(piece);
    for (auto _ : state)
        benchmark::DoNotOptimize(molwt::calculate(formula, read));
}

void LongFormula(benchmark::State &state) { longFormula(state, QStringLiteral("H ")); }
BENCHMARK(LongFormula)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same number of stat() calls as the long formula's reads: 16,384 tokens of 113 reads.
void LongFormulaStats(benchmark::State &state) { stats(state, 16384L * 113); }
BENCHMARK(LongFormulaStats)->Unit(benchmark::kMillisecond)->Iterations(3);

void TokenWithoutBlanks(benchmark::State &state) { oneToken(state, QStringLiteral("C6H12O6")); }
BENCHMARK(TokenWithoutBlanks)->Unit(benchmark::kMicrosecond);

void TokenWithBrackets(benchmark::State &state) { oneToken(state, QStringLiteral("Al2(SO4)3")); }
BENCHMARK(TokenWithBrackets)->Unit(benchmark::kMicrosecond);

void TokenNotRecognised(benchmark::State &state) { oneToken(state, QStringLiteral("Xx")); }
BENCHMARK(TokenNotRecognised)->Unit(benchmark::kMicrosecond);

// A symbol matched in another case that also reads without blanks: the token is read twice.
void TokenReadInAnotherCase(benchmark::State &state) { oneToken(state, QStringLiteral("CO2")); }
BENCHMARK(TokenReadInAnotherCase)->Unit(benchmark::kMicrosecond);

// A hydrate written with a full stop: read once taking it for the hydrate dot.
void TokenWithHydrateDot(benchmark::State &state) { oneToken(state, QStringLiteral("CuSO4.5H2O")); }
BENCHMARK(TokenWithHydrateDot)->Unit(benchmark::kMicrosecond);

// A full stop that is a decimal point after all: read twice.
void TokenWithDecimals(benchmark::State &state) { oneToken(state, QStringLiteral("LaNi4.5Al0.5")); }
BENCHMARK(TokenWithDecimals)->Unit(benchmark::kMicrosecond);

// One token of 32,767 characters: "C6H12O6" over and over.
void LongFormulaWithoutBlanks(benchmark::State &state) { longFormula(state, QStringLiteral("C6H12O6")); }
BENCHMARK(LongFormulaWithoutBlanks)->Unit(benchmark::kMillisecond)->Iterations(3);

// 8,192 tokens of water, each read without blanks.
void LongFormulaOfWaters(benchmark::State &state) { longFormula(state, QStringLiteral("H2O ")); }
BENCHMARK(LongFormulaOfWaters)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
