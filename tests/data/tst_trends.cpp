// The rules behind the chart's trends: a field's scale and its colours, the state of matter at a
// temperature, what was known in a year, and the stored choices that a hand edit cannot break.

#include "colourscale.h"
#include "elements.h"
#include "preferences.h"
#include "testfolder.h"
#include "trends.h"

#include <QTest>

#include <cmath>

using namespace velmora;
using colourscale::Scale;
using trends::State;

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(trends::State)

namespace {

using Values = QList<std::optional<double>>;

// 0x00BBGGRR from the 0xRRGGBB that colour maps are published in.
quint32 fromRgb(quint32 rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

} // namespace

class TestTrends : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scale_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<bool>("logarithmic");
        const std::optional<double> unknown;
        QTest::newRow("density: gases to osmium") << Values{0.082, unknown, 22587.2, 7870.0} << true << 0.082 << 22587.2 << true;
        QTest::newRow("electronegativity") << Values{0.7, 3.98, unknown, 2.2} << true << 0.7 << 3.98 << false;
        QTest::newRow("two decades exactly") << Values{1.0, 100.0} << true << 1.0 << 100.0 << false;
        QTest::newRow("just over two decades") << Values{1.0, 100.5} << true << 1.0 << 100.5 << true;
        QTest::newRow("a zero keeps it linear") << Values{0.0, 0.1, 1000.0} << true << 0.0 << 1000.0 << false;
        QTest::newRow("a negative keeps it linear") << Values{-5.0, 10.0, 2000.0} << true << -5.0 << 2000.0 << false;
        QTest::newRow("one value") << Values{unknown, 42.0} << true << 42.0 << 42.0 << false;
        QTest::newRow("nothing known") << Values{unknown, unknown} << false << 0.0 << 0.0 << false;
        QTest::newRow("no values") << Values{} << false << 0.0 << 0.0 << false;
    }

    void scale()
    {
        QFETCH(Values, values);
        QFETCH(bool, known);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(bool, logarithmic);
        const std::optional<Scale> s = colourscale::scaleOf(values);
        QCOMPARE(s.has_value(), known);
        if (!s)
            return;
        QCOMPARE(s->lowest, lowest);
        QCOMPARE(s->highest, highest);
        QCOMPARE(s->logarithmic, logarithmic);
        QCOMPARE(colourscale::position(*s, lowest), highest > lowest ? 0.0 : 0.5);
        QCOMPARE(colourscale::position(*s, highest), highest > lowest ? 1.0 : 0.5);
    }

    void position_data()
    {
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("position");
        // Linear from 0.7 to 3.98, logarithmic from 0.1 to 10000.
        QTest::newRow("linear, middle") << false << 2.34 << 0.5;
        QTest::newRow("linear, a quarter") << false << 1.52 << 0.25;
        QTest::newRow("linear, below is held") << false << 0.1 << 0.0;
        QTest::newRow("linear, above is held") << false << 9.0 << 1.0;
        QTest::newRow("log, each decade a quarter") << true << 1.0 << 0.2;
        QTest::newRow("log, geometric middle") << true << 31.6227766 << 0.5;
        QTest::newRow("log, 1000") << true << 1000.0 << 0.8;
        QTest::newRow("log, zero at the bottom") << true << 0.0 << 0.0;
        QTest::newRow("log, negative at the bottom") << true << -3.0 << 0.0;
    }

    void position()
    {
        QFETCH(bool, logarithmic);
        QFETCH(double, value);
        QFETCH(double, position);
        const Scale s = logarithmic ? Scale{0.1, 10000, true} : Scale{0.7, 3.98, false};
        QVERIFY2(std::fabs(colourscale::position(s, value) - position) < 1e-6,
                 qPrintable(QString::number(colourscale::position(s, value))));
        if (position > 0 && position < 1)
            QVERIFY(std::fabs(colourscale::valueAt(s, position) - value) < 1e-6 * std::fabs(value));
    }

    // The map as published at its ends and middle, held within 0 to 1, and its lightness rising
    // all the way, so that a darker button always means a smaller value.
    void viridis()
    {
        QCOMPARE(colourscale::viridis(0), fromRgb(0x440154));
        QCOMPARE(colourscale::viridis(0.5), fromRgb(0x21908C));
        QCOMPARE(colourscale::viridis(1), fromRgb(0xFDE725));
        QCOMPARE(colourscale::viridis(-1), colourscale::viridis(0));
        QCOMPARE(colourscale::viridis(7), colourscale::viridis(1));
        QCOMPARE(colourscale::viridis(std::nan("")), colourscale::viridis(0));
        // Rising at every fiftieth; in finer steps the channels' rounding to whole units may take
        // back as much as one unit of red.
        double before = -1;
        for (int i = 0; i <= 50; ++i) {
            const double l = colourscale::luminance(colourscale::viridis(i / 50.0));
            QVERIFY2(l > before, qPrintable(QStringLiteral("lightness falls at %1").arg(i / 50.0)));
            before = l;
        }
        before = -1;
        for (int i = 0; i <= 1000; ++i) {
            const double l = colourscale::luminance(colourscale::viridis(i / 1000.0));
            QVERIFY2(l > before - 0.001, qPrintable(QStringLiteral("lightness falls at %1").arg(i / 1000.0)));
            before = l;
        }
        // The grey of an unknown value is no colour of the map.
        for (int i = 0; i <= 100; ++i)
            QVERIFY(colourscale::viridis(i / 100.0) != colourscale::UnknownColour);
    }

    // A faded caption reads on its face (4.5 to 1 at least) and is the grey nearest it that does.
    void fadedCaptionsStayReadable_data()
    {
        QTest::addColumn<quint32>("face");
        QTest::newRow("faded metals") << colourscale::mix(0x00FFFFC0, 0x00FFFFFF, 0.7);
        QTest::newRow("faded non-metals") << colourscale::mix(0x0080FF80, 0x00FFFFFF, 0.7);
        QTest::newRow("faded rare gases") << colourscale::mix(0x008080FF, 0x00FFFFFF, 0.7);
        QTest::newRow("white") << quint32(0x00FFFFFF);
        QTest::newRow("faded towards a dark background") << colourscale::mix(0x00FFFFC0, 0x00000000, 0.7);
        QTest::newRow("dark red") << quint32(0x00000080);
    }

    void fadedCaptionsStayReadable()
    {
        QFETCH(quint32, face);
        const quint32 grey = colourscale::readableGreyOn(face);
        QCOMPARE(grey & 0xFF, (grey >> 8) & 0xFF);
        QCOMPARE(grey & 0xFF, (grey >> 16) & 0xFF);
        QVERIFY2(colourscale::contrast(grey, face) >= 4.5, qPrintable(QString::number(colourscale::contrast(grey, face))));
        QVERIFY2(colourscale::contrast(grey, face) < 4.7, "a grey nearer the face would do");
    }

    void mix()
    {
        QCOMPARE(colourscale::mix(0x00000000, 0x00FFFFFF, 0.5), quint32(0x00808080));
        QCOMPARE(colourscale::mix(0x00123456, 0x00FFFFFF, 0), quint32(0x00123456));
        QCOMPARE(colourscale::mix(0x00123456, 0x00FFFFFF, 1), quint32(0x00FFFFFF));
        QCOMPARE(colourscale::contrast(0x00000000, 0x00FFFFFF), 21.0);
    }

    void stateRule_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<std::optional<double>>("melting");
        QTest::addColumn<std::optional<double>>("boiling");
        QTest::addColumn<State>("state");
        const std::optional<double> none;
        QTest::newRow("below melting") << 299.0 << std::optional(300.0) << std::optional(400.0) << State::Solid;
        QTest::newRow("at melting") << 300.0 << std::optional(300.0) << std::optional(400.0) << State::Liquid;
        QTest::newRow("just below boiling") << 399.99 << std::optional(300.0) << std::optional(400.0) << State::Liquid;
        QTest::newRow("at boiling") << 400.0 << std::optional(300.0) << std::optional(400.0) << State::Gas;
        QTest::newRow("melting alone, below") << 299.0 << std::optional(300.0) << none << State::Solid;
        QTest::newRow("melting alone, above") << 301.0 << std::optional(300.0) << none << State::Unknown;
        QTest::newRow("boiling alone, above") << 401.0 << none << std::optional(400.0) << State::Gas;
        QTest::newRow("boiling alone, below") << 399.0 << none << std::optional(400.0) << State::Unknown;
        QTest::newRow("neither") << 300.0 << none << none << State::Unknown;
        QTest::newRow("sublimes, below") << 880.0 << std::optional(1090.15) << std::optional(889.15) << State::Solid;
        QTest::newRow("sublimes, above") << 900.0 << std::optional(1090.15) << std::optional(889.15) << State::Gas;
        QTest::newRow("sublimes, above its melting point") << 1100.0 << std::optional(1090.15) << std::optional(889.15) << State::Gas;
        QTest::newRow("a point below 0 K is none") << 10.0 << std::optional(-5.0) << none << State::Unknown;
        QTest::newRow("0 K below a melting point") << 0.0 << std::optional(0.95) << std::optional(4.22) << State::Solid;
    }

    void stateRule()
    {
        QFETCH(double, kelvin);
        QFETCH(std::optional<double>, melting);
        QFETCH(std::optional<double>, boiling);
        QFETCH(State, state);
        QCOMPARE(trends::stateAt(kelvin, melting, boiling), state);
    }

    // The element data around room temperature: gallium melts at 302.91 K, caesium at 301.65 K.
    void statesOfTheElements_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<State>("state");
        QTest::newRow("Hg at 300 K") << 80 << 300.0 << State::Liquid;
        QTest::newRow("Br at 300 K") << 35 << 300.0 << State::Liquid;
        QTest::newRow("Ga at 300 K") << 31 << 300.0 << State::Solid;
        QTest::newRow("Cs at 300 K") << 55 << 300.0 << State::Solid;
        QTest::newRow("Ga at 305 K") << 31 << 305.0 << State::Liquid;
        QTest::newRow("Cs at 305 K") << 55 << 305.0 << State::Liquid;
        QTest::newRow("Ga at its melting point") << 31 << 302.91 << State::Liquid;
        QTest::newRow("Ga just below it") << 31 << 302.9 << State::Solid;
        QTest::newRow("Hg at its boiling point") << 80 << 629.77 << State::Gas;
        QTest::newRow("Br at 250 K") << 35 << 250.0 << State::Solid;
        QTest::newRow("Fe at room temperature") << 26 << trends::RoomTemperature << State::Solid;
        QTest::newRow("O at room temperature") << 8 << trends::RoomTemperature << State::Gas;
        QTest::newRow("As sublimes") << 33 << 900.0 << State::Gas;
        QTest::newRow("Bk, no boiling point, at 300 K") << 97 << 300.0 << State::Solid;
        QTest::newRow("Bk, no boiling point, at 1500 K") << 97 << 1500.0 << State::Unknown;
        QTest::newRow("Og, nothing stored") << 118 << 300.0 << State::Unknown;
    }

    void statesOfTheElements()
    {
        QFETCH(int, element);
        QFETCH(double, kelvin);
        QFETCH(State, state);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        const trends::Entry melting = trends::read(element, elements::MeltingPoint);
        const trends::Entry boiling = trends::read(element, elements::BoilingPoint);
        QCOMPARE(trends::stateAt(kelvin, melting.number, boiling.number), state);
    }

    void entries()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QCOMPARE(trends::read(26, elements::Density).text, QStringLiteral("7870"));
        QCOMPARE(trends::read(26, elements::Density).number, std::optional<double>(7870));
        QCOMPARE(trends::read(2, elements::Electronegativity).number, std::nullopt);
        QCOMPARE(trends::read(2, elements::Electronegativity).text, QString());
        // The scales the element data gives: density spans six decades, electronegativity one.
        const auto scaleOfField = [](int field) {
            QList<std::optional<double>> values;
            for (int n = 1; n <= elements::Count; ++n)
                values << trends::read(n, field).number;
            return colourscale::scaleOf(values);
        };
        QVERIFY(scaleOfField(elements::Density)->logarithmic);
        QCOMPARE(scaleOfField(elements::Density)->lowest, 0.082);
        QVERIFY(!scaleOfField(elements::Electronegativity)->logarithmic);
        QVERIFY(!scaleOfField(elements::Ionisation)->logarithmic);
    }

    void discovery_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind"); // Discovery::Kind
        QTest::addColumn<int>("year");
        const int unknown = int(trends::Discovery::Kind::Unknown);
        const int antiquity = int(trends::Discovery::Kind::Antiquity);
        const int dated = int(trends::Discovery::Kind::Year);
        QTest::newRow("Ancient") << QStringLiteral("Ancient") << antiquity << 0;
        QTest::newRow("known since antiquity") << QStringLiteral("Known since antiquity") << antiquity << 0;
        QTest::newRow("prehistoric") << QStringLiteral("prehistoric") << antiquity << 0;
        QTest::newRow("a year BC") << QStringLiteral("3000 B.C.") << antiquity << 0;
        QTest::newRow("1774") << QStringLiteral("1774") << dated << 1774;
        QTest::newRow("blanks around") << QStringLiteral(" 1817 ") << dated << 1817;
        QTest::newRow("circa") << QStringLiteral("c. 1250") << dated << 1250;
        QTest::newRow("a range: its first year") << QStringLiteral("2002-2006") << dated << 2002;
        QTest::newRow("BC inside a word is no era") << QStringLiteral("ABCD 1500") << dated << 1500;
        QTest::newRow("empty") << QString() << unknown << 0;
        QTest::newRow("a word") << QStringLiteral("unknown") << unknown << 0;
        QTest::newRow("five digits") << QStringLiteral("19966") << unknown << 0;
    }

    void discovery()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, year);
        const trends::Discovery d = trends::discoveryOf(text);
        QCOMPARE(int(d.kind), kind);
        QCOMPARE(d.year, year);
    }

    // What was known in a year, from the element data: the elements known since antiquity in any
    // year, each dated one from its year on.
    void knownInAYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("known");
        QTest::addColumn<QList<int>>("justKnown"); // discovered in that year
        QTest::newRow("1600: antiquity only") << 1600 << 13 << QList<int>{};
        QTest::newRow("1773") << 1773 << 19 << QList<int>{};
        QTest::newRow("1774: O, Cl, Mn") << 1774 << 22 << QList<int>{8, 17, 25};
        QTest::newRow("1816") << 1816 << 46 << QList<int>{};
        QTest::newRow("1817: Li, Se, Cd") << 1817 << 49 << QList<int>{3, 34, 48};
        QTest::newRow("1995") << 1995 << 111 << QList<int>{};
        QTest::newRow("1996: Cn") << 1996 << 112 << QList<int>{112};
    }

    void knownInAYear()
    {
        QFETCH(int, year);
        QFETCH(int, known);
        QFETCH(QList<int>, justKnown);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        int count = 0;
        for (int n = 1; n <= elements::Count; ++n) {
            const trends::Discovery d = trends::discoveryOf(trends::read(n, elements::Year).text);
            const std::optional<bool> then = trends::knownIn(d, year);
            QVERIFY(then.has_value());
            count += *then ? 1 : 0;
            if (justKnown.contains(n)) {
                QVERIFY(*then);
                QCOMPARE(trends::knownIn(d, year - 1), std::optional<bool>(false));
            }
        }
        QCOMPARE(count, known);
        QCOMPARE(trends::knownIn(trends::discoveryOf(QStringLiteral("Ancient")), trends::YearMinimum), std::optional(true));
        QCOMPARE(trends::knownIn(trends::discoveryOf(QStringLiteral("?")), 2000), std::nullopt);
        QCOMPARE(trends::latestYear(), 2010);
    }

    void storedChoices_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kelvin");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<int>("expectedField");
        QTest::addColumn<double>("expectedKelvin");
        QTest::addColumn<int>("expectedYear");
        const int category = int(prefs::Colouring::Category);
        QTest::newRow("as stored") << "State" << "6" << "300" << "1800" << int(prefs::Colouring::State) << 6 << 300.0 << 1800;
        QTest::newRow("any case, blanks") << " year " << " 9 " << " 0 " << "1600" << int(prefs::Colouring::Year) << 9 << 0.0 << 1600;
        QTest::newRow("property") << "property" << "3" << "6000" << "9999" << int(prefs::Colouring::Property) << 3 << 6000.0 << 9999;
        QTest::newRow("nonsense") << "Colour" << "8" << "-1" << "1599" << category << 10 << 298.15 << 1869;
        QTest::newRow("beyond") << "" << "11" << "6000.5" << "10000" << category << 10 << 298.15 << 1869;
        QTest::newRow("words") << "3" << "Density" << "warm" << "MDCCC" << category << 10 << 298.15 << 1869;
    }

    void storedChoices()
    {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        QFETCH(QString, kelvin);
        QFETCH(QString, year);
        QFETCH(int, expectedMode);
        QFETCH(int, expectedField);
        QFETCH(double, expectedKelvin);
        QFETCH(int, expectedYear);
        test::TestFolder folder(test::TestFolder::Data::None);
        prefs::save(prefs::ChartMode, mode);
        prefs::save(prefs::ChartField, field);
        prefs::save(prefs::ChartTemperature, kelvin);
        prefs::save(prefs::ChartYear, year);
        QCOMPARE(int(prefs::chartMode()), expectedMode);
        QCOMPARE(prefs::chartField(), expectedField);
        QCOMPARE(prefs::chartTemperature(), expectedKelvin);
        QCOMPARE(prefs::chartYear(), expectedYear);
    }

    void storedTemperatureText()
    {
        QCOMPARE(prefs::chartTemperatureText(298.15), QStringLiteral("298.15"));
        QCOMPARE(prefs::chartTemperatureText(300), QStringLiteral("300"));
        QCOMPARE(prefs::chartTemperatureText(0), QStringLiteral("0"));
        QCOMPARE(prefs::chartTemperatureText((80 - 32) / 1.8 + 273.15), QStringLiteral("299.816667"));
        for (prefs::Colouring mode : {prefs::Colouring::Category, prefs::Colouring::Property, prefs::Colouring::State,
                                      prefs::Colouring::Year}) {
            test::TestFolder folder(test::TestFolder::Data::None);
            prefs::save(prefs::ChartMode, prefs::chartModeText(mode));
            QCOMPARE(prefs::chartMode(), mode);
        }
    }
};

QTEST_GUILESS_MAIN(TestTrends)
#include "tst_trends.moc"
