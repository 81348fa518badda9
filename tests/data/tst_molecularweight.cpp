#include "compactformula.h"
#include "decimal.h"
#include "elements.h"
#include "molecularweight.h"
#include "numbers.h"
#include "testfolder.h"

#include <QMap>
#include <QTest>

#include <cmath>

using namespace velmora;
using Fault = molwt::CompactReading::Fault;

namespace velmora {
// So that QCOMPARE prints a Decimal it finds unequal.
char *toString(const Decimal &d) { return qstrdup(d.toString().toUtf8().constData()); }
} // namespace velmora

namespace {

Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

QString shown(const Decimal &d) { return molwt::formatWeight(d, QLocale::c()); }

// Element data without a file: section -> {symbol, weight}; names are "Element <section>".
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
                return molwt::missingValue();
            if (key == elements::Name)
                return QStringLiteral("Element %1").arg(section);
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

    // What a user sees: the total, and how each formula was read. The totals are the exact sums
    // of the element data's weights, shown with their decimals, at most seven digits.
    void formulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("readAs");
        QTest::addColumn<QStringList>("unrecognised");
        QTest::addColumn<int>("failures");
        const QString fortyDigits = QStringLiteral("1234567890123456789012345678901234567890");
        const auto row = [](const char *name, const QString &formula, const char *total, const char *readAs,
                            const QStringList &unrecognised = {}, int failures = 0) {
            QTest::newRow(name) << formula << QString::fromLatin1(total) << QString::fromUtf8(readAs)
                                << unrecognised << failures;
        };
        // The blank-separated formulas keep their totals; a token that is a symbol in any case is it.
        row("Cu S O4", QStringLiteral("Cu S O4"), "159.602", "Cu S O4");
        row("lower case", QStringLiteral("cu s o4"), "159.602", "Cu S O4");
        row("blanks around and doubled", QStringLiteral("  Cu  S   O4 "), "159.602", "Cu S O4");
        row("CO is cobalt", QStringLiteral("CO"), "58.93319", "Co");
        row("C O", QStringLiteral("C O"), "28.010", "C O");
        row("H H O", QStringLiteral("H H O"), "18.015", "H H O");
        row("H2 O", QStringLiteral("H2 O"), "18.015", "H2 O");
        row("empty", QString(), "0", "");
        row("blanks only", QStringLiteral("    "), "0", "");
        row("fractional count", QStringLiteral("O2.5"), "39.9975", "O2.5");
        row("count with exponent", QStringLiteral("O1e1"), "159.990", "O10");
        row("zero count", QStringLiteral("O0 H"), "1.008", "O0 H");
        row("lone count", QStringLiteral("12 H"), "1.008", "H", {"12"});
        row("forty-digit count", QStringLiteral("Cu O") + fortyDigits + QStringLiteral(" S"), "95.606", "Cu S", {}, 1);

        // Read as a symbol in another case: the total stays, the reading shows what was weighed.
        row("CO2", QStringLiteral("CO2"), "117.8664", "Co2");
        row("NO2", QStringLiteral("NO2"), "518", "No2");
        row("HF", QStringLiteral("HF"), "178.49", "Hf");
        row("CF4", QStringLiteral("CF4"), "1004", "Cf4");
        row("PO4", QStringLiteral("PO4"), "836", "Po4");
        row("NI3", QStringLiteral("NI3"), "176.0802", "Ni3");

        // The hydrate dot, and the decimal point.
        row("CuSO4.5H2O", QStringLiteral("CuSO4.5H2O"), "249.677", "Cu S O4 · 5 H2 O");
        row("Na2CO3.10H2O", QStringLiteral("Na2CO3.10H2O"), "286.1375", "Na2 C O3 · 10 H2 O");
        row("CaSO4.2H2O", QStringLiteral("CaSO4.2H2O"), "172.164", "Ca S O4 · 2 H2 O");
        row("dot after a symbol", QStringLiteral("NaCl.H2O"), "76.45477", "Na Cl · H2 O");
        row("dot after a bracket's count", QStringLiteral("Ca(NO3)2.4H2O"), "236.146", "Ca N2 O6 · 4 H2 O");
        row("two dots", QStringLiteral("CuSO4.5H2O.2NH3"), "283.739", "Cu S O4 · 5 H2 O · 2 N H3");
        row("hydrate with *", QStringLiteral("CuSO4*5H2O"), "249.677", "Cu S O4 · 5 H2 O");
        row("hydrate with a middle dot", QStringLiteral("CuSO4\u00B75H2O"), "249.677", "Cu S O4 · 5 H2 O");
        row("hydrate of a half", QStringLiteral("CuSO4*0.5H2O"), "168.6095", "Cu S O4 · 0.5 H2 O");
        row("Fe0.95O", QStringLiteral("Fe0.95O"), "69.05175", "Fe0.95 O");
        row("decimal at the end", QStringLiteral("H2O2.5"), "42.0135", "H2 O2.5");
        row("one element before the dot", QStringLiteral("Cu1.8S"), "146.4428", "Cu1.8 S");
        row("a decimal elsewhere", QStringLiteral("LaNi4.5Al0.5"), "416.5165", "La Ni4.5 Al0.5");

        // Without blanks.
        row("H2O", QStringLiteral("H2O"), "18.015", "H2 O");
        row("Fe2O3", QStringLiteral("Fe2O3"), "159.687", "Fe2 O3");
        row("NaCl", QStringLiteral("NaCl"), "58.43977", "Na Cl");
        row("C6H12O6", QStringLiteral("C6H12O6"), "180.156", "C6 H12 O6");
        row("the last element", QStringLiteral("Og2"), "588", "Og2");
        row("renamed elements", QStringLiteral("DsRg2Cn"), "1128", "Ds Rg2 Cn");
        row("brackets", QStringLiteral("Ca(OH)2"), "74.092", "Ca O2 H2");
        row("brackets with counts inside", QStringLiteral("Al2(SO4)3"), "342.1311", "Al2 S3 O12");
        row("number before a formula", QStringLiteral("2H2O"), "36.030", "2 H2 O");
        row("beside a blank-separated token", QStringLiteral("cu s o4 CuSO4"), "319.204", "Cu S O4 Cu S O4");

        // What reads neither way is named once, and adds nothing.
        row("unknown symbols", QStringLiteral("Xy Zz9 H Xy"), "1.008", "H", {"Xy", "Zz9"});
        row("the missing-value text", QStringLiteral("H error O"), "17.007", "H O", {"error"});
        row("unmatched bracket", QStringLiteral("H2O)"), "0", "", {"H2O)"});
    }

    void formulas()
    {
        QFETCH(QString, formula);
        QFETCH(QString, total);
        QFETCH(QString, readAs);
        QFETCH(QStringList, unrecognised);
        QFETCH(int, failures);
        const molwt::Calculation got = molwt::calculate(formula, molwt::elementData());
        QCOMPARE(shown(got.total), total);
        QCOMPARE(molwt::formulaText(got.reading), readAs);
        QStringList named;
        for (const molwt::Unrecognised &u : got.unrecognised)
            named.append(u.token);
        QCOMPARE(named, unrecognised);
        QCOMPARE(got.failures.size(), qsizetype(failures));
        // The composition adds up to the total, exactly.
        Decimal sum;
        for (const molwt::Component &c : got.composition)
            sum = sum + c.subtotal;
        QCOMPARE(sum, got.total);
    }

    // Long formulas sum without drift: "H " 2000 times, "C" 32,767 times as one token.
    void longSumsAreExact_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("count");
        QTest::newRow("H 2000 times") << QStringLiteral("H ").repeated(2000) << "2016.000" << "2000";
        QTest::newRow("C 32,767 times") << QStringLiteral("C").repeated(32767) << "393564.4" << "32767";
        QTest::newRow("as long as the box holds") << (QStringLiteral("H ").repeated(16383) + QLatin1Char('H'))
                                                  << "16515.07" << "16384";
        QTest::newRow("longer than 16 bits count") << (QStringLiteral("H2 ").repeated(13333) + QLatin1Char('H'))
                                                   << "26880.34" << "26667";
    }

    void longSumsAreExact()
    {
        QFETCH(QString, formula);
        QFETCH(QString, total);
        QFETCH(QString, count);
        const molwt::Calculation got = molwt::calculate(formula, molwt::elementData());
        QCOMPARE(shown(got.total), total);
        QVERIFY(got.total.isExact());
        QCOMPARE(got.composition.size(), 1);
        QCOMPARE(got.composition[0].count.toString(), count);
        QVERIFY(got.failures.isEmpty());
    }

    // A token read as a symbol only because case was ignored, which reads otherwise in proper
    // case, says so: once a token text, with both readings.
    void caseNotes_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("notes"); // token: read as / proper case
        QTest::newRow("CO2") << "CO2" << QStringList{"CO2: Co2 / C O2"};
        QTest::newRow("NO") << "NO" << QStringList{"NO: No / N O"};
        QTest::newRow("HF") << "HF" << QStringList{"HF: Hf / H F"};
        QTest::newRow("CF4") << "CF4" << QStringList{"CF4: Cf4 / C F4"};
        QTest::newRow("BI3") << "BI3" << QStringList{"BI3: Bi3 / B I3"};
        QTest::newRow("NI3 PO4") << "NI3 PO4" << QStringList{"NI3: Ni3 / N I3", "PO4: Po4 / P O4"};
        QTest::newRow("once a token") << "CO CO H CO" << QStringList{"CO: Co / C O"};
        QTest::newRow("CU in CU S O4") << "CU S O4" << QStringList{"CU: Cu / C U"};
        QTest::newRow("in its own case") << "Co2 Cu S O4" << QStringList{};
        QTest::newRow("lower case reads no other way") << "co2 cu" << QStringList{};
        QTest::newRow("no other reading") << "FE" << QStringList{};
        QTest::newRow("without blanks") << "CO2.5" << QStringList{"CO2.5: Co2.5 / C O2.5"};
    }

    void caseNotes()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, notes);
        QStringList got;
        for (const molwt::CaseNote &n : molwt::calculate(formula, molwt::elementData()).caseNotes)
            got.append(n.token + QStringLiteral(": ") + molwt::formulaText(n.readAs) + QStringLiteral(" / ")
                       + molwt::formulaText(n.properCase));
        QCOMPARE(got, notes);
    }

    // A symbol an older table used names the symbol of today; nothing else gets a hint.
    void formerSymbolsNameTheirSuccessor_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("Uub") << "Uub" << QStringList{"Uub: Cn"};
        QTest::newRow("any case, with a count") << "uub2 ku" << QStringList{"uub2: Cn", "ku: Rf"};
        QTest::newRow("inside a formula") << "UunO2 HaCl5" << QStringList{"UunO2: Ds", "HaCl5: Db"};
        QTest::newRow("Uuu") << "Uuu" << QStringList{"Uuu: Rg"};
        QTest::newRow("unknown, no hint") << "Xx Uuq" << QStringList{"Xx: ", "Uuq: "};
        QTest::newRow("today's symbols weigh") << "Cn Rf Db" << QStringList{};
    }

    void formerSymbolsNameTheirSuccessor()
    {
        QFETCH(QString, formula);
        QFETCH(QStringList, hints);
        QStringList got;
        for (const molwt::Unrecognised &u : molwt::calculate(formula, molwt::elementData()).unrecognised)
            got.append(u.token + QStringLiteral(": ") + u.hint);
        QCOMPARE(got, hints);
    }

    // What is wrong with a formula without blanks, and where.
    void faults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("length");
        const auto row = [](const char *text, Fault fault, qsizetype position, qsizetype length) {
            QTest::newRow(text) << QString::fromUtf8(text) << fault << position << length;
        };
        row("H2O)", Fault::UnmatchedClose, 3, 1);
        row("Ca(OH2", Fault::UnclosedOpen, 2, 1);
        row("((H)2", Fault::UnclosedOpen, 0, 1);
        row("H()2", Fault::EmptyBrackets, 1, 2);
        row("*H2O", Fault::MisplacedSeparator, 0, 1);
        row("H2O*", Fault::MisplacedSeparator, 3, 1);
        row("H2O**H2O", Fault::MisplacedSeparator, 4, 1);
        row("(H2O·H2O)", Fault::MisplacedSeparator, 4, 1);
        row("H2O*5", Fault::NoElement, 4, 1);
        row("12", Fault::NoElement, 0, 2);
        row("Xx", Fault::UnknownSymbol, 0, 2);
        row("CoCx", Fault::UnknownSymbol, 2, 2);
        row("NaClXx", Fault::UnknownSymbol, 4, 2);
        row("C2E3", Fault::UnknownSymbol, 2, 1);
        row("nacl", Fault::LowerCase, 0, 4);
        row("K4[Fe(CN)6]", Fault::UnexpectedCharacter, 2, 1);
        row("C-2", Fault::UnexpectedCharacter, 1, 1);
        row("Cu.5", Fault::UnexpectedCharacter, 2, 1);
        row("C O", Fault::UnexpectedCharacter, 1, 1);
    }

    void faults()
    {
        QFETCH(QString, text);
        QFETCH(Fault, fault);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, length);
        const QStringList symbols = {molwt::missingValue(), QStringLiteral("H"), QStringLiteral("O"),
                                     QStringLiteral("C"), QStringLiteral("Co"), QStringLiteral("Na"),
                                     QStringLiteral("Cl"), QStringLiteral("Ca"), QStringLiteral("K"),
                                     QStringLiteral("Fe"), QStringLiteral("N"), QStringLiteral("Cu")};
        const molwt::CompactReading got = molwt::readCompactFormula(text, symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::NotRecognised);
        QVERIFY(got.segments.isEmpty());
        QCOMPARE(got.fault, fault);
        QCOMPARE(got.position, position);
        QCOMPARE(got.length, length);
    }

    void readingWithoutBlanks_data()
    {
        using Status = molwt::CompactReading::Status;
        QTest::addColumn<QString>("text");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("segments"); // section x count, segments by " | ", multiplier first
        QTest::addColumn<bool>("hydrateDots");
        // Section 0 holds the missing-value text, 4 repeats section 1's symbol, 5 is no symbol a
        // formula can write.
        const auto row = [](const char *name, const QString &text, Status status, const char *segments = "",
                            bool hydrateDots = false) {
            QTest::newRow(name) << text << status << QString::fromLatin1(segments) << hydrateDots;
        };
        row("symbols", QStringLiteral("CoCO"), Status::Read, "1: 2x1 1x1 3x1");
        row("three letters", QStringLiteral("UubU"), Status::Read, "1: 7x1 6x1");
        row("first of two equal symbols", QStringLiteral("C2"), Status::Read, "1: 1x2");
        row("decimal counts", QStringLiteral("C2.5O0.5"), Status::Read, "1: 1x2.5 3x0.5");
        row("point without a digit before it", QStringLiteral("C2.5O.5"), Status::NotRecognised);
        row("count with a point and no fraction", QStringLiteral("C2.O"), Status::Read, "1: 1x2 3x1");
        row("groups multiply out", QStringLiteral("2(C(O2)3)1.5*3Co"), Status::Read, "2: 1x1.5 3x9.0 | 3: 2x1");
        row("hydrate dots", QStringLiteral("CO2.3UUub.U"), Status::Read, "1: 1x1 3x2 | 3: 6x1 7x1 | 1: 6x1", true);
        row("dot after a count of 0", QStringLiteral("CO0.5U"), Status::Read, "1: 1x1 3x0.5 6x1");
        row("dot inside brackets", QStringLiteral("(CO2.5U)"), Status::Read, "1: 1x1 3x2.5 6x1");
        row("symbol of another shape", QStringLiteral("Ab"), Status::NotRecognised);
        row("the missing-value text", QStringLiteral("ERROR"), Status::NotRecognised);
        row("empty", QString(), Status::NotRecognised);
        row("count beyond single precision", QStringLiteral("C1") + QString(39, QLatin1Char('0')), Status::CountOverflow);
        row("number before a part beyond single precision", QStringLiteral("C*1") + QString(39, QLatin1Char('0')) + QLatin1Char('O'),
            Status::CountOverflow);
        row("multiplier and count beyond it together", QStringLiteral("C*1") + QString(20, QLatin1Char('0')) + QStringLiteral("O1")
            + QString(20, QLatin1Char('0')), Status::CountOverflow);
    }

    void readingWithoutBlanks()
    {
        QFETCH(QString, text);
        QFETCH(molwt::CompactReading::Status, status);
        QFETCH(QString, segments);
        QFETCH(bool, hydrateDots);
        const QStringList symbols = {molwt::missingValue(), QStringLiteral("C"), QStringLiteral("Co"),
                                     QStringLiteral("O"), QStringLiteral("C"), QStringLiteral("AB"),
                                     QStringLiteral("U"), QStringLiteral("Uub")};
        const molwt::CompactReading got = molwt::readCompactFormula(text, symbols);
        QCOMPARE(got.status, status);
        QStringList described;
        for (const molwt::CompactSegment &s : got.segments) {
            QStringList terms;
            for (const molwt::CompactTerm &t : s.terms)
                terms.append(QStringLiteral("%1x%2").arg(t.section).arg(t.count.toString()));
            described.append(s.multiplier.toString() + QStringLiteral(": ") + terms.join(QLatin1Char(' ')));
        }
        QCOMPARE(described.join(QStringLiteral(" | ")), segments);
        if (status == molwt::CompactReading::Status::Read)
            QCOMPARE(got.hydrateDots, hydrateDots);
    }

    // Every section is looked at and every match adds; a failing match stops the token but keeps
    // what its earlier matches added. Section "0" and a symbol that cannot be read match nothing.
    void everyMatchingSectionAdds()
    {
        FakeData data;
        data.sections[3] = {QStringLiteral("Xx"), QStringLiteral("10")};
        data.sections[50] = {QStringLiteral("xX"), QStringLiteral("2.5")};
        data.sections[elements::Count] = {QStringLiteral("XX"), QStringLiteral("1")};
        QString token = QStringLiteral("xx2");
        Decimal total = Decimal::whole(1);
        molwt::TokenWeight got = molwt::AddTokenWeight(token, total, data.reader());
        QCOMPARE(got.status, molwt::TokenWeight::Status::Weighed);
        QCOMPARE(total, dec("28"));
        QCOMPARE(molwt::formulaText(got.segments), QStringLiteral("Xx2 xX2 XX2"));
        QVERIFY(token.isEmpty());
        QCOMPARE(data.reads, elements::Count + 1 + 3); // each symbol once, each match's weight once

        data.sections[50].second = QStringLiteral("1,5");
        data.reads = 0;
        token = QStringLiteral("Xx");
        total = Decimal();
        got = molwt::AddTokenWeight(token, total, data.reader());
        QCOMPARE(got.status, molwt::TokenWeight::Status::Failed);
        QCOMPARE(got.failure.kind, molwt::Failure::Kind::WeightUnreadable);
        QCOMPARE(got.failure.element, 50);
        QCOMPARE(got.failure.symbol, QStringLiteral("xX"));
        QCOMPARE(got.failure.weightText, QStringLiteral("1,5"));
        QCOMPARE(total, dec("10"));                         // section 3 added, section 50 failed
        QCOMPARE(molwt::formulaText(got.segments), QStringLiteral("Xx"));
        QCOMPARE(data.reads, 51 + 2);                      // the last section was not looked at

        // "error" is the missing-value text that section "0" and unreadable symbols give.
        data.sections[7] = {molwt::missingValue(), QStringLiteral("7")};
        token = QStringLiteral("error");
        got = molwt::AddTokenWeight(token, total, data.reader());
        QCOMPARE(got.status, molwt::TokenWeight::Status::NotRecognised);
        QCOMPARE(total, dec("10"));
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
        Decimal total = dec("0.5");
        QCOMPARE(molwt::AddTokenWeight(token, total, data.reader()).status, molwt::TokenWeight::Status::Weighed);
        QCOMPARE(total, dec("60.5"));
        QVERIFY(token.isEmpty());
        QCOMPARE(data.reads, elements::Count + 1 + 3);

        for (const QString &weight : {QStringLiteral("sixteen"), molwt::missingValue()}) {
            data.sections[8].second = weight;
            token = QStringLiteral("CH3OH");
            total = dec("0.5");
            const molwt::TokenWeight got = molwt::AddTokenWeight(token, total, data.reader());
            QCOMPARE(got.status, molwt::TokenWeight::Status::Failed);
            QCOMPARE(got.failure.kind, molwt::Failure::Kind::WeightUnreadable);
            QCOMPARE(got.failure.token, QStringLiteral("CH3OH"));
            QCOMPARE(got.failure.element, 8);
            QCOMPARE(got.failure.weightText, weight);
            QCOMPARE(total, dec("0.5")); // the carbon and hydrogen read before it add nothing either
            QVERIFY(got.segments.isEmpty());
        }

        data.sections[8].second = QStringLiteral("3e38");
        token = QStringLiteral("O2");
        total = Decimal();
        const molwt::TokenWeight got = molwt::AddTokenWeight(token, total, data.reader());
        QCOMPARE(got.failure.kind, molwt::Failure::Kind::TotalTooLarge);
        QCOMPARE(total, Decimal());
    }

    // Without the element data no symbol is known, and the calculation says so.
    void elementDataUnreadable()
    {
        FakeData none;
        const molwt::Calculation got = molwt::calculate(QStringLiteral("Fe"), none.reader());
        QVERIFY(got.elementDataUnreadable);
        QVERIFY(got.nothingRecognised());
        FakeData one;
        one.sections[26] = {QStringLiteral("Fe"), QStringLiteral("55.845")};
        QVERIFY(!molwt::calculate(QStringLiteral("Xx"), one.reader()).elementDataUnreadable);
    }

    // Brackets nest as deep as a formula goes; counts multiplied through them stay exact up to
    // single precision's range and overflow past it.
    void deepBrackets()
    {
        const QStringList symbols = {molwt::missingValue(), QStringLiteral("H")};
        const auto nested = [](int depth, const QString &count) {
            QString text = QString(depth, QLatin1Char('(')) + QLatin1Char('H');
            for (int i = 0; i < depth; ++i)
                text += QLatin1Char(')') + count;
            return text;
        };
        molwt::CompactReading got = molwt::readCompactFormula(nested(127, QStringLiteral("2")), symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::Read);
        QCOMPARE(got.segments[0].terms[0].count.toDouble(), std::ldexp(1.0, 127));
        got = molwt::readCompactFormula(nested(128, QStringLiteral("2")), symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::CountOverflow);

        const QString deepest = nested(16383, QString());
        QCOMPARE(deepest.size(), 32767);
        got = molwt::readCompactFormula(deepest, symbols);
        QCOMPARE(got.status, molwt::CompactReading::Status::Read);
        QCOMPARE(got.segments[0].terms[0].count, Decimal::whole(1));
        QCOMPARE(molwt::readCompactFormula(deepest.chopped(1), symbols).fault, Fault::UnclosedOpen);
    }

    void totalBeyondSinglePrecision()
    {
        FakeData data;
        data.sections[1] = {QStringLiteral("A"), QStringLiteral("3e38")};
        data.sections[2] = {QStringLiteral("B"), QStringLiteral("1")};
        const molwt::Calculation got = molwt::calculate(QStringLiteral("A A B"), data.reader());
        QCOMPARE(got.failures.size(), 1);
        QCOMPARE(got.failures[0].kind, molwt::Failure::Kind::TotalTooLarge);
        QCOMPARE(got.failures[0].token, QStringLiteral("A"));
        QCOMPARE(shown(got.total), QStringLiteral("3E+38")); // the second A added nothing
    }

    // Decimal text in, exact sums and products, rounding half to even.
    void decimals_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("product");
        QTest::newRow("tenths that binary cannot hold") << "0.1" << "0.2" << "0.3" << "0.02";
        QTest::newRow("digits kept as written") << "2.50" << "1.008" << "3.508" << "2.52000";
        QTest::newRow("exponents") << "1e1" << "1.5E-3" << "10.0015" << "0.0150";
        QTest::newRow("blanks and signs") << " -2 " << "+0.5" << "-1.5" << "-1.0";
        QTest::newRow("leading zeros") << "007" << "0.050" << "7.050" << "0.350";
        QTest::newRow("37 digits") << "1234567890123456789012345678901234567" << "0"
                                   << "1234567890123456789012345678901234567" << "0";
        QTest::newRow("beyond 128 bits: a double") << "1e40" << "1" << "1E+40" << "1E+40";
    }

    void decimals()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, sum);
        QFETCH(QString, product);
        const std::optional<Decimal> x = Decimal::parse(a);
        const std::optional<Decimal> y = Decimal::parse(b);
        QVERIFY(x && y);
        QCOMPARE(x->toDouble(), *numbers::parse(a));
        QCOMPARE((*x + *y).toString(), sum);
        QCOMPARE((*x * *y).toString(), product);
        QVERIFY(!Decimal::parse(QStringLiteral("1,5")));
        QVERIFY(!Decimal::parse(QStringLiteral("ERROR")));
    }

    void shownWeights_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *value, const char *shown, const char *locale = "C") {
            QTest::addRow("%s in %s", value, locale) << QString::fromLatin1(value) << QString::fromLatin1(locale)
                                                     << QString::fromLatin1(shown);
        };
        row("2016.000", "2016.000");
        row("393564.437", "393564.4");
        row("285", "285");
        row("0.000", "0");
        row("1.23456789", "1.234568");
        row("1.2345675", "1.234568");  // a half to the even neighbour
        row("1.2345665", "1.234566");
        row("99.9999996", "100.0000"); // rounding carries into a new digit
        row("9999999.6", "1E+07");
        row("12345678", "1.234568E+07");
        row("0.0001008", "0.0001008");
        row("0.000001", "1E-06");
        row("1e40", "1E+40");
        row("2016.000", "2.016,000", "de_DE");
    }

    void shownWeights()
    {
        QFETCH(QString, value);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(molwt::formatWeight(*Decimal::parse(value), QLocale(locale)), shown);
    }

    // A formula as long as the text box takes, written without blanks: one token.
    void longestFormulaWithoutBlanks()
    {
        const QString formula = QStringLiteral("C6H12O6").repeated(4681);
        QCOMPARE(formula.size(), 32767);
        const molwt::Calculation got = molwt::calculate(formula, molwt::elementData());
        QCOMPARE(shown(got.total), QStringLiteral("843310.2")); // 4681 x 180.156
        QCOMPARE(got.reading.size(), 1);
        QCOMPARE(got.reading[0].terms.size(), 3 * 4681);
        QVERIFY(got.failures.isEmpty());
        QVERIFY(got.unrecognised.isEmpty());
    }

private:
    std::unique_ptr<test::TestFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestMolecularWeight)
#include "tst_molecularweight.moc"
