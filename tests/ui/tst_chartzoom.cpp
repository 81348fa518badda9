// The chart drawn at a zoom: the arithmetic, the places it gives, fitting the window, the keys,
// the wheel and the stored choice, the scroll bars at a zoom, the printed picture, and text that
// collides with nothing at any zoom.

#include "charttable.h"
#include "chartzoom.h"
#include "chartzoomer.h"
#include "colourbutton.h"
#include "colours.h"
#include "elements.h"
#include "frmmain.h"
#include "preferences.h"
#include "programstyle.h"
#include "propfixture.h"
#include "windowprint.h"

#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

using namespace velmora;
using velmora::test::Session;

namespace {

const QSize DesignSize(592, 434); // 8880 x 6510 twips

void showAt(frmmain &w, QSize size)
{
    w.resize(size);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(w.size(), size);
}

// A wheel turned over the chart. The window system hands a wheel that a button leaves on to the
// button's parents; an event sent here is not handed on, so it goes to the chart's holder.
void turnWheel(frmmain &w, QPoint angle, Qt::KeyboardModifiers modifiers)
{
    QWidget *over = w.centralWidget();
    const QPointF at = QPointF(over->rect().center());
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

// Where a label's text stands within the table: its line, aligned as the label aligns it.
QRect textRect(const QLabel *label)
{
    const QFontMetrics metrics(label->font(), label);
    const int width = metrics.horizontalAdvance(label->text());
    QRect text(0, 0, width, metrics.height());
    const QRect box = label->geometry();
    if (label->alignment() & Qt::AlignHCenter)
        text.moveTopLeft(QPoint(box.x() + (box.width() - width) / 2, box.y()));
    else
        text.moveTopLeft(box.topLeft());
    return text;
}

// What shows of the chart's arrow lines at the zoom: the labels' backgrounds cover the panel
// that draws them.
QRegion visibleArrows(const frmmain &w, int percent)
{
    QRegion lines;
    for (const chart::Line &l : chart::ArrowLines) {
        const QPoint a = chartzoom::point(l.x1, l.y1, percent);
        const QPoint b = chartzoom::point(l.x2, l.y2, percent);
        lines += QRect(a, b).normalized();
    }
    for (const QLabel *label : w.col)
        lines -= label->geometry();
    return lines;
}

} // namespace

class TestChartZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What users see: the program's own font, whose widths the design's columns were drawn for.
    void initTestCase() { QApplication::setFont(programFont()); }

    void steps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("100%") << 100 << 110 << 90;
        QTest::newRow("the lowest step") << 50 << 67 << 50;
        QTest::newRow("the highest step") << 400 << 400 << 300;
        QTest::newRow("a fit zoom between steps") << 163 << 175 << 150;
        QTest::newRow("just above a step") << 101 << 110 << 100;
    }

    void steps()
    {
        QFETCH(int, from);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(chartzoom::stepIn(from), in);
        QCOMPARE(chartzoom::stepOut(from), out);
    }

    void fit_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<int>("percent");
        QTest::newRow("smaller than the design: it scrolls") << QSize(567, 373) << 100;
        QTest::newRow("exactly the design") << QSize(769, 521) << 100;
        QTest::newRow("twice the design") << QSize(1538, 1042) << 200;
        QTest::newRow("a pixel short of twice") << QSize(1537, 1042) << 199;
        QTest::newRow("maximised at 1280 x 1024: the width decides") << QSize(1255, 962) << 163;
        QTest::newRow("maximised at 1920 x 1080: the height decides") << QSize(1895, 1018) << 195;
        QTest::newRow("a wall of a screen") << QSize(10000, 8000) << 400;
        QTest::newRow("nothing shown") << QSize(0, 0) << 100;
    }

    void fit()
    {
        QFETCH(QSize, shown);
        QFETCH(int, percent);
        QCOMPARE(chartzoom::fit(shown), percent);
        const QSize table = chartzoom::rect(0, 0, chart::TableWidth, chart::TableHeight, percent).size();
        if (percent > 100)
            QVERIFY(table.width() <= shown.width() && table.height() <= shown.height());
    }

    // Element 0 stands for the lanthanide placeholder; percent 0 for fit in a maximised window of
    // 1280 x 1024.
    void buttonPlaces_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("element");
        QTest::addColumn<QRect>("place");
        QTest::newRow("H at 100%") << 100 << 1 << QRect(32, 80, 41, 33);
        QTest::newRow("Rn at 100%") << 100 << 86 << QRect(712, 240, 41, 33);
        QTest::newRow("Lr at 100%") << 100 << 103 << QRect(712, 368, 41, 33);
        QTest::newRow("placeholder at 100%") << 100 << 0 << QRect(112, 240, 41, 33);
        QTest::newRow("H at 200%") << 200 << 1 << QRect(64, 160, 82, 66);
        QTest::newRow("Rn at 200%") << 200 << 86 << QRect(1424, 480, 82, 66);
        QTest::newRow("Cn at 200%") << 200 << 112 << QRect(944, 544, 82, 66);
        QTest::newRow("Og at 200%") << 200 << 118 << QRect(1424, 544, 82, 66);
        QTest::newRow("H at 50%") << 50 << 1 << QRect(16, 40, 21, 17);
        QTest::newRow("Rn at 50%") << 50 << 86 << QRect(356, 120, 21, 17);
        QTest::newRow("H at fit, 163%") << 0 << 1 << QRect(52, 130, 67, 54);
        QTest::newRow("Lr at fit, 163%") << 0 << 103 << QRect(1161, 600, 67, 54);
    }

    void buttonPlaces()
    {
        QFETCH(int, percent);
        QFETCH(int, element);
        QFETCH(QRect, place);
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        if (percent == 0) {
            showAt(w, QSize(1280, 1024));
            QCOMPARE(w.chartZoom()->percent(), 163);
            QCOMPARE(w.chartZoom()->chosen(), std::nullopt);
        } else {
            showAt(w, DesignSize);
            w.chartZoom()->choose(percent);
            QCOMPARE(w.chartZoom()->percent(), percent);
        }
        const QWidget *button = element == 0 ? w.cmdlanth : w.el[size_t(element - 1)];
        QCOMPARE(button->geometry(), place);
    }

    void everythingElseAtTwiceTheSize()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, DesignSize);
        w.chartZoom()->choose(200);
        QCOMPARE(w.f->size(), QSize(1538, 1042));
        QCOMPARE(w.Image1->geometry(), QRect(500, 48, 418, 56));
        QCOMPARE(w.Frame2->geometry(), QRect(72, 848, 338, 130));
        QCOMPARE(w.Label19->geometry(), QRect(176, 80, 146, 34));
        QCOMPARE(w.col[0]->pos(), QPoint(16, 176));
        QCOMPARE(w.col[21]->pos(), QPoint(94, 688));
        QCOMPARE(w.col[0]->font().pointSizeF(), 24.0);
        QCOMPARE(w.col[7]->font().pointSizeF(), 19.5);
        QCOMPARE(w.col[17]->font().pointSizeF(), 16.5);
        QCOMPARE(w.el[25]->font().pointSizeF(), 16.5);
        QCOMPARE(w.Label17->font().pointSizeF(), 16.5);
        // The scroll bars are the window's, not the chart's: they keep their size.
        QCOMPARE(w.hs->height(), 17);
        QCOMPARE(w.vs->width(), 17);
    }

    // The restored window shows the design as it always did; maximised, the chart fills it.
    void fitsTheWindowAndTheDesignSizeIsTheDesign()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(w.chartZoom()->percent(), 100); // built at 100%, before any resize
        showAt(w, DesignSize);
        QCOMPARE(w.chartZoom()->percent(), 100);
        w.resize(1280, 1024);
        QTRY_COMPARE(w.chartZoom()->percent(), 163);
        // As large as fits the space the scroll bars leave, at the top left.
        QCOMPARE(w.f->pos(), QPoint(0, 0));
        QVERIFY(w.f->width() <= w.vs->x() && w.f->height() <= w.hs->y());
        QVERIFY(w.f->width() > w.vs->x() - 10 || w.f->height() > w.hs->y() - 10);
        w.resize(DesignSize);
        QTRY_COMPARE(w.chartZoom()->percent(), 100);
        QCOMPARE(w.el[0]->geometry(), QRect(32, 80, 41, 33));
        QCOMPARE(w.col[24]->geometry(), QRect(w.col[24]->x(), 128, 105, w.col[24]->height()));
        QCOMPARE(w.col[7]->font().pointSizeF(), 9.75);
        QCOMPARE(w.el[25]->font(), w.font());
        QCOMPARE(w.f->size(), QSize(769, 521));
        QCOMPARE(w.Frame2->geometry(), QRect(36, 424, 169, 65));
    }

    void keysAndWheel()
    {
        Session s;
        QVERIFY(s.started);
        frmmain &w = *s.main;
        showAt(w, DesignSize);
        QWidget *fe = w.el[25];
        fe->setFocus();
        const auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
        key(Qt::Key_Plus);
        QCOMPARE(w.chartZoom()->percent(), 110);
        key(Qt::Key_Equal); // the plus key's own place on keyboards without a plus key
        QCOMPARE(w.chartZoom()->percent(), 125);
        key(Qt::Key_Minus);
        QCOMPARE(w.chartZoom()->percent(), 110);
        QCOMPARE(prefs::get(prefs::ChartZoom), QStringLiteral("110"));
        turnWheel(w, QPoint(0, 120), Qt::ControlModifier);
        QCOMPARE(w.chartZoom()->percent(), 125);
        turnWheel(w, QPoint(0, -60), Qt::ControlModifier); // half a notch of a fine wheel
        QCOMPARE(w.chartZoom()->percent(), 125);
        turnWheel(w, QPoint(0, -60), Qt::ControlModifier);
        QCOMPARE(w.chartZoom()->percent(), 110);
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Minus);
        QCOMPARE(w.chartZoom()->percent(), 50);
        QCOMPARE(prefs::get(prefs::ChartZoom), QStringLiteral("50"));
        key(Qt::Key_0);
        QCOMPARE(w.chartZoom()->chosen(), std::nullopt);
        QCOMPARE(w.chartZoom()->percent(), 100);
        QCOMPARE(prefs::get(prefs::ChartZoom), QStringLiteral("fit"));
        QCOMPARE(QApplication::focusWidget(), fe); // zooming leaves the focus where it was

        // The wheel alone moves the chart by its scroll bars; with Shift, across.
        turnWheel(w, QPoint(0, -120), Qt::NoModifier);
        QCOMPARE(w.vs->value(), 300);
        turnWheel(w, QPoint(0, -120), Qt::ShiftModifier);
        QCOMPARE(w.hs->value(), 300);
        QCOMPARE(w.f->pos(), QPoint(-20, -20));
    }

    void storedZoom_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("chosen"); // 0: fit
        QTest::newRow("a step") << QStringLiteral("200") << 200;
        QTest::newRow("with a per cent sign and blanks") << QStringLiteral(" 75% ") << 75;
        QTest::newRow("fit") << QStringLiteral("fit") << 0;
        QTest::newRow("not a zoom") << QStringLiteral("banana") << 0;
        QTest::newRow("too large") << QStringLiteral("1000") << 0;
        QTest::newRow("too small") << QStringLiteral("30") << 0;
        QTest::newRow("a fraction") << QStringLiteral("150.5") << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void storedZoom()
    {
        QFETCH(QString, stored);
        QFETCH(int, chosen);
        test::TestFolder folder;
        prefs::save(prefs::ChartZoom, stored);
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(w.chartZoom()->percent(), 100);
        showAt(w, DesignSize);
        QCOMPARE(w.chartZoom()->chosen(), chosen == 0 ? std::nullopt : std::optional<int>(chosen));
        QCOMPARE(w.chartZoom()->percent(), chosen == 0 ? 100 : chosen);
        QCOMPARE(w.el[0]->geometry(), chartzoom::rect(480, 1200, 615, 495, w.chartZoom()->percent()));
    }

    // The scroll bars count twips of the design at every zoom: the chart moves by the value
    // times the zoom, and their maxima still move it wholly out of view.
    void scrollBarsAtAZoom()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, DesignSize);
        w.chartZoom()->choose(200);
        QCOMPARE(w.hs->maximum(), 11535);
        QCOMPARE(w.vs->maximum(), 7815);
        QCOMPARE(w.hs->singleStep(), 100);
        QCOMPARE(w.vs->pageStep(), 1000);
        w.hs->setValue(1500);
        QCOMPARE(w.f->x(), -200);
        w.vs->setValue(w.vs->maximum());
        QVERIFY(w.f->geometry().bottom() < 0);
        w.hs->setValue(w.hs->maximum());
        QVERIFY(w.f->geometry().right() < 0);
        // A new zoom keeps the values and moves the chart by them.
        w.hs->setValue(1500);
        w.chartZoom()->choose(100);
        QCOMPARE(w.f->pos(), QPoint(-100, -521));
    }

    void printedPictureIsTheZoomedChart()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, QSize(1280, 1024));
        const QWidget *cn = w.el[111];
        const auto colourAtCn = [&] {
            const QImage picture = clientAreaPicture(w);
            const QPoint centre = cn->mapTo(w.centralWidget(), cn->rect().center()) * 2;
            return picture.pixelColor(centre);
        };
        w.chartZoom()->choose(200);
        QCOMPARE(colourAtCn(), fromBgr(0x00FFFFC0));
        QCOMPARE(clientAreaPicture(w).size(), w.centralWidget()->size() * 2);
    }

    // No text overlaps a button, the title, an arrow or another text, and none is clipped by
    // its label or button, at every step and at fit in maximised windows.
    void textCollidesWithNothing_data()
    {
        QTest::addColumn<int>("percent"); // 0: fit
        QTest::addColumn<QSize>("window");
        for (int percent : chartzoom::Steps)
            QTest::addRow("%d%%", percent) << percent << DesignSize;
        QTest::newRow("fit at 1280 x 1024") << 0 << QSize(1280, 1024);
        QTest::newRow("fit at 1920 x 1080") << 0 << QSize(1920, 1080);
    }

    void textCollidesWithNothing()
    {
        QFETCH(int, percent);
        QFETCH(QSize, window);
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, window);
        if (percent != 0)
            w.chartZoom()->choose(percent);
        const int zoom = w.chartZoom()->percent();

        QList<QPair<QString, QRect>> solid; // what no text may touch
        QList<ColourButton *> buttons(w.el.begin(), w.el.end());
        buttons << w.cmdlanth << w.cmdact;
        for (ColourButton *b : buttons)
            solid.append({b->text(), b->geometry()});
        solid.append({QStringLiteral("title"), w.Image1->geometry()});
        solid.append({QStringLiteral("legend"), w.Frame2->geometry()});
        const QRegion arrows = visibleArrows(w, zoom);

        QList<QPair<QString, QRect>> texts;
        for (QLabel *label : w.col) {
            const QRect text = textRect(label);
            QVERIFY2(label->geometry().contains(text), qPrintable(label->text() + QStringLiteral(" is clipped")));
            QVERIFY2(w.f->rect().contains(text), qPrintable(label->text() + QStringLiteral(" leaves the chart")));
            for (const auto &[name, other] : std::as_const(solid))
                QVERIFY2(!text.intersects(other), qPrintable(label->text() + QStringLiteral(" runs into ") + name));
            QVERIFY2(!arrows.intersects(text), qPrintable(label->text() + QStringLiteral(" runs into an arrow")));
            for (const auto &[name, other] : std::as_const(texts))
                QVERIFY2(!text.intersects(other), qPrintable(label->text() + QStringLiteral(" runs into ") + name));
            texts.append({label->text(), text});
        }
        for (QLabel *label : {w.Label17, w.Label18, w.Label1, w.Label19}) {
            const QRect text = textRect(label);
            QVERIFY2(label->geometry().contains(text), qPrintable(label->text() + QStringLiteral(" is clipped")));
            QVERIFY2(w.Frame2->rect().contains(label->geometry()), qPrintable(label->text()));
        }
        // Both lines of a caption fit inside the button's margins.
        for (ColourButton *b : buttons) {
            const QFontMetrics metrics(b->font(), b);
            const QString caption = b->text().simplified();
            const qsizetype blank = caption.lastIndexOf(QLatin1Char(' '));
            const int margin = qMax(1, qRound(2 * zoom / 100.0));
            const int room = b->width() - 2 * margin;
            QVERIFY2(metrics.horizontalAdvance(caption.left(blank)) <= room, qPrintable(caption));
            QVERIFY2(metrics.horizontalAdvance(caption.mid(blank + 1)) <= room, qPrintable(caption));
            QVERIFY2(2 * metrics.height() <= b->height() - 2 * margin, qPrintable(caption));
        }
    }
};

QTEST_MAIN(TestChartZoom)
#include "tst_chartzoom.moc"
