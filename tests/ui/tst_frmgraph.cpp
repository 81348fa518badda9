#include "frmmain.h"
#include "graphfixture.h"
#include "preferences.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace velmora;

namespace {

using Fixture = test::GraphFixture;
constexpr int DensityRow = Fixture::DensityRow;
const QString NoField = QStringLiteral("You have not chosen a field to plot the graph!. Please choose one.");

// The keyboard's marker is the one thing drawn in blue.
bool markerShown(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 0, 0xFF))
                return true;
        }
    }
    return false;
}

} // namespace

class TestFrmGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithFieldsAxesAndNoGraph()
    {
        Fixture f;
        frmgraph &w = *f.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));
        QVERIFY(w.isMaximized());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QStringList fields;
        for (int i = 0; i < w.cmby->count(); ++i)
            fields << w.cmby->itemText(i);
        QCOMPARE(fields, (QStringList{"Atomic Weight", "Boiling Point", "Ionisation Potential",
                                      "Electronegativity", "Atomic Radius", "Melting Point", "Density"}));
        QCOMPARE(w.cmby->currentIndex(), -1);
        QVERIFY(!w.cmby->isEditable());
        QCOMPARE(w.cmby->geometry().topLeft(), twips::point(5640, 0));
        QCOMPARE(w.lblMsg->text(), QStringLiteral("Select a field to plot a graph"));
        // At its design place unless it would run under the list: then it ends before it.
        QCOMPARE(w.lblMsg->y(), twips::point(3480, 120).y());
        QVERIFY(w.lblMsg->x() <= twips::point(3480, 120).x());
        QVERIFY(w.lblMsg->geometry().right() < w.cmby->x());
        QVERIFY(w.lbly->isVisible());
        QCOMPARE(w.lbly->text(), QString());
        QVERIFY(!w.lblx->isVisible());

        const int width = twips::fromPixels(w.frameGeometry().width());
        const int height = twips::fromPixels(w.frameGeometry().height());
        QCOMPARE(w.plot().width(), width);
        QCOMPARE(w.plot().height(), height);
        QVERIFY(w.plot().yaxis().visible && w.plot().xaxis().visible);
        QCOMPARE(w.plot().yaxis().x1, width / 10.0);
        QCOMPARE(w.plot().xaxis().y1, 0.9 * height);
        QVERIFY(!w.plot().graphDrawn());
        for (int n = 0; n <= elements::Count; ++n)
            QVERIFY(!w.plot().l(n).visible);

        QVERIFY(w.mnuhide->isVisible());
        QVERIFY(!w.mnunhide->isVisible());
        QVERIFY(!w.mnuLineGraph->isChecked());
        QVERIFY(!w.mnuBarGraph->isChecked());
        QVERIFY(!w.mnuhideun->isVisible());
    }

    void storedTypeChoosesTheDrawer_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("Line") << "Line" << 1;
        QTest::newRow("line") << "line" << 1;
        QTest::newRow("LINE") << "LINE" << 1;
        QTest::newRow("Bar") << "Bar" << 4;
        QTest::newRow("empty") << "" << 4;
        QTest::newRow("other") << "Lines" << 4;
        QTest::newRow("nothing stored") << "<none>" << 4;
    }
    void storedTypeChoosesTheDrawer()
    {
        QFETCH(QString, stored);
        QFETCH(int, width);
        Fixture f;
        if (stored != QStringLiteral("<none>"))
            prefs::save(prefs::GraphType, stored);
        f.choose(DensityRow);
        QVERIFY(f.w->plot().graphDrawn());
        QCOMPARE(f.w->plot().fieldKey(), 10);
        QCOMPARE(f.w->plot().l(26).width, width);
        // Neither item is checked until the user picks one.
        QVERIFY(!f.w->mnuLineGraph->isChecked() && !f.w->mnuBarGraph->isChecked());
    }

    void lineGraphBeforeAFieldWarnsAndIsKept()
    {
        Fixture f;
        f.w->mnuLineGraph->trigger();
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(f.messages[0].text, NoField);
        QCOMPARE(f.messages[0].storedType, QStringLiteral("Line"));
        QVERIFY(f.w->mnuLineGraph->isChecked());
        QVERIFY(!f.w->mnuBarGraph->isChecked());
        QVERIFY(!f.w->plot().graphDrawn());

        f.w->mnuBarGraph->trigger();
        QCOMPARE(f.messages.size(), 2);
        QVERIFY(f.w->mnuBarGraph->isChecked());
        QVERIFY(!f.w->mnuLineGraph->isChecked());
        QCOMPARE(prefs::get(prefs::GraphType), QStringLiteral("Bar"));

        // The choice outlives the window: the next opening draws lines without a check mark.
        f.w->mnuLineGraph->trigger();
        f.w->close();
        f.open();
        QVERIFY(!f.w->mnuLineGraph->isChecked());
        f.choose(DensityRow);
        QCOMPARE(f.w->plot().l(1).width, 1);
        QCOMPARE(f.messages.size(), 3);
    }

    void graphTypeItemsRedrawTheChosenField()
    {
        Fixture f;
        f.choose(DensityRow);
        f.w->mnuLineGraph->trigger();
        QCOMPARE(f.w->plot().l(1).width, 1);
        QVERIFY(f.w->lblx->isVisible() && f.w->lbly->isVisible());
        f.w->mnuBarGraph->trigger();
        QCOMPARE(f.w->plot().l(1).width, 4);
        QVERIFY(f.w->lblx->isVisible() && f.w->lbly->isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    // Opened maximised, the window gets no resize after a field is chosen: either graph brings
    // its own axis captions, the y axis's with the field's unit.
    void bothGraphsCaptionTheirAxes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::newRow("bars of density") << "Bar" << DensityRow << "Density (kg/m3)";
        QTest::newRow("a line of density") << "Line" << DensityRow << "Density (kg/m3)";
        QTest::newRow("bars of atomic weight") << "Bar" << 0 << "Atomic Weight (g/mole)";
        QTest::newRow("no unit") << "Bar" << 3 << "Electronegativity";
    }
    void bothGraphsCaptionTheirAxes()
    {
        QFETCH(QString, type);
        QFETCH(int, row);
        QFETCH(QString, caption);
        prefs::save(prefs::GraphType, type);
        Fixture f;
        QVERIFY(f.w->isMaximized());
        QCOMPARE(f.w->lbly->text(), QString());
        f.choose(row);
        QCOMPARE(f.w->lbly->text(), caption);
        QVERIFY(f.w->lbly->isVisible());
        QVERIFY(f.w->lblx->isVisible());
        QCOMPARE(f.w->lblx->text(), QStringLiteral("Atomic Number"));
        // The x-axis caption lies below the axis, inside the window.
        QVERIFY(f.w->lblx->y() > twips::toPixels(f.w->plot().xaxis().y1));
        QVERIFY(f.w->rect().contains(f.w->lblx->geometry()));
    }

    void resizeMovesOnlyTheAxes()
    {
        Fixture f;
        f.choose(DensityRow);
        const graph::Line bar = f.w->plot().l(103);
        f.w->showNormal();
        f.w->resize(twips::size(9000, 6000));
        QTRY_COMPARE(f.w->plot().width(), twips::fromPixels(f.w->frameGeometry().width()));
        QCOMPARE(f.w->plot().yaxis().x1, f.w->plot().width() / 10.0);
        QCOMPARE(f.w->lbly->text(), QStringLiteral("Density (kg/m3)"));
        QCOMPARE(f.w->plot().l(103).x1, bar.x1);
        QCOMPARE(f.w->plot().l(103).y2, bar.y2);
    }

    void readoutInTheCaption()
    {
        Fixture f;
        frmgraph &w = *f.w;
        const auto moveTo = [&w](double x, double y) { QTest::mouseMove(&w, Fixture::at(x, y)); };
        const auto xOf = [&w](double n) { return w.plot().xOf(0) + (w.plot().xOf(elements::Count) - w.plot().xOf(0)) * n / elements::Count; };
        moveTo(xOf(30.5), 1500);
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));

        f.choose(DensityRow);
        // Either half of iron's bar reads iron.
        moveTo(xOf(25.7), 1500);
        QCOMPARE(w.windowTitle(), QStringLiteral("Atomic Number : 26   Density:7870 kg/m3"));
        moveTo(xOf(26.3), 1500);
        QCOMPARE(w.windowTitle(), QStringLiteral("Atomic Number : 26   Density:7870 kg/m3"));
        const QString hydrogen = QStringLiteral("Atomic Number : 1   Density:0.082 kg/m3");
        moveTo(xOf(0.3), 1500);
        QCOMPARE(w.windowTitle(), hydrogen);
        // Off the plot the caption is the window's own again: below the x axis, left of the y axis,
        // over a control (though there is a readout just below it), and out of the window.
        const QRect label = w.lblMsg->geometry();
        const QList<std::function<void()>> offThePlot = {
            [&] { moveTo(xOf(10), w.plot().xaxis().y1 + 60); },
            [&] { moveTo(w.plot().yaxis().x1 - 60, 1500); },
            [&] { QTest::mouseMove(&w, label.center()); },
            [&] {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(w.view(), &leave);
            },
        };
        for (const auto &leave : offThePlot) {
            moveTo(xOf(0.3), 1500);
            QCOMPARE(w.windowTitle(), hydrogen);
            leave();
            QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));
        }
        QTest::mouseMove(&w, QPoint(label.center().x(), label.bottom() + 4));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Atomic Number : ")));

        // A new graph ends the old one's readout. The shipped data has no atomic radius for helium.
        f.choose(4);
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));
        moveTo(xOf(2.2), 1500);
        QCOMPARE(w.windowTitle(), QStringLiteral("Atomic Number : 2   Atomic Radius:unknown"));

        w.mnuClear->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));
        moveTo(xOf(26), 1500);
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));
    }

    // The pointer reads the element whose bar covers the centre of the pixel it is on: between
    // two bars the readout changes where the pixels' centres pass the midpoint, to the pixel.
    void readoutChangesAtTheMidpoint()
    {
        Fixture f;
        frmgraph &w = *f.w;
        f.choose(DensityRow);
        const auto reads = [&w](int n) {
            return w.windowTitle().startsWith(QStringLiteral("Atomic Number : %1 ").arg(n));
        };
        for (int n = 1; n < elements::Count; ++n) {
            const double midpoint = (w.plot().xOf(n) + w.plot().xOf(n + 1)) / 2 / twips::PerPixel;
            const int first = int(std::ceil(midpoint - 0.5)); // the first pixel centred at or past it
            QTest::mouseMove(&w, QPoint(first - 1, 100));
            QVERIFY2(reads(n), qPrintable(QStringLiteral("%1 at %2: %3").arg(n).arg(first - 1).arg(w.windowTitle())));
            QTest::mouseMove(&w, QPoint(first, 100));
            QVERIFY2(reads(n + 1), qPrintable(QStringLiteral("%1 at %2: %3").arg(n + 1).arg(first).arg(w.windowTitle())));
        }
    }

    // The keyboard's marker names an element of the graph it was set on: another field or the
    // other graph type takes it away, from the plot and from screen readers.
    void aNewGraphTakesTheMarkerAway_data()
    {
        QTest::addColumn<bool>("otherType");
        QTest::newRow("another field") << false;
        QTest::newRow("the other graph type") << true;
    }
    void aNewGraphTakesTheMarkerAway()
    {
        QFETCH(bool, otherType);
        Fixture f;
        frmgraph &w = *f.w;
        f.choose(DensityRow);
        const QString hint = w.view()->accessibleDescription();
        w.view()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.view(), Qt::Key_Right);
        QCOMPARE(w.plot().marker(), 3);
        QVERIFY(markerShown(w.grab().toImage()));
        if (otherType)
            w.mnuLineGraph->trigger();
        else
            f.choose(DensityRow - 1);
        QCOMPARE(w.plot().marker(), 0);
        QVERIFY(!markerShown(w.grab().toImage()));
        QCOMPARE(w.view()->accessibleDescription(), hint);
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Graphs"));
    }

    void clearLeavesTheAxes()
    {
        Fixture f;
        f.w->mnuLineGraph->trigger();
        f.choose(DensityRow);
        QVERIFY(f.w->lblx->isVisible());
        f.w->mnuClear->trigger();
        QVERIFY(!f.w->plot().graphDrawn());
        QVERIFY(!f.w->lblx->isVisible());
        QVERIFY(!f.w->lbly->isVisible());
        for (int n = 0; n <= elements::Count; ++n)
            QVERIFY(!f.w->plot().l(n).visible);
        QVERIFY(f.w->plot().xaxis().visible && f.w->plot().yaxis().visible);
        QCOMPARE(f.w->cmby->currentIndex(), DensityRow);
    }

    void paintsTheShapes()
    {
        Fixture f;
        f.choose(DensityRow);
        const graph::GraphPlot &plot = f.w->plot();
        const graph::Line &axis = plot.xaxis();
        const graph::Line &bar = plot.l(76); // the densest element, up to near the top
        QVERIFY(bar.y2 < axis.y1 / 2);
        // Element 108 has no density: above it the window is white but for the scale's grid.
        const double gap = plot.xOf(108);
        const double between = (plot.valueTicks()[1].mark.y1 + plot.valueTicks()[2].mark.y1) / 2;
        const QImage image = f.w->grab().toImage();
        QCOMPARE(image.pixelColor(Fixture::at(bar.x1, axis.y1 / 2)), QColor(0x80, 0, 0));
        QCOMPARE(image.pixelColor(Fixture::at(axis.x2 / 2, axis.y1)), QColor(Qt::black));
        QCOMPARE(image.pixelColor(Fixture::at(gap, between)), QColor(Qt::white));
        const QPoint grid = Fixture::at(gap, plot.valueTicks()[1].mark.y1);
        QVERIFY(image.pixelColor(grid) == QColor(0xE0, 0xE0, 0xE0)
                || image.pixelColor(grid - QPoint(0, 1)) == QColor(0xE0, 0xE0, 0xE0));
        // The scale's labels are written where their boxes are.
        for (const graph::Tick &tick : {plot.valueTicks().back(), plot.elementTicks().front(), plot.symbols().front()}) {
            const QRect box = QRectF(tick.box.topLeft() / twips::PerPixel, tick.box.size() / twips::PerPixel).toRect();
            bool written = false;
            for (int x = box.left(); x <= box.right() && !written; ++x)
                for (int y = box.top(); y <= box.bottom() && !written; ++y)
                    written = image.pixelColor(x, y).value() < 128;
            QVERIFY2(written, qPrintable(tick.text));
        }
    }

    void rightClickPopsUpUpAndLeft()
    {
        Fixture f;
        frmgraph &w = *f.w;
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(!w.mnuhideun->isVisible());
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 300));
        QTRY_VERIFY(w.mnuhideun->isVisible());
        // 200 twips are 13 1/3 pixels.
        QCOMPARE(w.mnuhideun->pos(), w.mapToGlobal(QPoint(287, 287)));
        w.mnuhideun->hide();
        // A right click on a control is the control's own.
        QTest::mouseClick(w.lblMsg, Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(!w.mnuhideun->isVisible());
    }

    void hideAndUnhide()
    {
        Fixture f;
        frmgraph &w = *f.w;
        w.mnuhide->trigger();
        QVERIFY(!w.cmby->isVisible());
        QVERIFY(!w.lblMsg->isVisible());
        QVERIFY(!w.mnuhide->isVisible());
        QVERIFY(w.mnunhide->isVisible());
        w.mnunhide->trigger();
        QVERIFY(w.cmby->isVisible());
        QVERIFY(w.lblMsg->isVisible());
        QVERIFY(w.mnuhide->isVisible());
        QVERIFY(!w.mnunhide->isVisible());
    }

    // The window system keeps an icon's pictures under the icon's own key: every opening shows
    // the one icon rather than leaving a new one's pictures behind.
    void everyOpeningShowsTheSameIcon()
    {
        Fixture f;
        const qint64 first = f.w->windowIcon().cacheKey();
        QVERIFY(!f.w->windowIcon().isNull());
        f.open();
        QCOMPARE(f.w->windowIcon().cacheKey(), first);
    }

    void mainMenuOpensTheWindowModal()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        frmmain main;
        QVERIFY(main.mnugraph->isEnabled());
        QCOMPARE(main.mnugraph->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QString seen;
        QTimer::singleShot(0, &main, [&seen] {
            if (auto *graphs = qobject_cast<frmgraph *>(QApplication::activeModalWidget())) {
                seen = graphs->windowTitle() + (graphs->isMaximized() ? " maximised" : "");
                graphs->close();
            }
        });
        main.mnugraph->trigger();
        QCOMPARE(seen, QStringLiteral("Velmora Graphs maximised"));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestFrmGraph)
#include "tst_frmgraph.moc"
