#include "elements.h"
#include "preferences.h"
#include "programstyle.h"
#include "propfixture.h"
#include "temperatureunit.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// The properties window's boiling and melting points in the unit the user chose: shown, followed
// while the window is open, and exported; the data and the notes keep kelvin.

using namespace velmora;
using test::Session;
using temperature::Unit;

namespace {

constexpr int K = int(Unit::Kelvin);
constexpr int C = int(Unit::Celsius);
constexpr int F = int(Unit::Fahrenheit);

const QString KelvinHint = QStringLiteral("x Kelvin (K) = (x-273)C");
const QString CelsiusHint = QStringLiteral("x degrees Celsius (\u00B0C) = (x + 273.15) K");
const QString FahrenheitHint =
    QStringLiteral("x degrees Fahrenheit (\u00B0F) = (x - 32) \u00D7 5/9 \u00B0C = (x + 459.67) \u00D7 5/9 K");

QString symbolOf(int unit) { return temperature::symbol(Unit(unit)); }

QString hintOf(int unit) { return unit == K ? KelvinHint : unit == C ? CelsiusHint : FahrenheitHint; }

// The row of a temperature shows its value whole and its unit right of it, neither cut.
void checkRow(const frmprop *w, int key, const QString &value, int unit)
{
    const QLabel *shown = w->lprop[size_t(key)];
    const QLabel *unitLabel = w->unitLabel(key);
    QCOMPARE(shown->text(), value);
    QCOMPARE(unitLabel->text(), symbolOf(unit));
    QCOMPARE(unitLabel->toolTip(), hintOf(unit));
    QVERIFY(unitLabel->x() > shown->geometry().right());
    QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(value));
    QVERIFY(unitLabel->width() >= unitLabel->fontMetrics().horizontalAdvance(unitLabel->text()));
}

// The columns of a table of cases: the unit chosen, the language's locale, an element, and its
// boiling and melting point as expected.
void temperatureColumns()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("boiling");
    QTest::addColumn<QString>("melting");
}

// The row's element in a properties window opened in the row's unit and locale; nullptr when
// it could not be opened.
frmprop *openInTheRowsUnit(Session &s)
{
    QFETCH(int, unit);
    QFETCH(QString, locale);
    QFETCH(int, element);
    QLocale::setDefault(QLocale(locale));
    if (!s.started)
        return nullptr;
    TemperatureUnit::instance().choose(Unit(unit));
    return s.open(element);
}

} // namespace

class TestPropTemperature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setFont(programFont()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shownInTheUnit_data()
    {
        temperatureColumns();
        QTest::newRow("Fe, K") << K << "C" << 26 << "3134.15" << "1811.15";
        QTest::newRow("Fe, C") << C << "C" << 26 << "2861" << "1538";
        QTest::newRow("Fe, F") << F << "C" << 26 << "5181.8" << "2800.4";
        QTest::newRow("Fe, F, Spanish decimal mark") << F << "es_ES" << 26 << "5181,8" << "2800,4";
        QTest::newRow("H, C below zero") << C << "C" << 1 << "-252.88" << "-259.16";
        QTest::newRow("H, F") << F << "C" << 1 << "-423.18" << "-434.49";
        QTest::newRow("He, F") << F << "C" << 2 << "-452.07" << "-457.96";
        QTest::newRow("Hg, C") << C << "C" << 80 << "356.62" << "-38.83";
        QTest::newRow("W, F: the longest") << F << "C" << 74 << "10031" << "6177.2";
        for (int unit : {K, C, F})
            QTest::addRow("Og unknown, %s", qPrintable(symbolOf(unit))) << unit << "C" << 118 << "-------" << "-------";
    }
    void shownInTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, boiling);
        QFETCH(QString, melting);
        Session s;
        frmprop *w = openInTheRowsUnit(s);
        QVERIFY(w);
        checkRow(w, elements::BoilingPoint, boiling, unit);
        checkRow(w, elements::MeltingPoint, melting, unit);
        if (QTest::currentTestFailed())
            return;
        // Next and Previous load in the unit too.
        w->mnext->trigger();
        w->mprevious->trigger();
        QCOMPARE(w->lprop[elements::MeltingPoint]->text(), melting);
    }

    // A change of unit shows at once in the open window, which keeps its element, page and the
    // note being typed; the data, the notes and the page stored keep what they had.
    void anOpenWindowFollowsTheUnit()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        w->Option1[2]->click();
        test::typeNote(w->tcustom, QStringLiteral("melts at 1811 K"));
        const QByteArray data = s.folder.read(QStringLiteral("zarth.per"));
        const QPoint designedUnit = w->unitLabel(elements::MeltingPoint)->pos();
        const struct {
            int unit;
            const char *boiling;
            const char *melting;
        } steps[] = {{C, "2861", "1538"}, {F, "5181.8", "2800.4"}, {K, "3134.15", "1811.15"}};
        for (const auto &step : steps) {
            TemperatureUnit::instance().choose(Unit(step.unit));
            checkRow(w, elements::BoilingPoint, QString::fromLatin1(step.boiling), step.unit);
            checkRow(w, elements::MeltingPoint, QString::fromLatin1(step.melting), step.unit);
            if (QTest::currentTestFailed())
                return;
            // The rows below keep their places.
            QVERIFY(w->lab[elements::Density]->y() > w->lprop[elements::MeltingPoint]->geometry().bottom());
        }
        QCOMPARE(w->unitLabel(elements::MeltingPoint)->pos(), designedUnit);
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("26"));
        QVERIFY(w->f[2]->isVisible());
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("melts at 1811 K"));
        QCOMPARE(s.folder.read(QStringLiteral("zarth.per")), data);
        w->close();
        test::settle();
        QCOMPARE(s.storedNote(26), QStringLiteral("melts at 1811 K"));
    }

    // "Write to File" keeps a kelvin value as stored; one in another unit carries its unit, so
    // that it is never read as kelvin, with "." whatever the language. An unknown stays "-------".
    void exportNamesTheUnit_data()
    {
        temperatureColumns();
        QTest::newRow("Fe, K") << K << "C" << 26 << "3134.15" << "1811.15";
        QTest::newRow("Fe, C") << C << "C" << 26 << "2861 \u00B0C" << "1538 \u00B0C";
        QTest::newRow("Fe, F, Spanish") << F << "es_ES" << 26 << "5181.8 \u00B0F" << "2800.4 \u00B0F";
        QTest::newRow("H, C below zero") << C << "C" << 1 << "-252.88 \u00B0C" << "-259.16 \u00B0C";
        QTest::newRow("Og unknown, F") << F << "C" << 118 << "-------" << "-------";
    }
    void exportNamesTheUnit()
    {
        QFETCH(QString, boiling);
        QFETCH(QString, melting);
        Session s;
        frmprop *w = openInTheRowsUnit(s);
        QVERIFY(w);
        w->mwritetofile->trigger();
        const QString file = s.folder.file(w->lprop[elements::Name]->text() + QStringLiteral(".txt"));
        QCOMPARE(s.log.messages.size(), 1);
        QCOMPARE(s.log.messages[0].icon, MessageIcon::Information);
        const auto entry = [&file](const char *key) {
            return profile::read(file, QString(), QString::fromLatin1(key), QStringLiteral("<none>"), profile::Unlimited);
        };
        QCOMPARE(entry("Boiling Point"), boiling);
        QCOMPARE(entry("Melting Point"), melting);
        QCOMPARE(entry("Atomic Weight"), w->lprop[elements::AtomicWeight]->text());
    }
};

QTEST_MAIN(TestPropTemperature)
#include "tst_proptemperature.moc"
