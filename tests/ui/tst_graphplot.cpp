#include "graphplot.h"
#include "numbers.h"
#include "testfolder.h"

#include <QTest>

#include <algorithm>
#include <map>

using namespace velmora;
using graph::GraphPlot;

namespace {

// An outer size of 12000 x 9000 twips puts the y axis at 1200 and the x axis at 8100, and
// spaces the elements 10800 / 118 twips apart.
constexpr int W = 12000;
constexpr int H = 9000;
constexpr double AxisX = 1200;
constexpr double AxisY = 8100;
constexpr int Last = elements::Count;
constexpr double Spacing = (W - AxisX) / Last;

double xOf(double n) { return AxisX + Spacing * n; }

// Text of a fixed size: 100 twips a character, 200 high.
graph::TextMetrics fixedText()
{
    return {200, [](const QString &text) { return int(100 * text.size()); }};
}

// A small "zarth.per": the field names, the Density values given (other elements have none),
// and Electronegativity 0 or below wherever it is present.
QByteArray fixture(const std::map<int, QByteArray> &density)
{
    QByteArray text = "[Info]\r\n3=Atomic Weight\r\n6=Electronegativity\r\n7=Atomic Radius\r\n10=Density\r\n";
    for (int n = 1; n <= Last; ++n) {
        text += "[" + QByteArray::number(n) + "]\r\n";
        if (n % 3 == 0)
            text += "6=" + QByteArray(n % 2 ? "-1.5" : "0") + "\r\n";
        if (const auto it = density.find(n); it != density.end())
            text += "10=" + it->second + "\r\n";
    }
    return text;
}

// Element 7 holds the largest value and 6 a real 0; 2 is empty, 3 is no number, 4 is missing,
// and so is everything from 27 to 117.
const std::map<int, QByteArray> Sample = {
    {1, "1.25"}, {2, ""}, {3, "abc"}, {5, "2"}, {6, "0"}, {7, "3.98"}, {26, "1.5"}, {Last, "1"},
};

struct Drawn {
    test::TestFolder folder{test::TestFolder::Data::None};
    GraphPlot plot;
    explicit Drawn(const std::map<int, QByteArray> &density)
    {
        folder.write(QStringLiteral("zarth.per"), fixture(density));
        plot.placeAxes(W, H);
    }
};

} // namespace

class TestGraphPlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findMaxY_data()
    {
        QTest::addColumn<QList<QByteArray>>("values");
        QTest::addColumn<double>("maximum");
        QTest::newRow("3.98 rounds up") << QList<QByteArray>{"1", "3.98", "2"} << 4.0;
        QTest::newRow("2.4 rounds down") << QList<QByteArray>{"2.4", "0.3"} << 2.0;
        QTest::newRow("2.5 to even 2") << QList<QByteArray>{"2.5"} << 2.0;
        QTest::newRow("3.5 to even 4") << QList<QByteArray>{"3.5", "3.9"} << 4.0;
        QTest::newRow("0.5 gives 0") << QList<QByteArray>{"0.5", "0.2"} << 0.0;
        QTest::newRow("all zero or negative") << QList<QByteArray>{"0", "-3", "-0.7"} << 0.0;
        QTest::newRow("unknown values are left out") << QList<QByteArray>{"abc", "1,5", "", "1e39"} << 0.0;
        QTest::newRow("beyond 16 bits") << QList<QByteArray>{"40000.4", "100"} << 40000.0;
    }
    void findMaxY()
    {
        QFETCH(QList<QByteArray>, values);
        QFETCH(double, maximum);
        std::map<int, QByteArray> density;
        for (int i = 0; i < values.size(); ++i)
            density[10 + 20 * i] = values[i];
        Drawn d(density);

        QCOMPARE(d.plot.fieldKey(), 0);
        d.plot.FindMaxY(QStringLiteral("dENSITY"));
        QCOMPARE(d.plot.fieldKey(), 10);
        QCOMPARE(d.plot.plotMaximum(), maximum);
        // A name that is no field keeps the key found before.
        d.plot.FindMaxY(QStringLiteral("Colour"));
        QCOMPARE(d.plot.fieldKey(), 10);
    }

    void roundScales_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<int>("maxIntervals");
        QTest::addColumn<QStringList>("ticks");
        const auto ticks = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
        QTest::newRow("3.98") << 1.0 << 3.98 << 10 << ticks("0 0.5 1 1.5 2 2.5 3 3.5 4");
        QTest::newRow("2.4 rounds up to 2.5") << 0.3 << 2.4 << 10 << ticks("0 0.5 1 1.5 2 2.5");
        QTest::newRow("densities") << 0.082 << 22587.2 << 6 << ticks("0 5000 10000 15000 20000 25000");
        QTest::newRow("a value on a tick is its top") << 0.1 << double(0.3f) << 3 << ticks("0 0.1 0.2 0.3");
        QTest::newRow("tiny values") << 1e-30 << 7e-30 << 4 << ticks("0 2E-30 4E-30 6E-30 8E-30");
        QTest::newRow("all zero") << 0.0 << 0.0 << 5 << ticks("0 0.2 0.4 0.6 0.8 1");
        QTest::newRow("negative only") << -1.5 << -0.2 << 10 << ticks("-1.6 -1.4 -1.2 -1 -0.8 -0.6 -0.4 -0.2 0");
        QTest::newRow("both signs") << -3.2 << 4.1 << 8 << ticks("-4 -2 0 2 4 6");
        QTest::newRow("no room counts as one step") << 0.0 << 7.0 << 0 << ticks("0 10");
    }
    void roundScales()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(int, maxIntervals);
        QFETCH(QStringList, ticks);
        const graph::ValueScale scale = graph::ValueScale::covering(lowest, highest, maxIntervals);
        QStringList shown;
        for (int i = 0; i <= scale.intervals(); ++i)
            shown << numbers::formatGeneral(scale.tick(i));
        QCOMPARE(shown, ticks);
        QVERIFY(scale.bottom() <= std::min(lowest, 0.0) && scale.top() >= highest * (1 - 1e-6));
        // Ticks are the decimal values they are written as, not sums that drifted.
        for (int i = 0; i <= scale.intervals(); ++i)
            QCOMPARE(scale.tick(i), ticks[i].toDouble());
    }

    void axesFollowTheOuterSize()
    {
        GraphPlot plot;
        QVERIFY(!plot.xaxis().visible && !plot.yaxis().visible);
        plot.placeAxes(12345, 9001);
        const graph::Line &y = plot.yaxis();
        const graph::Line &x = plot.xaxis();
        QVERIFY(y.visible && x.visible);
        QCOMPARE(y.x1, 1234.5);
        QCOMPARE(y.x2, 1234.5);
        QCOMPARE(y.y1, 0.0);
        QCOMPARE(y.y2, 9001.0);
        QCOMPARE(x.x1, 0.0);
        QCOMPARE(x.x2, 12345.0);
        QCOMPARE(x.y1, 0.9 * 9001);
        QCOMPARE(x.y2, 0.9 * 9001);
        QCOMPARE(x.width, 3);
        QCOMPARE(y.width, 3);
        QCOMPARE(plot.xOf(Last), 12345.0);
        QCOMPARE(plot.plotTop(), 0.0);
    }

    // The numbers every ten elements, the symbols that fit, and the x-axis caption below them
    // all lie inside the client area and apart from one another, whatever the window's size.
    void theElementScaleFitsTheClientArea_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("axisRaised");
        QTest::addColumn<int>("symbolRows");
        QTest::newRow("1280x1024 maximised") << QSize(19200, 15360) << QSize(19200, 15075) << false << 2;
        QTest::newRow("1920x1080 maximised") << QSize(28800, 16200) << QSize(28800, 15915) << false << 2;
        QTest::newRow("restored at the design size") << QSize(8520, 5970) << QSize(8490, 5595) << true << 0;
        QTest::newRow("wide and low") << QSize(40000, 4000) << QSize(40000, 3700) << true << 0;
        QTest::newRow("very wide") << QSize(60000, 16200) << QSize(60000, 15915) << false << 1;
    }
    void theElementScaleFitsTheClientArea()
    {
        QFETCH(QSize, outer);
        QFETCH(QSize, client);
        QFETCH(bool, axisRaised);
        QFETCH(int, symbolRows);
        Drawn d(Sample);
        d.plot.setTextMetrics(fixedText());
        d.plot.placeAxes(outer.width(), outer.height(), client.width(), client.height());
        d.plot.BarGraph(QStringLiteral("Density"), 1300);

        const double axis = d.plot.xaxis().y1;
        QCOMPARE(axis < 0.9 * outer.height(), axisRaised);
        QCOMPARE(d.plot.yaxis().x1, outer.width() / 10.0);
        const QRectF area(0, 0, client.width(), client.height());
        const graph::LabelPlace &caption = d.plot.lblx();
        QList<QRectF> boxes{QRectF(caption.left, caption.top, 1300, 200)};
        QCOMPARE(d.plot.elementTicks().size(), size_t(11));
        for (int i = 0; i < 11; ++i) {
            const graph::Tick &tick = d.plot.elementTicks()[size_t(i)];
            QCOMPARE(tick.text, QString::number(10 * (i + 1)));
            QCOMPARE(tick.mark.x1, d.plot.xOf(10 * (i + 1)));
            QCOMPARE(tick.mark.y1, axis);
            boxes << tick.box;
        }
        QSet<double> rows;
        for (const graph::Tick &symbol : d.plot.symbols()) {
            boxes << symbol.box;
            rows << symbol.box.top();
        }
        QCOMPARE(rows.size(), symbolRows);
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY2(area.contains(boxes[i]), qPrintable(QString::number(i)));
            QVERIFY(boxes[i].top() > axis);
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        // The last element ends the scale: its symbol is always written, under its place.
        if (symbolRows > 0) {
            const graph::Tick &last = d.plot.symbols().back();
            QCOMPARE(last.text, elements::symbol(elements::Count));
            QCOMPARE(last.box.center().x(), d.plot.xOf(elements::Count));
        }
        // The last element comes inside the client area by half its symbol's width ("Og": 100).
        QCOMPARE(d.plot.xOf(Last), std::min<double>(outer.width(), client.width() - 100));
        // The top of the scale lies below the y-axis caption's row, which keeps its place.
        QCOMPARE(d.plot.plotTop(), GraphPlot::LblyTop + 200 + graph::TextGap + 100.0);
    }

    void symbolsAllOnOneRowOrAlternatingWhereTheyFit()
    {
        graph::ElementPlaces wide{};
        graph::ElementPlaces narrow{};
        for (int n = 1; n <= Last; ++n) {
            wide[size_t(n)] = 400.0 * n;
            narrow[size_t(n)] = 160.0 * n;
        }
        int rows = 0;
        QCOMPARE(graph::placeSymbols(wide, 0, 2, 50000, fixedText(), &rows).size(), size_t(Last));
        QCOMPARE(rows, 1);
        // 160 apart, neighbours touch: odd and even elements take turns on two rows, where no
        // symbol, two letters at most, touches the one two places before it.
        const std::vector<graph::Tick> two = graph::placeSymbols(narrow, 0, 2, 50000, fixedText(), &rows);
        QCOMPARE(rows, 2);
        QCOMPARE(two.size(), size_t(Last));
        QCOMPARE(two[0].text, QStringLiteral("H"));
        QCOMPARE(two[0].box, QRectF(110, 0, 100, 200));
        QCOMPARE(two[1].text, QStringLiteral("He"));
        QCOMPARE(two[1].box, QRectF(220, 200 + graph::TextGap, 200, 200));
        QCOMPARE(two.back().text, QStringLiteral("Og"));
        // On one row, each symbol that would touch the one before it is left out, but for the
        // last element's: those before it that it would touch are left out instead.
        const std::vector<graph::Tick> one = graph::placeSymbols(narrow, 0, 1, 50000, fixedText(), &rows);
        QCOMPARE(rows, 1);
        QVERIFY(one.size() > 40 && one.size() < 80);
        QCOMPARE(one.back().text, elements::symbol(elements::Count));
        for (const std::vector<graph::Tick> *placed : {&two, &one}) {
            std::map<double, double> rowEnd;
            for (const graph::Tick &t : *placed) {
                const auto end = rowEnd.find(t.box.top());
                QVERIFY2(end == rowEnd.end() || end->second + graph::TextGap <= t.box.left(), qPrintable(t.text));
                rowEnd[t.box.top()] = t.box.right();
            }
        }
        QCOMPARE(graph::placeSymbols(narrow, 0, 0, 50000, fixedText(), &rows).size(), size_t(0));
        QCOMPARE(rows, 0);
    }

    void lineGraph()
    {
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        plot.LineGraph(QStringLiteral("Density"), 1300);

        QVERIFY(plot.graphDrawn());
        QCOMPARE(plot.plotMaximum(), 4.0);
        QVERIFY(!plot.l(0).visible);
        QCOMPARE(plot.l(1).x1, AxisX);
        QCOMPARE(plot.l(1).y1, AxisY);
        for (int n = 1; n <= Last; ++n) {
            const graph::Line &l = plot.l(n);
            QCOMPARE(l.width, 1);
            QCOMPARE(l.x2, numbers::roundHalfEven(xOf(n)));
        }
        QCOMPARE(plot.l(Last).x2, double(W));
        // The scale runs from 0 to 4: 3.98 is just below the top, a real 0 on the axis.
        QCOMPARE(plot.l(7).y2, numbers::roundHalfEven(AxisY * (1 - 3.98f / 4.0)));
        QCOMPARE(plot.l(5).y2, AxisY / 2);
        QCOMPARE(plot.l(6).y2, AxisY);
        QVERIFY(plot.l(6).visible && plot.l(7).visible);
        QCOMPARE(plot.lblx().left, double(W - graph::TextGap - 1300));
        QVERIFY(plot.lblx().visible);
        QVERIFY(plot.lblyVisible());
    }

    // Elements without a value (empty, no number, missing) are drawn as nothing, never at 0.
    void unknownValuesAreGaps()
    {
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        plot.LineGraph(QStringLiteral("Density"), 1300);
        for (int n : {2, 3, 4, 27, Last - 1})
            QVERIFY2(!plot.l(n).visible, qPrintable(QString::number(n)));
        // After the gap of 2 to 4 the line starts again at element 5, drawn by the segment to 6.
        QVERIFY(!plot.l(5).visible);
        QCOMPARE(plot.l(6).x1, plot.l(5).x2);
        QCOMPARE(plot.l(6).y1, plot.l(5).y2);
        // Elements 26 and 118 have unknown neighbours on both sides: each is a dot of its own.
        for (int n : {26, Last}) {
            const graph::Line &dot = plot.l(n);
            QVERIFY(dot.visible);
            QCOMPARE(dot.x1, dot.x2);
            QCOMPARE(dot.y1, dot.y2);
        }
        QCOMPARE(plot.l(Last).y2, AxisY * 3 / 4);

        plot.BarGraph(QStringLiteral("Density"), 1300);
        for (int n : {2, 3, 4, 27, Last - 1})
            QVERIFY(!plot.l(n).visible);
        for (int n : {1, 5, 6, 7, 26, Last})
            QVERIFY(plot.l(n).visible);
        QCOMPARE(plot.l(6).y2, AxisY);
    }

    // The top of the scale is the first round value at or above the largest one, so that no
    // point or bar rises above it, and each value lies at its height on the scale's ticks.
    void valuesStayWithinTheScale()
    {
        Drawn d({{9, "2"}, {10, "2.4"}, {11, "0.5"}});
        GraphPlot &plot = d.plot;
        plot.setTextMetrics(fixedText());
        plot.placeAxes(W, H);
        for (int type = 0; type < 2; ++type) {
            if (type == 0)
                plot.LineGraph(QStringLiteral("Density"), 1300);
            else
                plot.BarGraph(QStringLiteral("Density"), 1300);
            QCOMPARE(plot.plotMaximum(), 2.0);
            const std::vector<graph::Tick> &ticks = plot.valueTicks();
            QCOMPARE(ticks.back().text, QStringLiteral("2.5"));
            QCOMPARE(ticks.back().mark.y1, plot.plotTop());
            QCOMPARE(ticks.front().text, QStringLiteral("0"));
            QCOMPARE(ticks.front().mark.y1, plot.xaxis().y1);
            for (int n = 1; n <= Last; ++n)
                QVERIFY(!plot.l(n).visible || std::min(plot.l(n).y1, plot.l(n).y2) >= plot.plotTop());
            // 2 and 0.5 are ticks: their points lie on them (the line's to the whole twip).
            const auto tickAt = [&ticks](const char *text) {
                return std::find_if(ticks.begin(), ticks.end(),
                                    [text](const graph::Tick &t) { return t.text == QLatin1StringView(text); })
                    ->mark.y1;
            };
            QCOMPARE(plot.l(9).y2, type == 0 ? numbers::roundHalfEven(tickAt("2")) : tickAt("2"));
            QCOMPARE(plot.l(11).y2, type == 0 ? numbers::roundHalfEven(tickAt("0.5")) : tickAt("0.5"));
            // The labels stand left of the y axis, centred on their ticks; the one on the x
            // axis rests on it.
            QCOMPARE(ticks[1].box.right(), AxisX - GraphPlot::TickLength - graph::TextGap);
            QCOMPARE(ticks[1].box.center().y(), ticks[1].mark.y1);
            QVERIFY(ticks.front().box.bottom() < plot.xaxis().y1 - 20);
        }
    }

    // Negative values, a field of zeros only and one with no value at all neither divide by zero
    // nor draw anything that is not there.
    void scalesAtTheirEdges()
    {
        Drawn d({{10, ""}, {20, "abc"}});
        GraphPlot &plot = d.plot;
        // Electronegativity here is -1.5 or 0: the scale runs from -1.6 up to 0.
        plot.BarGraph(QStringLiteral("Electronegativity"), 1300);
        QCOMPARE(plot.valueTicks().front().text, QStringLiteral("-1.6"));
        QCOMPARE(plot.valueTicks().back().text, QStringLiteral("0"));
        QCOMPARE(plot.l(3).y1, 0.0); // bars hang from the line of 0, at the top
        QCOMPARE(plot.l(3).y2, AxisY * 1.5 / 1.6);
        QCOMPARE(plot.l(6).y2, 0.0);
        QVERIFY(!plot.l(1).visible);
        plot.LineGraph(QStringLiteral("Electronegativity"), 1300);
        QCOMPARE(plot.l(3).y2, numbers::roundHalfEven(AxisY * 1.5 / 1.6));

        // Density here has no value at all: no scale, no shape, every readout "unknown".
        for (int type = 0; type < 2; ++type) {
            if (type == 0)
                plot.LineGraph(QStringLiteral("Density"), 1300);
            else
                plot.BarGraph(QStringLiteral("Density"), 1300);
            QVERIFY(plot.graphDrawn());
            QVERIFY(plot.valueTicks().empty());
            for (int n = 1; n <= Last; ++n)
                QVERIFY(!plot.l(n).visible && std::isfinite(plot.l(n).y2));
            QCOMPARE(plot.readout(xOf(10), 100, QStringLiteral("Density")).value_or(QString()),
                     QStringLiteral("Atomic Number : 10   Density:unknown"));
        }

        // Zeros only: a scale of 0 to 1 with every bar on the axis.
        d.folder.write(QStringLiteral("zarth.per"), fixture({{10, "0"}, {20, "0.0"}}));
        plot.BarGraph(QStringLiteral("Density"), 1300);
        QCOMPARE(plot.valueTicks().back().text, QStringLiteral("1"));
        QCOMPARE(plot.l(10).y2, AxisY);
        QCOMPARE(plot.l(20).y2, AxisY);
    }

    void barsStandWhereTheLinePointsAre()
    {
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        plot.LineGraph(QStringLiteral("Density"), 1300);
        std::array<double, Last + 1> pointX{};
        for (int n = 1; n <= Last; ++n)
            pointX[size_t(n)] = plot.l(n).x2;

        plot.BarGraph(QStringLiteral("Density"), 1300);
        for (int n = 1; n <= Last; ++n) {
            const graph::Line &l = plot.l(n);
            QCOMPARE(l.width, 4);
            QCOMPARE(l.x1, xOf(n));
            QCOMPARE(l.x2, xOf(n));
            QCOMPARE(numbers::roundHalfEven(l.x1), pointX[size_t(n)]);
            QCOMPARE(l.y1, AxisY - 3);
        }
        QCOMPARE(plot.l(Last).x1, double(W));
        QCOMPARE(plot.l(7).y2, AxisY - 3.98f / 4.0 * 0.9 * H);
        QVERIFY(plot.lblx().visible);
        QVERIFY(plot.lblyVisible());

        plot.LineGraph(QStringLiteral("Density"), 1300);
        for (int n = 1; n <= Last; ++n)
            QCOMPARE(plot.l(n).width, 1);
    }

    void clearHidesTheGraphAndKeepsTheAxes()
    {
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        plot.setTextMetrics(fixedText());
        plot.placeAxes(W, H);
        plot.LineGraph(QStringLiteral("Density"), 1300);
        plot.setMarker(5);
        plot.Clear();
        QVERIFY(!plot.graphDrawn());
        for (int n = 0; n <= Last; ++n)
            QVERIFY(!plot.l(n).visible);
        QVERIFY(!plot.lblx().visible);
        QVERIFY(!plot.lblyVisible());
        QVERIFY(plot.valueTicks().empty());
        QCOMPARE(plot.marker(), 0);
        QVERIFY(plot.xaxis().visible && plot.yaxis().visible);
        QCOMPARE(plot.elementTicks().size(), size_t(11));

        // Either graph brings both captions back.
        plot.BarGraph(QStringLiteral("Density"), 1300);
        QVERIFY(plot.lblx().visible && plot.lblyVisible());
    }

    void readout_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("text");
        const auto row = [](int n, const char *value) {
            return QStringLiteral("Atomic Number : %1   Density:%2").arg(n).arg(QLatin1StringView(value));
        };
        const QString density = QStringLiteral("Density");
        QTest::newRow("just right of the y axis") << density << AxisX + 0.5 << 100.0 << row(1, "1.25 kg/m3");
        QTest::newRow("left half of 26's bar") << density << xOf(25.51) << 100.0 << row(26, "1.5 kg/m3");
        QTest::newRow("right half of 26's bar") << density << xOf(26.49) << 100.0 << row(26, "1.5 kg/m3");
        QTest::newRow("past half way to 27") << density << xOf(26.51) << 100.0 << row(27, "unknown");
        QTest::newRow("just above the x axis") << density << xOf(26) << AxisY - 0.5 << row(26, "1.5 kg/m3");
        QTest::newRow("a real 0") << density << xOf(6) << 100.0 << row(6, "0 kg/m3");
        QTest::newRow("empty entry") << density << xOf(2) << 100.0 << row(2, "unknown");
        QTest::newRow("no number") << density << xOf(3) << 100.0 << row(3, "unknown");
        QTest::newRow("missing entry") << density << xOf(4) << 100.0 << row(4, "unknown");
        QTest::newRow("last element") << density << W - 1.0 << 100.0 << row(Last, "1 kg/m3");
        QTest::newRow("above the window") << density << xOf(5) << -50.0 << row(5, "2 kg/m3");
        QTest::newRow("a field without a unit")
            << QStringLiteral("Electronegativity") << xOf(3) << 100.0
            << QStringLiteral("Atomic Number : 3   Electronegativity:-1.5");
        QTest::newRow("on the y axis") << density << AxisX << 100.0 << QString();
        QTest::newRow("left of the y axis") << density << AxisX - 300 << 100.0 << QString();
        QTest::newRow("on the x axis") << density << xOf(5) << AxisY << QString();
        QTest::newRow("below the x axis") << density << xOf(5) << AxisY + 10 << QString();
        QTest::newRow("beyond the last element") << density << xOf(Last + 0.51) << 100.0 << QString();
    }
    void readout()
    {
        QFETCH(QString, field);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, text);
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        QVERIFY(!plot.readout(x, y, field));
        plot.BarGraph(field, 1300);
        QCOMPARE(plot.readout(x, y, field).value_or(QString()), text);
        plot.Clear();
        QVERIFY(!plot.readout(x, y, field));
    }

    void axisCaptionsCarryTheUnit()
    {
        Drawn d(Sample);
        QCOMPARE(GraphPlot::axisCaption(QStringLiteral("Density")), QStringLiteral("Density (kg/m3)"));
        QCOMPARE(GraphPlot::axisCaption(QStringLiteral("atomic radius")), QStringLiteral("atomic radius (Angstroms)"));
        QCOMPARE(GraphPlot::axisCaption(QStringLiteral("Electronegativity")), QStringLiteral("Electronegativity"));
        QCOMPARE(GraphPlot::axisCaption(QStringLiteral("Colour")), QStringLiteral("Colour"));
        QCOMPARE(GraphPlot::axisCaption(QString()), QString());
    }

    void markerFollowsTheKeys()
    {
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        plot.setMarker(5);
        QCOMPARE(plot.marker(), 0);
        QVERIFY(!plot.markerLine().visible);

        plot.BarGraph(QStringLiteral("Density"), 1300);
        plot.setMarker(5);
        const graph::Line line = plot.markerLine();
        QVERIFY(line.visible);
        QCOMPARE(line.x1, xOf(5));
        QCOMPARE(line.x2, xOf(5));
        QCOMPARE(line.y1, plot.plotTop());
        QCOMPARE(line.y2, AxisY);
        QCOMPARE(plot.markerPoint().value_or(QPointF()), QPointF(xOf(5), AxisY / 2));
        plot.setMarker(4); // unknown: the line without a point
        QVERIFY(plot.markerLine().visible);
        QVERIFY(!plot.markerPoint());
        plot.setMarker(0);
        QCOMPARE(plot.marker(), 1);
        plot.setMarker(Last + 1);
        QCOMPARE(plot.marker(), Last);
        QCOMPARE(plot.readoutOf(Last, QStringLiteral("Density")), QStringLiteral("Atomic Number : 118   Density:1 kg/m3"));
    }

    // A marker names an element of the graph it was set on: another field, or the same one
    // drawn as the other type, takes it away.
    void drawingAgainTakesTheMarkerAway_data()
    {
        QTest::addColumn<bool>("line");
        QTest::addColumn<QString>("field");
        QTest::newRow("bars, another field") << false << QStringLiteral("Electronegativity");
        QTest::newRow("the same field as a line") << true << QStringLiteral("Density");
        QTest::newRow("the same bars again") << false << QStringLiteral("Density");
    }
    void drawingAgainTakesTheMarkerAway()
    {
        QFETCH(bool, line);
        QFETCH(QString, field);
        Drawn d(Sample);
        GraphPlot &plot = d.plot;
        plot.BarGraph(QStringLiteral("Density"), 1300);
        plot.setMarker(5);
        QVERIFY(plot.markerLine().visible);
        if (line)
            plot.LineGraph(field, 1300);
        else
            plot.BarGraph(field, 1300);
        QCOMPARE(plot.marker(), 0);
        QVERIFY(!plot.markerLine().visible);
        QVERIFY(!plot.markerPoint());
    }
};

QTEST_GUILESS_MAIN(TestGraphPlot)
#include "tst_graphplot.moc"
