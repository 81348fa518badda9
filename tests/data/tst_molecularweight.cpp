#include "compactformula.h"
#include "elements.h"
#include "molecularweight.h"
#include "numbers.h"
#include "testfolder.h"

#include <QMap>
#include <QTest>

#include <cmath>

using namespace velmora;

namespace {

// (element, count) pairs in the order a formula names them.
using Terms = QList<QPair<int, double>>;

double weightOf(int n)
{
    return *numbers::parse(elements::read(n, elements::AtomicWeight, QStringLiteral("ERROR"), 255));
}

// What the terms weigh, added up in the order given and kept in single precision after each
// step, as a person with the element data and a single-precision calculator would.
float expectedTotal(const Terms &terms)
{
    float total = 0.0f;
    for (const auto &[n, count] : terms)
        total = float(count * weightOf(n) + double(total));
    return total;
}

// Element data without a file: section -> {symbol, weight}.
struct FakeData
{
    QMap<int, QPair<QString, QString>> sections;
    int reads = 0;

    molwt::Reader reader()
    {
        return [this](int section, int key) {
            ++reads;
            const auto it = sections.constFind(section);
            if (it == sections.constEnd())
                return QStringLiteral("ERROR");
            return key == elements::Symbol ? it->first : it->second;
        };
    }
};

} // namespace

class TestMolecularWeight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder.reset(new test::TestFolder);
        QVERIFY(m_folder->decode());
    }

    void cleanup() { m_folder.reset(); }

    void formulas_data()
    {
        const QString fortyDigits = QStringLiteral("1234567890123456789012345678901234567890");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<Terms>("terms");
        QTest::addColumn<int>("failures");
        QTest::addColumn<QStringList>("unrecognised");
        const Terms copperSulphate = {{29, 1}, {16, 1}, {8, 4}};
        const Terms water = {{1, 2}, {8, 1}};
        const QStringList none;
        const auto row = [](const char *name, const QString &formula, const Terms &terms,
                            int failures = 0, const QStringList &unrecognised = {}) {
            QTest::newRow(name) << formula << terms << failures << unrecognised;
        };

        // Blank-separated tokens, whole-token matches first, case ignored.
        row("Cu S O4", QStringLiteral("Cu S O4"), copperSulphate);
        row("lower case", QStringLiteral("cu s o4"), copperSulphate);
        row("upper case", QStringLiteral("CU S O4"), copperSulphate);
        row("blanks around and doubled", QStringLiteral("  Cu  S   O4 "), copperSulphate);
        row("CO is cobalt", QStringLiteral("CO"), {{27, 1}});
        row("co2 is cobalt twice", QStringLiteral("co2"), {{27, 2}});
        row("C O is carbon and oxygen", QStringLiteral("C O"), {{6, 1}, {8, 1}});
        row("H H O", QStringLiteral("H H O"), {{1, 1}, {1, 1}, {8, 1}});
        row("H2 O", QStringLiteral("H2 O"), water);
        row("empty", QString(), {});
        row("blanks only", QStringLiteral("    "), {});
        row("fractional count", QStringLiteral("O2.5"), {{8, 2.5}});
        row("count with exponent", QStringLiteral("O1e1"), {{8, 10}});
        row("zero count", QStringLiteral("O0 H"), {{8, 0}, {1, 1}});
        row("the last element", QStringLiteral("Og2"), {{118, 2}});

        // Tokens that match no symbol whole, read as formulas written without blanks.
        row("H2O", QStringLiteral("H2O"), water);
        row("Fe2O3", QStringLiteral("Fe2O3"), {{26, 2}, {8, 3}});
        row("NaCl", QStringLiteral("NaCl"), {{11, 1}, {17, 1}});
        row("SO4 beside Cu", QStringLiteral("Cu SO4"), copperSulphate);
        row("CuSO4", QStringLiteral("CuSO4"), copperSulphate);
        row("cu s o4 beside CuSO4", QStringLiteral("cu s o4 CuSO4"), copperSulphate + copperSulphate);
        row("C6H12O6", QStringLiteral("C6H12O6"), {{6, 6}, {1, 12}, {8, 6}});
        row("two-letter symbol first", QStringLiteral("CoO"), {{27, 1}, {8, 1}});
        row("renamed elements", QStringLiteral("DsRg2Cn"), {{110, 1}, {111, 2}, {112, 1}});
        row("decimal count", QStringLiteral("H2O2.5"), {{1, 2}, {8, 2.5}});
        row("brackets", QStringLiteral("Ca(OH)2"), {{20, 1}, {8, 2}, {1, 2}});
        row("brackets with counts inside", QStringLiteral("Al2(SO4)3"), {{13, 2}, {16, 3}, {8, 12}});
        row("nested brackets", QStringLiteral("Mg3(Fe(CN)6)2"), {{12, 3}, {26, 2}, {6, 12}, {7, 12}});
        row("bracket without count", QStringLiteral("(H2O)"), water);
        row("hydrate with *", QStringLiteral("CuSO4*5H2O"), copperSulphate + Terms{{1, 10}, {8, 5}});
        row("hydrate with a middle dot", QStringLiteral("CuSO4\u00B75H2O"), copperSulphate + Terms{{1, 10}, {8, 5}});
        row("hydrate of a half", QStringLiteral("CaSO4*0.5H2O"), {{20, 1}, {16, 1}, {8, 4}, {1, 1}, {8, 0.5}});
        row("hydrate without a number", QStringLiteral("NaCl*H2O"), {{11, 1}, {17, 1}, {1, 2}, {8, 1}});
        row("number before a formula", QStringLiteral("2H2O"), {{1, 4}, {8, 2}});

        // What matches nothing is named, once, as typed; it adds nothing.
        row("unknown symbol", QStringLiteral("Xy Zz9 H"), {{1, 1}}, 0, {"Xy", "Zz9"});
        row("unknown between", QStringLiteral("H2 Xx O"), water, 0, {"Xx"});
        row("named once, in order", QStringLiteral("Qq H Xx Qq xx"), {{1, 1}}, 0, {"Qq", "Xx", "xx"});
        row("lone count", QStringLiteral("12 H"), {{1, 1}}, 0, {"12"});
        row("lower case without blanks", QStringLiteral("nacl"), {}, 0, {"nacl"});
        row("letter left over", QStringLiteral("Cx"), {}, 0, {"Cx"});
        row("no such three-letter symbol", QStringLiteral("Uuq"), {}, 0, {"Uuq"});
        row("a former symbol", QStringLiteral("Uub"), {}, 0, {"Uub"});
        row("part of a token", QStringLiteral("NaClXx H"), {{1, 1}}, 0, {"NaClXx"});
        row("unclosed bracket", QStringLiteral("Ca(OH2"), {}, 0, {"Ca(OH2"});
        row("unopened bracket", QStringLiteral("CaOH)2"), {}, 0, {"CaOH)2"});
        row("empty brackets", QStringLiteral("H()2"), {}, 0, {"H()2"});
        row("separator first", QStringLiteral("*H2O"), {}, 0, {"*H2O"});
        row("separator last", QStringLiteral("H2O*"), {}, 0, {"H2O*"});
        row("separators doubled", QStringLiteral("H2O**H2O"), {}, 0, {"H2O**H2O"});
        row("separator in brackets", QStringLiteral("(H2O*H2O)"), {}, 0, {"(H2O*H2O)"});
        row("number alone after a separator", QStringLiteral("H2O*5"), {}, 0, {"H2O*5"});
        row("a dot is no separator", QStringLiteral("H2O.H2O"), {}, 0, {"H2O.H2O"});
        row("other brackets", QStringLiteral("K4[Fe(CN)6]"), {}, 0, {"K4[Fe(CN)6]"});
        row("markup", QStringLiteral("<b>H</b>"), {}, 0, {"<b>H</b>"});

        // Failures are reported as before and add nothing.
        row("forty-digit count", QStringLiteral("Cu O") + fortyDigits + QStringLiteral(" S"), {{29, 1}, {16, 1}}, 1);
        row("forty-digit count without blanks", QStringLiteral("H2O") + fortyDigits + QStringLiteral("H S"),
            {{16, 1}}, 1);
        row("group counts beyond single precision", QStringLiteral("((H)1") + fortyDigits.left(20) + QStringLiteral(")1")
            + fortyDigits.left(20) + QStringLiteral(" S"), {{16, 1}}, 1);
        // "error" equals the missing-value text the element data gives for section "0", whose
        // weight is no number either.
        row("the missing-value text", QStringLiteral("H error O"), {{1, 1}, {8, 1}}, 1);
        row("two failures", QStringLiteral("ERROR H O") + fortyDigits, {{1, 1}}, 2);
    }

    void formulas()
    {
        QFETCH(QString, formula);
        QFETCH(Terms, terms);
        QFETCH(int, failures);
        QFETCH(QStringList, unrecognised);
        const molwt::Calculation got = molwt::calculate(formula, molwt::elementData());
        QCOMPARE(got.total, expectedTotal(terms));
        QCOMPARE(got.failures.size(), qsizetype(failures));
        QCOMPARE(got.unrecognised, unrecognised);
        // The same formula weighed again gives the same.
        QCOMPARE(molwt::calculate(formula, molwt::elementData()).total, got.total);
    }

    // The figures a user sees, for formulas with and without blanks.
    void shownTotals_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cu s o4") << "cu s o4" << "159.602";
        QTest::newRow("Cu SO4") << "Cu SO4" << "159.602";
        QTest::newRow("CuSO4") << "CuSO4" << "159.602";
        QTest::newRow("H2 Xx O") << "H2 Xx O" << "18.015";
        QTest::newRow("H2O") << "H2O" << "18.015";
        QTest::newRow("NaCl") << "NaCl" << "58.43977";
        QTest::newRow("C6H12O6") << "C6H12O6" << "180.156";
        QTest::newRow("CuSO4*5H2O") << "CuSO4*5H2O" << "249.677";
    }

    void shownTotals()
    {
        QFETCH(QString, formula);
        QFETCH(QString, shown);
        QCOMPARE(numbers::formatGeneral(molwt::calculate(formula, molwt::elementData()).total), shown);
    }

    void repeatedSymbolsAddUp()
    {
        const auto total = [](const char *formula) {
            return numbers::formatGeneral(molwt::calculate(QString::fromLatin1(formula), molwt::elementData()).total);
        };
        QCOMPARE(total("H H O"), total("H2 O"));
        QCOMPARE(total("O O O O Cu S"), total("Cu S O4"));
    }

    void failureDescriptions()
    {
        const QStringList failures = molwt::calculate(
            QStringLiteral("error O99999999999999999999999999999999999999999"), molwt::elementData()).failures;
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures[0], QStringLiteral("Type mismatch: the atomic weight of \"error\" in section 0 "
                                             "of the element data is \"ERROR\", which is not a number."));
        QCOMPARE(failures[1], QStringLiteral("Overflow: the count in \"O999999999999999999999999999999999999999...\" "
                                             "lies beyond the range of a single-precision number."));
    }

    // Every section is looked at and every match adds; a failing match stops the token but keeps
    // what its earlier matches added.
    void everyMatchingSectionAdds()
    {
        FakeData data;
        data.sections[3] = {QStringLiteral("Xx"), QStringLiteral("10")};
        data.sections[50] = {QStringLiteral("xX"), QStringLiteral("2.5")};
        data.sections[elements::Count] = {QStringLiteral("XX"), QStringLiteral("1")};
        QString token = QStringLiteral("xx2");
        float total = 1.0f;
        QCOMPARE(molwt::AddTokenWeight(token, total, data.reader()).status, molwt::TokenWeight::Status::Weighed);
        QCOMPARE(total, 1.0f + 2 * (10 + 2.5f + 1));
        QVERIFY(token.isEmpty());
        QCOMPARE(data.reads, elements::Count + 1 + 3); // each symbol once, each match's weight once

        data.sections[50].second = QStringLiteral("1,5");
        data.reads = 0;
        token = QStringLiteral("Xx");
        total = 0.0f;
        const molwt::TokenWeight failure = molwt::AddTokenWeight(token, total, data.reader());
        QCOMPARE(failure.status, molwt::TokenWeight::Status::Failed);
        QVERIFY2(failure.failure.contains(QStringLiteral("\"1,5\"")), qPrintable(failure.failure));
        QCOMPARE(total, 10.0f);         // section 3 added, section 50 failed
        QCOMPARE(data.reads, 51 + 2);   // the last section was not looked at
        QVERIFY(token.isEmpty());
    }

    // A token read without blanks reads the symbols once and each of its elements' weights once,
    // and adds all of its weight or, when a weight fails, nothing.
    void tokenWithoutBlanksReadsEachWeightOnce()
    {
        FakeData data;
        data.sections[1] = {QStringLiteral("H"), QStringLiteral("1")};
        data.sections[6] = {QStringLiteral("C"), QStringLiteral("12")};
        data.sections[8] = {QStringLiteral("O"), QStringLiteral("16")};
        QString token = QStringLiteral("CH3(CH2)2OH");
        float total = 0.5f;
        QCOMPARE(molwt::AddTokenWeight(token, total, data.reader()).status, molwt::TokenWeight::Status::Weighed);
        QCOMPARE(total, 0.5f + 3 * 12 + 8 * 1 + 16);
        QVERIFY(token.isEmpty());
        QCOMPARE(data.reads, elements::Count + 1 + 3);

        data.sections[8].second = QStringLiteral("sixteen");
        token = QStringLiteral("CH3OH");
        total = 0.5f;
        const molwt::TokenWeight got = molwt::AddTokenWeight(token, total, data.reader());
        QCOMPARE(got.status, molwt::TokenWeight::Status::Failed);
        QCOMPARE(got.failure, QStringLiteral("Type mismatch: the atomic weight of \"CH3OH\" in section 8 "
                                             "of the element data is \"sixteen\", which is not a number."));
        QCOMPARE(total, 0.5f); // the carbon and hydrogen read before it add nothing either
        QVERIFY(token.isEmpty());

        data.sections[8].second = QStringLiteral("3e38");
        token = QStringLiteral("O2");
        total = 0.0f;
        QCOMPARE(molwt::AddTokenWeight(token, total, data.reader()).status, molwt::TokenWeight::Status::Failed);
        QCOMPARE(total, 0.0f);
    }

    void readingWithoutBlanks_data()
    {
        using Status = molwt::CompactReading::Status;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<molwt::CompactTerm>>("terms");
        // Section 0 holds the missing-value text, 4 repeats section 1's symbol, 5 is no symbol a
        // formula can write.
        const auto row = [](const char *name, const QString &text, Status status,
                            const QList<molwt::CompactTerm> &terms = {}) {
            QTest::newRow(name) << text << int(status) << terms;
        };
        row("longest symbol first", QStringLiteral("CoCO"), Status::Read, {{2, 1}, {1, 1}, {3, 1}});
        row("three letters", QStringLiteral("UubU"), Status::Read, {{7, 1}, {6, 1}});
        row("first of two equal symbols", QStringLiteral("C2"), Status::Read, {{1, 2}});
        row("decimal counts", QStringLiteral("C2.5O0.5"), Status::Read, {{1, 2.5}, {3, 0.5}});
        row("point without a digit before it", QStringLiteral("C2.5O.5"), Status::NotRecognised);
        row("count with a point and no fraction", QStringLiteral("C2.O"), Status::Read, {{1, 2}, {3, 1}});
        row("groups multiply out", QStringLiteral("2(C(O2)3)1.5*3Co"), Status::Read, {{1, 3}, {3, 18}, {2, 3}});
        row("symbol of another shape", QStringLiteral("Ab"), Status::NotRecognised);
        row("the missing-value text", QStringLiteral("ERROR"), Status::NotRecognised);
        row("sign", QStringLiteral("C-2"), Status::NotRecognised);
        row("exponent", QStringLiteral("C2E3"), Status::NotRecognised);
        row("blank", QStringLiteral("C O"), Status::NotRecognised);
        row("empty", QString(), Status::NotRecognised);
        row("count beyond single precision", QStringLiteral("C1") + QString(39, QLatin1Char('0')), Status::CountOverflow);
        row("number before a part beyond single precision", QStringLiteral("C*1") + QString(39, QLatin1Char('0')) + QLatin1Char('O'),
            Status::CountOverflow);
    }

    void readingWithoutBlanks()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QList<molwt::CompactTerm>, terms);
        const QStringList symbols = {QStringLiteral("ERROR"), QStringLiteral("C"), QStringLiteral("Co"),
                                     QStringLiteral("O"), QStringLiteral("C"), QStringLiteral("AB"),
                                     QStringLiteral("U"), QStringLiteral("Uub")};
        const molwt::CompactReading got = molwt::readCompactFormula(text, symbols);
        QCOMPARE(int(got.status), status);
        QCOMPARE(got.terms, terms);
    }

    // Brackets nest as deep as a formula goes; counts multiplied through them stay exact up to
    // single precision's range and overflow past it.
    void deepBrackets()
    {
        const QStringList symbols = {QStringLiteral("ERROR"), QStringLiteral("H")};
        const auto nested = [](int depth, const QString &count) {
            QString text = QString(depth, QLatin1Char('(')) + QLatin1Char('H');
            for (int i = 0; i < depth; ++i)
                text += QLatin1Char(')') + count;
            return text;
        };
        molwt::CompactReading got = molwt::readCompactFormula(nested(127, QStringLiteral("2")), symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::Read);
        QCOMPARE(got.terms, (QList<molwt::CompactTerm>{{1, std::ldexp(1.0f, 127)}}));
        got = molwt::readCompactFormula(nested(128, QStringLiteral("2")), symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::CountOverflow);

        const QString deepest = nested(16383, QString());
        QCOMPARE(deepest.size(), 32767);
        got = molwt::readCompactFormula(deepest, symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::Read);
        QCOMPARE(got.terms, (QList<molwt::CompactTerm>{{1, 1.0f}}));
        QCOMPARE(molwt::readCompactFormula(deepest.chopped(1), symbols).status,
                 molwt::CompactReading::Status::NotRecognised);
    }

    void totalBeyondSinglePrecision()
    {
        FakeData data;
        data.sections[1] = {QStringLiteral("A"), QStringLiteral("3e38")};
        data.sections[2] = {QStringLiteral("B"), QStringLiteral("1")};
        const molwt::Calculation got = molwt::calculate(QStringLiteral("A A B"), data.reader());
        QCOMPARE(got.failures.size(), 1);
        QVERIFY2(got.failures[0].startsWith(QStringLiteral("Overflow: the weight of \"A\"")), qPrintable(got.failures[0]));
        QCOMPARE(got.total, float(3e38 + 1)); // the second A added nothing; B still counted

        data.sections[1].second = QStringLiteral("1e999"); // reads as a number, but no single one
        QCOMPARE(molwt::calculate(QStringLiteral("A"), data.reader()).failures.size(), 1);
    }

    // A formula as long as the text box takes: 16,384 tokens of 113 reads each.
    void longestFormulaCompletes()
    {
        QString formula = QStringLiteral("H ").repeated(16383) + QStringLiteral("H");
        QCOMPARE(formula.size(), 32767);
        Terms terms;
        for (int i = 0; i < 16384; ++i)
            terms.append({1, 1});
        const molwt::Calculation got = molwt::calculate(formula, molwt::elementData());
        QCOMPARE(got.total, expectedTotal(terms));
        QVERIFY(got.failures.isEmpty());
    }

    // A formula as long as the text box takes, written without blanks: one token.
    void longestFormulaWithoutBlanks()
    {
        QString formula = QStringLiteral("C6H12O6").repeated(4681);
        Terms terms;
        for (int i = 0; i < 4681; ++i)
            terms += Terms{{6, 6}, {1, 12}, {8, 6}};
        QCOMPARE(formula.size(), 32767);
        const molwt::Calculation got = molwt::calculate(formula, molwt::elementData());
        QCOMPARE(got.total, expectedTotal(terms));
        QVERIFY(got.failures.isEmpty());
        QVERIFY(got.unrecognised.isEmpty());
    }

    // Longer than a 16-bit count of characters: every token still weighs, none is skipped or
    // counted twice.
    void formulaBeyond32767Characters()
    {
        FakeData data;
        data.sections[1] = {QStringLiteral("A"), QStringLiteral("1")};
        const QString formula = QStringLiteral("A2 ").repeated(13333) + QStringLiteral("A");
        QCOMPARE(formula.size(), 40000);
        const molwt::Calculation got = molwt::calculate(formula, data.reader());
        QCOMPARE(got.total, 13333.0f * 2 + 1);
        QVERIFY(got.failures.isEmpty());
    }

private:
    std::unique_ptr<test::TestFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestMolecularWeight)
#include "tst_molecularweight.moc"
