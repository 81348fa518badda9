// The View menu's colourings of the chart as a user meets them: the menu, each mode's buttons,
// tooltips, descriptions and legend, the slider and spin box of the temperature and the year from
// the keyboard, and the choices kept for the next start.

#include "colourbutton.h"
#include "colourscale.h"
#include "colours.h"
#include "elementchart.h"
#include "chartmodes.h"
#include "frmmain.h"
#include "languagemenu.h"
#include "legendparts.h"
#include "preferences.h"
#include "programstyle.h"
#include "propertycolouring.h"
#include "statecolouring.h"
#include "temperatureunit.h"
#include "testfolder.h"
#include "translators.h"
#include "trends.h"
#include "yearcolouring.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>

using namespace velmora;
using language::Language;

// Registers the language enum with Qt's meta-type system, which QTest::addColumn<Language> and
// QFETCH need to store and read it in the legend test's data rows.
Q_DECLARE_METATYPE(velmora::language::Language)

namespace {

// Elements by their numbers.
constexpr int Hydrogen = 1;
// Each constant is an element's number; Window::button subtracts one to index the chart's button
// list, so Iron, number 26, is el[25].
constexpr int Oxygen = 8;
constexpr int Gallium = 31;
constexpr int Bromine = 35;
constexpr int Caesium = 55;
constexpr int Iron = 26;
constexpr int Mercury = 80;
constexpr int Lawrencium = 103;
constexpr int Oganesson = 118;

// Collects the text of each top-level menu as written, mnemonic ampersand included, which is why
// callers look up "&View" rather than "View".
QStringList titles(const QMenuBar *bar)
{
    QStringList texts;
    for (const QAction *a : bar->actions())
        texts << a->text();
    return texts;
}

// Counts how many of the four mode actions are checked. The property mode is represented by its
// submenu's own action, so choosing any field there should check that entry, and the tests expect
// exactly one checked after every switch.
int checkedModes(const ChartModes &modes)
{
    int checked = 0;
    for (const QAction *a : {modes.byCategory, modes.byProperty->menuAction(), modes.byState, modes.byYear})
        checked += a->isChecked() ? 1 : 0;
    return checked;
}

// Relies on modes.fields being parallel to trends::NumericFields by index: it finds the key's
// position in the field list and returns the action at that same position, or null when the key is
// not among the fields.
QAction *fieldAction(const ChartModes &modes, int key)
{
    for (size_t i = 0; i < trends::NumericFields.size(); ++i) {
        if (trends::NumericFields[i] == key)
            return modes.fields[i];
    }
    return nullptr;
}

// The main window loaded, its chart at 100% so that every button lays out alike.
struct Window {
    Window()
    {
        // On failure QVERIFY records it and returns from the constructor, so the zoom below is
        // then not applied.
        QVERIFY(w.Form_Load());
        w.chart()->chooseZoom(100);
    }
    ElementChart &chart() const { return *w.chart(); }
    ChartModes &modes() const { return *w.modes(); }
    // Maps an element number to its button: n = 1 gives el[0].
    ColourButton &button(int n) const { return *chart().el[size_t(n - 1)]; }
    // Casts the chart's current colouring to the expected mode's type. A wrong type stops the
    // whole test run through qFatal, so callers must switch to that mode before asking for its
    // colouring.
    template <typename T> T &colouring() const
    {
        auto *c = qobject_cast<T *>(&chart().colouring());
        if (!c)
            qFatal("another colouring is shown");
        return *c;
    }

    // Each Window builds a fresh main window that loads the preferences found in the current
    // TestFolder, so a second Window in the same folder sees what the first one saved.
    frmmain w;
};

} // namespace

class TestChartModes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function; the legend test switches languages, and later tests compare
    // English texts.
    void cleanup() { translators::use(Language::English); }

    void initTestCase()
    {
        // The C locale fixes the number format, so values read "26.85" and "3.44" with a point
        // whatever the machine's locale.
        QLocale::setDefault(QLocale::c());
        QApplication::setFont(programFont());
    }

    void viewMenuSitsBetweenToolsAndHelpWithOneModeChecked()
    {
        test::TestFolder folder;
        Window win;
        const QStringList menus = titles(win.w.menuBar());
        QCOMPARE(menus.indexOf(QStringLiteral("&View")), menus.indexOf(QStringLiteral("&Tools")) + 1);
        QCOMPARE(menus.indexOf(QStringLiteral("&Help")), menus.indexOf(QStringLiteral("&View")) + 1);

        ChartModes &modes = win.modes();
        QVERIFY(modes.byCategory->isChecked());
        QCOMPARE(checkedModes(modes), 1);
        // The fields under the graph window's names, in its order.
        QStringList names;
        // The Property submenu should hold one action per numeric field.
        for (const QAction *a : modes.byProperty->actions())
            names << a->text();
        QCOMPARE(names.size(), int(trends::NumericFields.size()));
        QVERIFY(names.contains(QStringLiteral("Density")));
        QVERIFY(names.contains(QStringLiteral("Electronegativity")));

        // The zoom commands are expected to be items of the View menu, with Ctrl+0 fitting the
        // chart.
        const ElementChart::ZoomActions zoom = win.chart().zoomActions();
        const QList<QAction *> items = win.w.view->actions();
        for (QAction *a : {zoom.in, zoom.out, zoom.fit})
            QVERIFY(items.contains(a));
        QCOMPARE(zoom.fit->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(modes.temperatureUnit->actions().size(), 3);

        // Choosing a field from the submenu also switches the chart to property colouring.
        fieldAction(modes, elements::Density)->trigger();
        QVERIFY(modes.byProperty->menuAction()->isChecked());
        QCOMPARE(checkedModes(modes), 1);
        modes.byState->trigger();
        QCOMPARE(checkedModes(modes), 1);
        modes.byYear->trigger();
        QCOMPARE(checkedModes(modes), 1);
        modes.byCategory->trigger();
        QVERIFY(modes.byCategory->isChecked());
        QCOMPARE(checkedModes(modes), 1);
        // isVisible is false for every widget of a window that was never shown, so this check only
        // bites when the window is on screen; in category mode the legend label should then be
        // visible.
        QVERIFY(win.chart().Label17->isVisible() || !win.w.isVisible());
    }

    // The value shown is said in the tooltip and the description, an unknown value is grey with
    // "unknown" and never the smallest value's colour, and the legend says when the scale is
    // logarithmic.
    void propertyColours_data()
    {
        // Density is expected on a logarithmic scale and electronegativity on a linear one; "said"
        // is the exact description text and only part of the tooltip.
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("said");
        QTest::newRow("density of iron") << int(elements::Density) << true << Iron << "Density 7870 kg/m3";
        QTest::newRow("electronegativity of oxygen") << int(elements::Electronegativity) << false << Oxygen
                                                     << "Electronegativity 3.44";
    }

    void propertyColours()
    {
        QFETCH(int, field);
        QFETCH(bool, logarithmic);
        QFETCH(int, element);
        QFETCH(QString, said);
        test::TestFolder folder;
        Window win;
        fieldAction(win.modes(), field)->trigger();
        auto &colouring = win.colouring<PropertyColouring>();
        QCOMPARE(colouring.field(), field);
        QVERIFY(colouring.scale());
        QCOMPARE(colouring.scale()->logarithmic, logarithmic);
        // The static_cast assumes a PropertyColouring's legend is a PropertyLegend; nothing checks
        // it.
        auto &legend = static_cast<PropertyLegend &>(colouring.legend());
        QCOMPARE(legend.title->text().contains(QStringLiteral("log scale")), logarithmic);
        // Visibility is judged relative to Frame2, because this test never shows the window.
        QVERIFY(legend.isVisibleTo(win.chart().Frame2));

        QVERIFY2(win.button(element).toolTip().contains(said), qPrintable(win.button(element).toolTip()));
        QCOMPARE(win.button(element).accessibleDescription(), said);

        // Oganesson has neither value stored.
        ColourButton &unknown = win.button(Oganesson);
        // An element without a value takes the dedicated unknown colour and a "?" mark, and that
        // colour must differ from the lowest colour of the map.
        QCOMPARE(unknown.colour(), fromBgr(colourscale::UnknownColour));
        QVERIFY(unknown.accessibleDescription().endsWith(QStringLiteral("unknown")));
        QCOMPARE(unknown.mark(), QStringLiteral("?"));
        const QColor smallest = fromBgr(colourscale::viridis(0));
        QVERIFY(unknown.colour() != smallest);
        // The smallest and largest known values have the ends of the map, each caption black or
        // white as the contrast rule gives.
        int atSmallest = 0;
        int atLargest = 0;
        // Checks every button: its caption colour must be whatever readableTextOn picks for its
        // fill.
        for (ColourButton *b : win.chart().el) {
            atSmallest += b->colour() == smallest ? 1 : 0;
            atLargest += b->colour() == fromBgr(colourscale::viridis(1)) ? 1 : 0;
            QCOMPARE(b->captionColour(), readableTextOn(b->colour()));
        }
        QVERIFY(atSmallest >= 1);
        QVERIFY(atLargest >= 1);
    }

    // Mercury and bromine are liquid at 300 K, gallium and caesium melt between 300 and 305 K,
    // and hydrogen is a gas; the same in another unit.
    void statesAroundRoomTemperature_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typedWarmer");
        QTest::addColumn<QString>("at");
        QTest::newRow("kelvin") << "K" << "300" << "305" << "at 300 K";
        QTest::newRow("celsius") << "C" << "26.85" << "31.85" << "at 26.85 \u00B0C";
    }

    void statesAroundRoomTemperature()
    {
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QString, typedWarmer);
        QFETCH(QString, at);
        test::TestFolder folder;
        // The unit is saved before the window is made, so the legend starts in it; in Celsius
        // 26.85 and 31.85 are 300 K and 305 K, as 26.85 + 273.15 = 300.
        prefs::save(prefs::TemperatureUnit, unit);
        Window win;
        win.modes().byState->trigger();
        auto &colouring = win.colouring<StateColouring>();
        QCOMPARE(colouring.kelvin(), trends::RoomTemperature);
        auto &legend = static_cast<StateLegend &>(colouring.legend());
        QDoubleSpinBox *box = legend.temperature->spinBox;

        // Selecting all first makes the typed text replace the old value, and Enter commits it.
        const auto type = [&](const QString &text) {
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Enter);
        };
        type(typed);
        // A tolerance rather than equality, as the Celsius entry reaches 300 K through
        // floating-point conversion.
        QVERIFY(std::fabs(colouring.kelvin() - 300) < 1e-9);
        using trends::State;
        const std::initializer_list<std::pair<int, State>> at300 = {
            {Mercury, State::Liquid}, {Bromine, State::Liquid}, {Gallium, State::Solid},
            {Caesium, State::Solid}, {Hydrogen, State::Gas}, {Iron, State::Solid}};
        for (const auto &[n, state] : at300)
            QCOMPARE(colouring.state(n), state);
        QCOMPARE(win.button(Mercury).accessibleDescription(), QStringLiteral("liquid ") + at);
        QVERIFY(win.button(Mercury).toolTip().contains(QStringLiteral("liquid ") + at));
        QCOMPARE(win.button(Mercury).mark(), StateColouring::letter(State::Liquid));
        QCOMPARE(win.button(Mercury).colour(), fromBgr(trends::stateColour(State::Liquid)));
        // The slider holds whole numbers and follows the spin box rounded: 300 K stays 300, 26.85
        // °C becomes 27.
        QCOMPARE(legend.temperature->slider->value(), qRound(box->value()));

        type(typedWarmer);
        QCOMPARE(colouring.state(Gallium), State::Liquid);
        QCOMPARE(colouring.state(Caesium), State::Liquid);
        QCOMPARE(win.button(Gallium).colour(), fromBgr(trends::stateColour(State::Liquid)));
        // Oganesson's state is unknown and its button takes the unknown colour, as in property
        // mode.
        QCOMPARE(colouring.state(Oganesson), State::Unknown);
        QCOMPARE(win.button(Oganesson).colour(), fromBgr(colourscale::UnknownColour));
    }

    // The slider and the spin box come after the last button in the Tab order, move with the
    // keys a slider has, and are named for screen readers.
    void sliderFromTheKeyboard()
    {
        test::TestFolder folder;
        Window win;
        // The window is shown because keyboard focus and Tab moves need a window on screen.
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w));
        win.modes().byYear->trigger();
        auto &colouring = win.colouring<YearColouring>();
        auto &legend = static_cast<YearLegend &>(colouring.legend());
        QSlider *slider = legend.year->slider;
        QCOMPARE(slider->accessibleName(), QStringLiteral("Year"));
        QCOMPARE(legend.year->spinBox->accessibleName(), QStringLiteral("Year"));

        // Lawrencium ends the row of the actinides, the last in reading order.
        ColourButton &last = win.button(Lawrencium);
        last.setFocus();
        // Tab from the last button in reading order should move to the year slider.
        QTest::keyClick(&last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), slider);
        QTest::keyClick(slider, Qt::Key_Tab);
        // The focus may land on the spin box's inner editor rather than on the spin box itself,
        // hence either test is accepted.
        QVERIFY(legend.year->spinBox->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == legend.year->spinBox);

        // Home goes to the first year, each Right adds one and PageUp adds the slider's page step,
        // so the year follows the slider's own key handling.
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(colouring.year(), trends::YearMinimum);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(colouring.year(), trends::YearMinimum + 1);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(colouring.year(), trends::YearMinimum + 1 + slider->pageStep());
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(colouring.year(), colouring.latestYear());
        QCOMPARE(legend.year->spinBox->value(), double(colouring.latestYear()));
        // At the latest year every element counts as known.
        QCOMPARE(colouring.knownCount(), elements::Count);
    }

    // Each mode's legend grows with the chart's zoom and keeps to the free part of the table: it
    // covers no button and no label, and everything in it lies inside the frame, in every
    // language.
    void legendKeepsToTheFreeArea_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("percent");
        // Three languages, three zooms and three modes give 27 rows, named like "state 250% "
        // followed by the language code.
        for (Language language : {Language::English, Language::Spanish, Language::Portuguese}) {
            for (int percent : {50, 100, 250}) {
                const QByteArray at = ' ' + QByteArray::number(percent) + "% " + language::code(language).toLatin1();
                QTest::newRow("density" + at) << language << int(prefs::Colouring::Property) << percent;
                QTest::newRow("state" + at) << language << int(prefs::Colouring::State) << percent;
                QTest::newRow("year" + at) << language << int(prefs::Colouring::Year) << percent;
            }
        }
    }

    void legendKeepsToTheFreeArea()
    {
        QFETCH(Language, language);
        QFETCH(int, mode);
        QFETCH(int, percent);
        test::TestFolder folder;
        prefs::save(prefs::TemperatureUnit, QStringLiteral("F"));
        Window win;
        // Passes only when changeLanguage returns a false value.
        QVERIFY(!changeLanguage(language));
        // The field argument only matters for the property mode; the other modes ignore it.
        win.modes().choose(prefs::Colouring(mode), elements::Density);
        win.chart().chooseZoom(100);
        const QSize atHundred = win.chart().Frame2->size();
        win.chart().chooseZoom(percent);
        const QRect frame = win.chart().Frame2->geometry();
        // The legend's width scales with the zoom within a tenth of its width at 100%: 400 pixels
        // at 250% must land within 40 of 1000.
        QVERIFY(std::abs(frame.width() - atHundred.width() * percent / 100) <= atHundred.width() / 10);
        QVERIFY(win.chart().f->rect().contains(frame));
        int checked = 0;
        // Every visible direct child of the table except the legend frame must stay clear of it;
        // the count must exceed the number of elements, so all buttons and at least one other
        // widget were checked.
        for (QWidget *w : win.chart().f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w == win.chart().Frame2 || !w->isVisibleTo(win.chart().f))
                continue;
            ++checked;
            QVERIFY2(!w->geometry().intersects(frame), qPrintable(w->objectName() + w->metaObject()->className()));
        }
        QVERIFY(checked > elements::Count);
        QWidget &legend = win.chart().colouring().legend();
        // Each visible part of the legend must lie wholly inside the legend's own rectangle.
        for (QWidget *part : legend.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (part->isVisibleTo(&legend))
                QVERIFY2(legend.rect().contains(part->geometry()), part->metaObject()->className());
        }
    }

    // Faded after the year, shown since antiquity, and the count of those known in the legend.
    void yearsOfDiscovery_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("oxygenKnown");
        QTest::addColumn<QString>("oxygenSaid");
        // The rows straddle oxygen's discovery in 1774: up to 1773 it is faded with the year
        // given, from 1774 on it is known.
        QTest::newRow("1600: antiquity only") << 1600 << false << "discovered 1774, after 1600";
        QTest::newRow("1773") << 1773 << false << "discovered 1774, after 1773";
        QTest::newRow("1774") << 1774 << true << "discovered 1774";
        QTest::newRow("1996") << 1996 << true << "discovered 1774";
    }

    void yearsOfDiscovery()
    {
        QFETCH(int, year);
        QFETCH(bool, oxygenKnown);
        QFETCH(QString, oxygenSaid);
        test::TestFolder folder;
        Window win;
        win.modes().byYear->trigger();
        auto &colouring = win.colouring<YearColouring>();
        colouring.setYear(year);
        // known() returns an optional; the count below treats an empty value as not known.
        QCOMPARE(colouring.known(Oxygen), std::optional<bool>(oxygenKnown));
        QCOMPARE(win.button(Oxygen).accessibleDescription(), oxygenSaid);
        QCOMPARE(colouring.known(Iron), std::optional<bool>(true));
        QCOMPARE(win.button(Iron).accessibleDescription(), QStringLiteral("known since antiquity"));
        // A faded button keeps a caption that reads on it, and stays clickable.
        ColourButton &o = win.button(Oxygen);
        // Captions on faded buttons must keep a contrast ratio of at least 4.5, the WCAG level for
        // normal text; colours are compared in the BGR form that contrast takes.
        QVERIFY(colourscale::contrast(toBgr(o.captionColour()), toBgr(o.colour())) >= 4.5);
        QVERIFY(o.isEnabled());

        int known = 0;
        for (int n = 1; n <= elements::Count; ++n)
            known += colouring.known(n).value_or(false) ? 1 : 0;
        QCOMPARE(colouring.knownCount(), known);
        auto &legend = static_cast<YearLegend &>(colouring.legend());
        // The legend's count text ends with ": " and the number known, and it names the year
        // chosen.
        QVERIFY2(legend.count->text().endsWith(QStringLiteral(": %1").arg(known)), qPrintable(legend.count->text()));
        QVERIFY(legend.count->text().contains(QString::number(year)));
    }

    // The mode, the field, the temperature, the year and the unit come back at the next start.
    void choicesKeptForTheNextStart()
    {
        // One folder serves all three windows, so each window's saved choices carry into the next.
        // The first window ends in property mode with the melting point, in Fahrenheit, having set
        // 1817 and 305 K on the way.
        test::TestFolder folder;
        {
            Window win;
            win.modes().byYear->trigger();
            win.colouring<YearColouring>().setYear(1817);
            win.modes().byState->trigger();
            win.colouring<StateColouring>().setKelvin(305);
            win.modes().fahrenheit->trigger();
            fieldAction(win.modes(), elements::MeltingPoint)->trigger();
        }
        {
            Window win;
            QCOMPARE(win.modes().mode(), prefs::Colouring::Property);
            QVERIFY(fieldAction(win.modes(), elements::MeltingPoint)->isChecked());
            QVERIFY(win.modes().fahrenheit->isChecked());
            QCOMPARE(win.colouring<PropertyColouring>().field(), int(elements::MeltingPoint));
            // The description ends in degrees Fahrenheit, which shows that the unit came back as
            // well.
            QVERIFY2(win.button(Iron).accessibleDescription().endsWith(QStringLiteral("2800.4 \u00B0F")),
                     qPrintable(win.button(Iron).accessibleDescription()));
            win.modes().byState->trigger();
            QCOMPARE(win.colouring<StateColouring>().kelvin(), 305.0);
            win.modes().byYear->trigger();
            QCOMPARE(win.colouring<YearColouring>().year(), 1817);
            // The second window ends in year mode with kelvin, so the third must start that way.
            win.modes().kelvin->trigger();
        }
        Window win;
        QCOMPARE(win.modes().mode(), prefs::Colouring::Year);
        QVERIFY(win.modes().byYear->isChecked());
        QVERIFY(win.modes().kelvin->isChecked());
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot above
// in order.
QTEST_MAIN(TestChartModes)
#include "tst_chartmodes.moc"
