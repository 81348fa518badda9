#include "graphfixture.h"
#include "temperatureunit.h"

#include <QLabel>

#include <algorithm>

// The graph of a boiling or melting point in the temperature unit chosen: its values, scale,
// caption and readout; other fields stay as they are.

using namespace velmora;
using temperature::Unit;

using Fixture = test::GraphFixture;

namespace {

// The row of a field in the window's list.
int rowOf(const frmgraph &w, const QString &field)
{
    return w.cmby->findText(field);
}

// The scale runs from at or below the smallest known value to at or above the largest.
void checkScale(const frmgraph &w)
{
    const std::vector<graph::Tick> &ticks = w.plot().valueTicks();
    QVERIFY(ticks.size() >= 2);
    double lowest = 0;
    double highest = 0;
    for (int n = 1; n <= elements::Count; ++n) {
        if (const std::optional<float> value = w.plot().value(n)) {
            lowest = std::min(lowest, double(*value));
            highest = std::max(highest, double(*value));
        }
    }
    QVERIFY2(ticks.front().text.toDouble() <= lowest, qPrintable(ticks.front().text));
    QVERIFY2(ticks.back().text.toDouble() >= highest, qPrintable(ticks.back().text));
}

} // namespace

class TestGraphTemperature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnInTheUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<float>("iron");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<bool>("belowZero"); // the scale reaches below the x axis's 0
        QTest::newRow("melting, K") << int(Unit::Kelvin) << "Melting Point" << "Melting Point (K)" << 1811.15f
                                    << "Atomic Number : 26   Melting Point:1811.15 K" << false;
        QTest::newRow("melting, C") << int(Unit::Celsius) << "Melting Point" << "Melting Point (\u00B0C)" << 1538.f
                                    << "Atomic Number : 26   Melting Point:1538 \u00B0C" << true;
        QTest::newRow("melting, F") << int(Unit::Fahrenheit) << "Melting Point" << "Melting Point (\u00B0F)" << 2800.4f
                                    << "Atomic Number : 26   Melting Point:2800.4 \u00B0F" << true;
        QTest::newRow("boiling, F") << int(Unit::Fahrenheit) << "Boiling Point" << "Boiling Point (\u00B0F)" << 5181.8f
                                    << "Atomic Number : 26   Boiling Point:5181.8 \u00B0F" << true;
        QTest::newRow("density, F: no temperature") << int(Unit::Fahrenheit) << "Density" << "Density (kg/m3)" << 7870.f
                                                    << "Atomic Number : 26   Density:7870 kg/m3" << false;
    }
    void drawnInTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(float, iron);
        QFETCH(QString, readout);
        QFETCH(bool, belowZero);
        Fixture f;
        // A window opened in the unit.
        TemperatureUnit::instance().choose(Unit(unit));
        f.open();
        frmgraph &w = *f.w;
        f.choose(rowOf(w, field));
        QCOMPARE(w.lbly->text(), caption);
        QCOMPARE(w.plot().value(26), std::optional<float>(iron));
        QCOMPARE(w.plot().readoutOf(26, field), readout);
        checkScale(w);
        QCOMPARE(w.plot().valueTicks().front().text.toDouble() < 0, belowZero);
        // An element with no value stays unknown in every unit.
        QCOMPARE(w.plot().readoutOf(112, field), QStringLiteral("Atomic Number : 112   %1:unknown").arg(field));
    }

    // An open window draws its graph anew in the new unit; before any graph only the caption
    // would change, and there is none.
    void anOpenGraphFollowsTheUnit()
    {
        Fixture f;
        frmgraph &w = *f.w;
        TemperatureUnit::instance().choose(Unit::Celsius);
        QCOMPARE(w.lbly->text(), QString());
        QVERIFY(!w.plot().graphDrawn());
        f.choose(rowOf(w, QStringLiteral("Melting Point")));
        QCOMPARE(w.plot().value(26), std::optional<float>(1538.f));
        TemperatureUnit::instance().choose(Unit::Fahrenheit);
        QVERIFY(w.plot().graphDrawn());
        QCOMPARE(w.lbly->text(), QStringLiteral("Melting Point (\u00B0F)"));
        QCOMPARE(w.plot().value(26), std::optional<float>(2800.4f));
        checkScale(w);
        QVERIFY(f.messages.isEmpty());
    }
};

QTEST_MAIN(TestGraphTemperature)
#include "tst_graphtemperature.moc"
