// The chart on its own, without the main window: what it tells the window that holds it, and the
// colouring that it asks for every colour, tooltip line, description and legend.

#include "categorycolouring.h"
#include "chartcolouring.h"
#include "chartzoom.h"
#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "testfolder.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {

// A scale of its own in the legend frame, as a trend of a property would show.
class ParityLegend final : public LegendContent
{
public:
    explicit ParityLegend(QWidget *frame)
        : LegendContent(frame)
        , scale(new QLabel(QStringLiteral("odd / even"), this))
    {
    }

    void place(int percent) override
    {
        placedAt = percent;
        scale->setGeometry(chartzoom::rect(120, 240, 2295, 255, percent));
    }

    QLabel *const scale;
    int placedAt = 0;
};

// Colours the elements by whether their number is odd or even: even ones in `even` with red
// captions, odd ones black with the captions left to the contrast rule, and one element given
// no colour at all.
class ParityColouring final : public ChartColouring
{
public:
    explicit ParityColouring(QWidget *frame)
        : legendContent(new ParityLegend(frame))
    {
    }
    ~ParityColouring() override { delete legendContent; }
    Q_DISABLE_COPY_MOVE(ParityColouring)

    void refresh() override { ++refreshes; }
    std::optional<QColor> paper() const override { return QColor(Qt::lightGray); }
    ButtonLook element(int n) const override
    {
        if (n == uncoloured)
            return {std::nullopt, QColor(), QStringLiteral("Parity unknown"), QStringLiteral("unknown"), QString()};
        const bool isEven = n % 2 == 0;
        const QString parity = isEven ? QStringLiteral("even") : QStringLiteral("odd");
        return {isEven ? even : QColor(Qt::black), isEven ? QColor(Qt::red) : QColor(),
                QStringLiteral("Parity ") + parity, parity, QString()};
    }
    ButtonLook placeholder() const override { return {QColor(Qt::blue), QColor(), QString(), QString(), QString()}; }
    LegendContent &legend() override { return *legendContent; }

    ParityLegend *const legendContent;
    QColor even = Qt::yellow;
    int uncoloured = 8;
    int refreshes = 0;
};

} // namespace

class TestElementChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window learns of an element chosen by the mouse or the keyboard; the placeholders'
    // highlight stays the chart's own.
    void tellsTheWindowWhichElement()
    {
        test::TestFolder folder;
        ElementChart chart;
        QSignalSpy clicked(&chart, &ElementChart::elementClicked);
        QTest::mouseClick(chart.el[25], Qt::LeftButton);
        QTest::keyClick(chart.el[111], Qt::Key_Return);
        QTest::keyClick(chart.el[0], Qt::Key_Space);
        QTest::mouseClick(chart.cmdlanth, Qt::LeftButton);
        QCOMPARE(clicked.size(), 3);
        QCOMPARE(clicked[0].at(0).toInt(), 26);
        QCOMPARE(clicked[1].at(0).toInt(), 112);
        QCOMPARE(clicked[2].at(0).toInt(), 1);
        QCOMPARE(chart.col[chart::LanthanidesLabel]->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    // Another colouring decides every colour, tooltip line, description and the legend; taken
    // away, the category colours come back as they were.
    void aColouringDecidesWhatTheChartShows()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        ElementChart chart;
        chart.LoadElementTooltips();
        chart.repaintColours();
        const QColor metal = fromBgr(categorycolours::defaultColour(1));
        const QColor nonMetal = fromBgr(categorycolours::defaultColour(2));
        QCOMPARE(chart.el[25]->colour(), metal);
        QCOMPARE(chart.el[25]->toolTip(), QStringLiteral("Iron"));
        QCOMPARE(chart.el[25]->accessibleDescription(), QStringLiteral("Metals"));

        auto *parity = new ParityColouring(chart.Frame2);
        const QPointer<ParityLegend> legend = parity->legendContent;
        chart.setColouring(std::unique_ptr<ChartColouring>(parity));
        QCOMPARE(&chart.colouring(), parity);
        QCOMPARE(parity->refreshes, 1);
        QCOMPARE(chart.el[25]->colour(), QColor(Qt::yellow));      // Fe, 26
        QCOMPARE(chart.el[25]->captionColour(), QColor(Qt::red));
        QCOMPARE(chart.el[0]->colour(), QColor(Qt::black));        // H, 1
        QCOMPARE(chart.el[0]->captionColour(), QColor(Qt::white)); // the contrast rule
        QCOMPARE(chart.el[7]->colour(), nonMetal);                 // O, given no colour
        QCOMPARE(chart.el[25]->toolTip(), QStringLiteral("Iron\nParity even"));
        QCOMPARE(chart.el[7]->toolTip(), QStringLiteral("Oxygen\nParity unknown"));
        QCOMPARE(chart.el[25]->accessibleDescription(), QStringLiteral("even"));
        QCOMPARE(chart.el[25]->accessibleName(), QStringLiteral("Iron, 26"));
        QCOMPARE(chart.cmdact->colour(), QColor(Qt::blue));
        QCOMPARE(chart.cmdact->accessibleDescription(), QStringLiteral("Shows the row of the actinides"));
        QCOMPARE(background(chart.f), QColor(Qt::lightGray));
        QCOMPARE(background(chart.col[7]), QColor(Qt::lightGray));
        // Its legend in the frame, in place of the categories', at the chart's zoom.
        QVERIFY(!chart.Label17->isVisibleTo(&chart));
        QVERIFY(legend->isVisibleTo(&chart));
        QCOMPARE(legend->geometry(), chart.Frame2->rect());
        QCOMPARE(legend->placedAt, 100);
        chart.chooseZoom(200);
        QCOMPARE(legend->placedAt, 200);
        QCOMPARE(legend->geometry(), chart.Frame2->rect());
        QCOMPARE(legend->scale->geometry(), QRect(16, 32, 306, 34));

        // A change on the colouring's own account is painted at once.
        parity->even = Qt::green;
        Q_EMIT parity->changed();
        QCOMPARE(parity->refreshes, 2);
        QCOMPARE(chart.el[25]->colour(), QColor(Qt::green));

        chart.setColouring(nullptr);
        QVERIFY(!legend); // gone with its colouring
        QVERIFY(chart.Label17->isVisibleTo(&chart));
        QCOMPARE(chart.el[25]->colour(), metal);
        QCOMPARE(chart.el[25]->captionColour(), QColor(Qt::black));
        QCOMPARE(chart.el[0]->colour(), nonMetal);
        QCOMPARE(chart.el[25]->toolTip(), QStringLiteral("Iron"));
        QCOMPARE(chart.el[25]->accessibleDescription(), QStringLiteral("Metals"));
        QCOMPARE(background(chart.f), QColor(Qt::white));
        QCOMPARE(background(chart.Label18), nonMetal);
    }

    // The zoom's commands, which a menu of the window may offer, carry the chart's keys and zoom
    // as the keys do.
    void zoomCommands()
    {
        test::TestFolder folder;
        ElementChart chart;
        const ElementChart::ZoomActions zoom = chart.zoomActions();
        QCOMPARE(zoom.in->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                                            QKeySequence(QStringLiteral("Ctrl+="))}));
        QCOMPARE(zoom.out->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
        QCOMPARE(zoom.fit->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        zoom.in->trigger();
        QCOMPARE(chart.zoom(), 110);
        zoom.out->trigger();
        zoom.out->trigger();
        QCOMPARE(chart.chosenZoom(), std::optional<int>(90));
        zoom.fit->trigger();
        QCOMPARE(chart.chosenZoom(), std::nullopt);
    }

    // The tags the design gives the chart's controls, by which their category colours go.
    void controlsCarryTheirCategory()
    {
        test::TestFolder folder;
        ElementChart chart;
        QCOMPARE(categoryTag(chart.f), std::optional<int>(0));
        QCOMPARE(categoryTag(chart.col[21]), std::optional<int>(0));
        QCOMPARE(categoryTag(chart.el[0]), std::optional<int>(2));   // H
        QCOMPARE(categoryTag(chart.el[4]), std::optional<int>(3));   // B
        QCOMPARE(categoryTag(chart.el[85]), std::optional<int>(4));  // Rn
        QCOMPARE(categoryTag(chart.el[25]), std::optional<int>(1));  // Fe
        QCOMPARE(categoryTag(chart.cmdact), std::optional<int>(1));
        QCOMPARE(categoryTag(chart.Label1), std::optional<int>(3));
        QCOMPARE(chart.Label1->text(), QStringLiteral("Metalloids"));
        for (QWidget *untagged : {chart.Frame2, chart.Image1, static_cast<QWidget *>(chart.hs)})
            QCOMPARE(categoryTag(untagged), std::nullopt);
    }
};

QTEST_MAIN(TestElementChart)
#include "tst_elementchart.moc"
