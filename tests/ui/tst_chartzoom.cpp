// The chart drawn at a zoom: the arithmetic, the places it gives, fitting the window, the keys,
// the wheel and the stored choice, the scroll bars at a zoom, the printed picture, and text that
// collides with nothing at any zoom.

#include "charttable.h"
#include "chartzoom.h"
#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "elements.h"
#include "frmmain.h"
#include "languagemenu.h"
#include "preferences.h"
#include "programstyle.h"
#include "propfixture.h"
#include "translators.h"
#include "windowprint.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

using namespace velmora;
using velmora::test::Session;
using language::Language;

Q_DECLARE_METATYPE(velmora::language::Language)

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
    for (const QLabel *label : w.chart()->col)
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
    void cleanup() { translators::use(Language::English); }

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
            QCOMPARE(w.chart()->zoom(), 163);
            QCOMPARE(w.chart()->chosenZoom(), std::nullopt);
        } else {
            showAt(w, DesignSize);
            w.chart()->chooseZoom(percent);
            QCOMPARE(w.chart()->zoom(), percent);
        }
        const QWidget *button = element == 0 ? w.chart()->cmdlanth : w.chart()->el[size_t(element - 1)];
        QCOMPARE(button->geometry(), place);
    }

    void everythingElseAtTwiceTheSize()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, DesignSize);
        w.chart()->chooseZoom(200);
        QCOMPARE(w.chart()->f->size(), QSize(1538, 1042));
        QCOMPARE(w.chart()->Image1->geometry(), QRect(500, 48, 418, 56));
        QCOMPARE(w.chart()->Frame2->geometry(), QRect(72, 848, 338, 130));
        QCOMPARE(w.chart()->Label19->geometry(), QRect(176, 80, 146, 34));
        QCOMPARE(w.chart()->col[0]->pos(), QPoint(16, 176));
        QCOMPARE(w.chart()->col[21]->pos(), QPoint(94, 688));
        QCOMPARE(w.chart()->col[0]->font().pointSizeF(), 24.0);
        QCOMPARE(w.chart()->col[7]->font().pointSizeF(), 19.5);
        QCOMPARE(w.chart()->col[17]->font().pointSizeF(), 16.5);
        QCOMPARE(w.chart()->el[25]->font().pointSizeF(), 16.5);
        QCOMPARE(w.chart()->Label17->font().pointSizeF(), 16.5);
        // The scroll bars are the window's, not the chart's: they keep their size.
        QCOMPARE(w.chart()->hs->height(), 17);
        QCOMPARE(w.chart()->vs->width(), 17);
    }

    // The restored window shows the design as it always did; maximised, the chart fills it.
    void fitsTheWindowAndTheDesignSizeIsTheDesign()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(w.chart()->zoom(), 100); // built at 100%, before any resize
        showAt(w, DesignSize);
        QCOMPARE(w.chart()->zoom(), 100);
        w.resize(1280, 1024);
        QTRY_COMPARE(w.chart()->zoom(), 163);
        // As large as fits the space the scroll bars leave, at the top left.
        QCOMPARE(w.chart()->f->pos(), QPoint(0, 0));
        QVERIFY(w.chart()->f->width() <= w.chart()->vs->x() && w.chart()->f->height() <= w.chart()->hs->y());
        QVERIFY(w.chart()->f->width() > w.chart()->vs->x() - 10 || w.chart()->f->height() > w.chart()->hs->y() - 10);
        w.resize(DesignSize);
        QTRY_COMPARE(w.chart()->zoom(), 100);
        QCOMPARE(w.chart()->el[0]->geometry(), QRect(32, 80, 41, 33));
        QCOMPARE(w.chart()->col[24]->geometry(), QRect(w.chart()->col[24]->x(), 128, 105, w.chart()->col[24]->height()));
        QCOMPARE(w.chart()->col[7]->font().pointSizeF(), 9.75);
        QCOMPARE(w.chart()->el[25]->font(), w.font());
        QCOMPARE(w.chart()->f->size(), QSize(769, 521));
        QCOMPARE(w.chart()->Frame2->geometry(), QRect(36, 424, 169, 65));
    }

    void keysAndWheel()
    {
        Session s;
        QVERIFY(s.started);
        frmmain &w = *s.main;
        showAt(w, DesignSize);
        QWidget *fe = w.chart()->el[25];
        fe->setFocus();
        const auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
        key(Qt::Key_Plus);
        QCOMPARE(w.chart()->zoom(), 110);
        key(Qt::Key_Equal); // the plus key's own place on keyboards without a plus key
        QCOMPARE(w.chart()->zoom(), 125);
        key(Qt::Key_Minus);
        QCOMPARE(w.chart()->zoom(), 110);
        QCOMPARE(prefs::get(prefs::ChartZoom), QStringLiteral("110"));
        turnWheel(w, QPoint(0, 120), Qt::ControlModifier);
        QCOMPARE(w.chart()->zoom(), 125);
        turnWheel(w, QPoint(0, -60), Qt::ControlModifier); // half a notch of a fine wheel
        QCOMPARE(w.chart()->zoom(), 125);
        turnWheel(w, QPoint(0, -60), Qt::ControlModifier);
        QCOMPARE(w.chart()->zoom(), 110);
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Minus);
        QCOMPARE(w.chart()->zoom(), 50);
        QCOMPARE(prefs::get(prefs::ChartZoom), QStringLiteral("50"));
        key(Qt::Key_0);
        QCOMPARE(w.chart()->chosenZoom(), std::nullopt);
        QCOMPARE(w.chart()->zoom(), 100);
        QCOMPARE(prefs::get(prefs::ChartZoom), QStringLiteral("fit"));
        QCOMPARE(QApplication::focusWidget(), fe); // zooming leaves the focus where it was

        // The wheel alone moves the chart by its scroll bars; with Shift, across.
        w.chart()->hs->setValue(0);
        w.chart()->vs->setValue(0);
        turnWheel(w, QPoint(0, -120), Qt::NoModifier);
        QCOMPARE(w.chart()->vs->value(), 300);
        turnWheel(w, QPoint(0, -120), Qt::ShiftModifier);
        QCOMPARE(w.chart()->hs->value(), 300);
        QCOMPARE(w.chart()->f->pos(), QPoint(-20, -20));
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
        QCOMPARE(w.chart()->zoom(), 100);
        showAt(w, DesignSize);
        QCOMPARE(w.chart()->chosenZoom(), chosen == 0 ? std::nullopt : std::optional<int>(chosen));
        QCOMPARE(w.chart()->zoom(), chosen == 0 ? 100 : chosen);
        QCOMPARE(w.chart()->el[0]->geometry(), chartzoom::rect(480, 1200, 615, 495, w.chart()->zoom()));
    }

    // The scroll bars count twips of the design at every zoom: the chart moves by the value times
    // the zoom, as far as its far edges come into view and no further.
    void scrollBarsAtAZoom()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, DesignSize);
        ElementChart &chart = *w.chart();
        chart.chooseZoom(200);
        QCOMPARE(chart.hs->singleStep(), 100);
        QCOMPARE(chart.vs->pageStep(), 1000);
        chart.hs->setValue(1500);
        QCOMPARE(chart.f->x(), -200);
        chart.hs->setValue(chart.hs->maximum());
        chart.vs->setValue(chart.vs->maximum());
        QCOMPARE(chart.f->geometry().bottomRight() + QPoint(1, 1),
                 QPoint(chart.shownSize().width(), chart.shownSize().height()));
    }

    // However the user zooms and scrolls, the chart never leaves blank space where it could
    // show: one that fits stands at the top left, one that does not fit reaches both edges of
    // the view. Steps: "in" and "out" (Ctrl+= and Ctrl+-), "fit" (Ctrl+0), "End" and "Home",
    // "down", "up" and "across" (a notch of the wheel, "across" with Shift), each with a count.
    void chartStaysInView_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("zoom"); // 0: the zoom that fits
        QTest::addColumn<QPoint>("at"); // where the table ends up; (-1, -1): anywhere in view
        const QSize small(1280, 1024), wide(1920, 1080);
        const QPoint corner(0, 0), anywhere(-1, -1);
        QTest::newRow("1280 x 1024: in 12, End, out 12") << small << "in12 End out12" << 50 << corner;
        QTest::newRow("1920 x 1080: in 12, End, out 12") << wide << "in12 End out12" << 50 << corner;
        QTest::newRow("1280 x 1024: 30 notches down at fit") << small << "down30" << 0 << corner;
        QTest::newRow("1280 x 1024: 30 notches across at fit") << small << "across30" << 0 << corner;
        QTest::newRow("1920 x 1080: 30 notches down, then Home") << wide << "down30 Home" << 0 << corner;
        QTest::newRow("1280 x 1024: at 400%, End, fit") << small << "in5 End fit" << 0 << corner;
        QTest::newRow("1920 x 1080: at 400%, down 30, fit") << wide << "in5 down30 fit" << 0 << corner;
        QTest::newRow("1280 x 1024: at 400%, down 30 and up 30") << small << "in5 down30 up30" << 400 << anywhere;
        QTest::newRow("1280 x 1024: at 300%, End, out 2") << small << "in4 End out2" << 200 << anywhere;
        QTest::newRow("design size: End, fit") << DesignSize << "End fit" << 100 << anywhere;
        QTest::newRow("design size: H scrolled away, Home") << DesignSize << "down30 across30 Home" << 100 << corner;
    }

    void chartStaysInView()
    {
        QFETCH(QSize, window);
        QFETCH(QString, steps);
        QFETCH(int, zoom);
        QFETCH(QPoint, at);
        Session s;
        QVERIFY(s.started);
        showAt(*s.main, window);
        ElementChart &chart = *s.main->chart();
        // What is wrong with the table's place after a step; empty when nothing is.
        const auto misplaced = [&chart](const QString &after) {
            const QRect table = chart.f->geometry();
            const QSize shown = chart.shownSize();
            const auto covers = [](int start, int length, int view) {
                return length <= view ? start == 0 : start <= 0 && start + length >= view;
            };
            if (covers(table.x(), table.width(), shown.width()) && covers(table.y(), table.height(), shown.height()))
                return QString();
            return QStringLiteral("after %1 the table stands at %2, %3, %4 x %5 in a view of %6 x %7")
                .arg(after).arg(table.x()).arg(table.y()).arg(table.width()).arg(table.height())
                .arg(shown.width()).arg(shown.height());
        };
        static const QRegularExpression step(QStringLiteral("([a-zA-Z]+)(\\d*)"));
        for (const QString &token : steps.split(QLatin1Char(' '))) {
            const QRegularExpressionMatch m = step.match(token);
            const QString what = m.captured(1);
            const int times = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
            for (int i = 0; i < times; ++i) {
                QWidget *focused = QApplication::focusWidget();
                if (what == QLatin1String("in"))
                    QTest::keyClick(focused, Qt::Key_Equal, Qt::ControlModifier);
                else if (what == QLatin1String("out"))
                    QTest::keyClick(focused, Qt::Key_Minus, Qt::ControlModifier);
                else if (what == QLatin1String("fit"))
                    QTest::keyClick(focused, Qt::Key_0, Qt::ControlModifier);
                else if (what == QLatin1String("End"))
                    QTest::keyClick(focused, Qt::Key_End);
                else if (what == QLatin1String("Home"))
                    QTest::keyClick(focused, Qt::Key_Home);
                else if (what == QLatin1String("down") || what == QLatin1String("up"))
                    turnWheel(*s.main, QPoint(0, what == QLatin1String("down") ? -120 : 120), Qt::NoModifier);
                else if (what == QLatin1String("across"))
                    turnWheel(*s.main, QPoint(0, -120), Qt::ShiftModifier);
                else
                    QFAIL(qPrintable(token));
                const QString wrong = misplaced(token);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        }
        QCOMPARE(chart.zoom(), zoom == 0 ? chartzoom::fit(chart.shownSize()) : zoom);
        if (at != QPoint(-1, -1))
            QCOMPARE(chart.f->pos(), at);
        // Fitted, the whole chart shows.
        if (zoom == 0)
            QVERIFY(QRect(QPoint(), chart.shownSize()).contains(chart.f->geometry()));
    }

    // A zoom keeps the focused button's centre where it was on the screen (to a pixel of
    // rounding); with the focus outside the chart, the point at the view's centre.
    void zoomKeepsItsPlace_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("element"); // 0: no focus in the chart
        QTest::addColumn<bool>("in");
        QTest::newRow("Fe, in from 200%") << QSize(1280, 1024) << 200 << 26 << true;
        QTest::newRow("Fe, out from 400%") << QSize(1280, 1024) << 400 << 26 << false;
        QTest::newRow("Pm, in from 250%") << QSize(1920, 1080) << 250 << 61 << true;
        QTest::newRow("Sn, out from 400%") << QSize(1920, 1080) << 400 << 50 << false;
        QTest::newRow("the view's centre, in from 200%") << QSize(1280, 1024) << 200 << 0 << true;
        QTest::newRow("the view's centre, out from 400%") << QSize(1920, 1080) << 400 << 0 << false;
    }

    void zoomKeepsItsPlace()
    {
        QFETCH(QSize, window);
        QFETCH(int, from);
        QFETCH(int, element);
        QFETCH(bool, in);
        Session s;
        QVERIFY(s.started);
        showAt(*s.main, window);
        ElementChart &chart = *s.main->chart();
        chart.chooseZoom(from);
        const QSize shown = chart.shownSize();
        const QPoint centre(shown.width() / 2, shown.height() / 2);
        chart.el[0]->clearFocus();
        chart.hs->setValue(chart.hs->maximum() / 2);
        chart.vs->setValue(chart.vs->maximum() / 2);
        // Focused, the button comes into view.
        QWidget *watched = element == 0 ? nullptr : chart.el[size_t(element - 1)];
        if (watched)
            watched->setFocus();
        // The point of the table under the place watched, in twips of the design.
        const QPoint before = watched ? watched->geometry().center() + chart.f->pos() : centre;
        const QPointF point((before.x() - chart.f->x()) * 1500.0 / from, (before.y() - chart.f->y()) * 1500.0 / from);
        in ? chart.zoomIn() : chart.zoomOut();
        const int to = chart.zoom();
        QVERIFY(to != from);
        QVERIFY2(chart.hs->value() > 0 && chart.hs->value() < chart.hs->maximum(), "the row must not reach an edge");
        QVERIFY2(chart.vs->value() > 0 && chart.vs->value() < chart.vs->maximum(), "the row must not reach an edge");
        const QPointF after(chart.f->x() + point.x() * to / 1500.0, chart.f->y() + point.y() * to / 1500.0);
        QVERIFY2(qAbs(after.x() - before.x()) <= 1 && qAbs(after.y() - before.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 moved to %3, %4").arg(before.x()).arg(before.y())
                                .arg(after.x()).arg(after.y())));
        if (watched)
            QCOMPARE(QApplication::focusWidget(), watched);
    }

    void printedPictureIsTheZoomedChart()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        showAt(w, QSize(1280, 1024));
        const QWidget *cn = w.chart()->el[111];
        const auto colourAtCn = [&] {
            const QImage picture = clientAreaPicture(w);
            const QPoint centre = cn->mapTo(w.centralWidget(), cn->rect().center()) * 2;
            return picture.pixelColor(centre);
        };
        w.chart()->chooseZoom(200);
        QCOMPARE(colourAtCn(), fromBgr(0x00FFFFC0));
        QCOMPARE(clientAreaPicture(w).size(), w.centralWidget()->size() * 2);
    }

    // No text overlaps a button, the title, an arrow or another text, and none is clipped by
    // its label or button, at every step and at fit in maximised windows, in every language.
    void textCollidesWithNothing_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("percent"); // 0: fit
        QTest::addColumn<QSize>("window");
        for (Language language : {Language::English, Language::Spanish, Language::Portuguese}) {
            const QByteArray code = language::code(language).toLatin1();
            for (int percent : chartzoom::Steps)
                QTest::addRow("%s %d%%", code.constData(), percent) << language << percent << DesignSize;
            QTest::addRow("%s fit at 1280 x 1024", code.constData()) << language << 0 << QSize(1280, 1024);
            QTest::addRow("%s fit at 1920 x 1080", code.constData()) << language << 0 << QSize(1920, 1080);
        }
    }

    void textCollidesWithNothing()
    {
        QFETCH(Language, language);
        QFETCH(int, percent);
        QFETCH(QSize, window);
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QVERIFY(!changeLanguage(language));
        showAt(w, window);
        if (percent != 0)
            w.chart()->chooseZoom(percent);
        const int zoom = w.chart()->zoom();

        QList<QPair<QString, QRect>> solid; // what no text may touch
        QList<ColourButton *> buttons(w.chart()->el.begin(), w.chart()->el.end());
        buttons << w.chart()->cmdlanth << w.chart()->cmdact;
        for (ColourButton *b : buttons)
            solid.append({b->text(), b->geometry()});
        solid.append({QStringLiteral("title"), w.chart()->Image1->geometry()});
        solid.append({QStringLiteral("legend"), w.chart()->Frame2->geometry()});
        const QRegion arrows = visibleArrows(w, zoom);

        QList<QPair<QString, QRect>> texts;
        for (QLabel *label : w.chart()->col) {
            const QRect text = textRect(label);
            QVERIFY2(label->geometry().contains(text), qPrintable(label->text() + QStringLiteral(" is clipped")));
            QVERIFY2(w.chart()->f->rect().contains(text), qPrintable(label->text() + QStringLiteral(" leaves the chart")));
            for (const auto &[name, other] : std::as_const(solid))
                QVERIFY2(!text.intersects(other), qPrintable(label->text() + QStringLiteral(" runs into ") + name));
            QVERIFY2(!arrows.intersects(text), qPrintable(label->text() + QStringLiteral(" runs into an arrow")));
            for (const auto &[name, other] : std::as_const(texts))
                QVERIFY2(!text.intersects(other), qPrintable(label->text() + QStringLiteral(" runs into ") + name));
            texts.append({label->text(), text});
        }
        for (QLabel *label : {w.chart()->Label17, w.chart()->Label18, w.chart()->Label1, w.chart()->Label19}) {
            const QRect text = textRect(label);
            QVERIFY2(label->geometry().contains(text), qPrintable(label->text() + QStringLiteral(" is clipped")));
            QVERIFY2(w.chart()->Frame2->rect().contains(label->geometry()), qPrintable(label->text()));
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
