#include "temperature.h"

#include <QTest>

using namespace velmora;
using temperature::Unit;

class tst_temperature final : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void unknownStaysUnknown_data();
    void unknownStaysUnknown();
    void showsTheLocalesMark();
    void plainValuesRoundTrip();
};

void tst_temperature::converts_data()
{
    QTest::addColumn<QString>("kelvin");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const int K = int(Unit::Kelvin), C = int(Unit::Celsius), F = int(Unit::Fahrenheit);
    QTest::newRow("Fe melting, K") << "1811.15" << K << "1811.15" << "1811.15";
    QTest::newRow("Fe melting, C") << "1811.15" << C << "1538.00" << "1538";
    QTest::newRow("Fe melting, F") << "1811.15" << F << "2800.40" << "2800.4";
    QTest::newRow("H boiling, C below zero") << "20.27" << C << "-252.88" << "-252.88";
    QTest::newRow("H boiling, F") << "20.27" << F << "-423.18" << "-423.18";
    // A whole kelvin value is known to the kelvin: no digits it does not have.
    QTest::newRow("whole K, C rounded") << "1811" << C << "1538" << "1538";
    QTest::newRow("whole K, F rounded") << "1811" << F << "2800" << "2800";
    // 273.15 K is 0 C exactly, and 32 F; no "-0".
    QTest::newRow("ice point C") << "273.15" << C << "0.00" << "0";
    QTest::newRow("ice point F") << "273.15" << F << "32.00" << "32";
    QTest::newRow("near absolute zero") << "0.05" << C << "-273.10" << "-273.1";
    QTest::newRow("Ga melting, F") << "302.91" << F << "85.57" << "85.57";
    QTest::newRow("blanks around") << " 4.22 " << C << "-268.93" << "-268.93";
    // With one decimal stored, 273.15 leaves a half to round: it goes to the even neighbour.
    QTest::newRow("half to even, up") << "300.1" << C << "27.0" << "27";
    QTest::newRow("half to even, down") << "300.2" << C << "27.0" << "27";
    QTest::newRow("half to even, negative") << "250.1" << C << "-23.0" << "-23";
}

void tst_temperature::converts()
{
    QFETCH(QString, kelvin);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const auto c = temperature::convert(kelvin, Unit(unit));
    QVERIFY(c);
    QCOMPARE(c->text, text);
    QCOMPARE(temperature::display(kelvin, Unit(unit), QLocale::c()), shown);
}

void tst_temperature::unknownStaysUnknown_data()
{
    QTest::addColumn<QString>("kelvin");
    QTest::newRow("empty") << "";
    QTest::newRow("hyphens") << "-------";
    QTest::newRow("words") << "about 300";
    QTest::newRow("exponent") << "3E2";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("too many digits") << "1234567890123456789";
}

void tst_temperature::unknownStaysUnknown()
{
    QFETCH(QString, kelvin);
    QVERIFY(!temperature::convert(kelvin, Unit::Celsius));
    QCOMPARE(temperature::display(kelvin, Unit::Celsius), kelvin);
}

void tst_temperature::showsTheLocalesMark()
{
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    QCOMPARE(temperature::display(u"20.27", Unit::Celsius, spanish), QStringLiteral("-252,88"));
    QCOMPARE(temperature::display(u"1811.15", Unit::Fahrenheit, spanish), QStringLiteral("2800,4"));
    QCOMPARE(temperature::display(u"3134.15", Unit::Kelvin, spanish), QStringLiteral("3134,15"));
}

void tst_temperature::plainValuesRoundTrip()
{
    for (const Unit unit : {Unit::Kelvin, Unit::Celsius, Unit::Fahrenheit}) {
        for (const double k : {0.0, 234.32, 298.15, 302.9146, 5869.0})
            QVERIFY(qAbs(temperature::toKelvin(temperature::fromKelvin(k, unit), unit) - k) < 1e-9);
        QCOMPARE(temperature::fromCode(temperature::code(unit)), unit);
    }
    QCOMPARE(temperature::fromKelvin(373.15, Unit::Fahrenheit), 212.0);
    QCOMPARE(temperature::fromCode(u"nonsense"), Unit::Kelvin);
}

QTEST_APPLESS_MAIN(tst_temperature)
#include "tst_temperature.moc"
