#include "charttable.h"
#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "frmmain.h"
#include "labelmetrics.h"
#include "messages.h"
#include "propfixture.h"
#include "preferences.h"
#include "profile.h"
#include "programstyle.h"
#include "scrambled.h"
#include "testfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace velmora;

using test::MessageLog;

namespace {

QColor bg(const QWidget *w) { return background(w); }

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program's font, whose widths the chart's labels were drawn for: a label too narrow for
    // its text in another font grows to it.
    void initTestCase() { QApplication::setFont(programFont()); }

    void startUpMakesWorkingCopiesAndCloseRemovesThem()
    {
        test::TestFolder folder;
        folder.write(QStringLiteral("zarth.per"), QByteArray(100000, 'x')); // left over from a crash
        {
            frmmain w;
            QVERIFY(w.Form_Load());
            QVERIFY(folder.read(QStringLiteral("zarth.per")).startsWith("[Info]\r\n"));
            QVERIFY(folder.read(QStringLiteral("zarth.per")).size() < 100000);
            QVERIFY(QFile::exists(folder.file(QStringLiteral("prop.per"))));
            w.show();
            QVERIFY(w.close());
        }
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("zarth.per"))));
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("prop.per"))));
    }

    void exitLeavesWorkingCopies()
    {
        test::TestFolder folder;
        {
            frmmain w;
            QVERIFY(w.Form_Load());
            w.mexit->trigger();
        }
        QVERIFY(QFile::exists(folder.file(QStringLiteral("zarth.per"))));
        QVERIFY(QFile::exists(folder.file(QStringLiteral("prop.per"))));
    }

    // Ended from outside, the program closes as if the user had closed it.
    void terminationClosesNormally()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(QFile::exists(folder.file(QStringLiteral("zarth.per"))));
        ::raise(SIGTERM);
        QTRY_VERIFY(!QFile::exists(folder.file(QStringLiteral("zarth.per"))));
        QVERIFY(!w.isVisible());
    }

    void closeToleratesMissingWorkingCopies()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QFile::remove(folder.file(QStringLiteral("zarth.per")));
        QFile::remove(folder.file(QStringLiteral("prop.per")));
        QVERIFY(w.close());
    }

    void tooltipsComeFromTheWorkingCopy()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(w.chart()->el[25]->toolTip(), QStringLiteral("Iron"));
        QCOMPARE(w.chart()->el[111]->toolTip(), QStringLiteral("Copernicium"));
        QCOMPARE(w.chart()->el[117]->toolTip(), QStringLiteral("Oganesson"));
        QVERIFY(w.chart()->cmdlanth->toolTip().isEmpty());
        // Without section "26" the button has no tooltip, and the others keep theirs.
        QVERIFY(profile::writeBytes(folder.file(QStringLiteral("zarth.per")), "26", "1", std::nullopt));
        w.chart()->LoadElementTooltips();
        QCOMPARE(w.chart()->el[25]->toolTip(), QString());
        QCOMPARE(w.chart()->el[26]->toolTip(), QStringLiteral("Cobalt"));
    }

    void startUpFailures_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("blockWith");
        QTest::addColumn<QByteArray>("replaceZarthen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("properties source missing") << QStringLiteral("zarthen.per") << QString() << QByteArray()
                                                   << QStringLiteral("zarthen.per\" could not be read (the file is missing)");
        QTest::newRow("descriptions source missing") << QStringLiteral("propen.per") << QString() << QByteArray()
                                                     << QStringLiteral("propen.per\" could not be read (the file is missing)");
        QTest::newRow("working copy cannot be written") << QString() << QStringLiteral("zarth.per") << QByteArray()
                                                        << QStringLiteral("zarth.per\" could not be written");
        QTest::newRow("source is not element data") << QString() << QString() << QByteArray("\x01\x02\x03\xff\r\n\x80")
                                                    << QStringLiteral("is damaged (element 1 has no name or symbol)");
        QTest::newRow("empty source") << QString() << QString() << QByteArray("")
                                      << QStringLiteral("is damaged (element 1 has no name or symbol)");
    }

    void startUpFailures()
    {
        QFETCH(QString, remove);
        QFETCH(QString, blockWith);
        QFETCH(QByteArray, replaceZarthen);
        QFETCH(QString, expected);
        test::TestFolder folder;
        // Left over from a run ended by File > Exit: a failed start leaves no working copy at all.
        folder.write(QStringLiteral("prop.per"), "left over");
        if (!remove.isEmpty())
            QVERIFY(QFile::remove(folder.file(remove)));
        if (!blockWith.isEmpty())
            QVERIFY(QDir().mkpath(folder.file(blockWith + QStringLiteral("/x"))));
        if (QTest::currentDataTag() == QByteArrayLiteral("source is not element data")
            || QTest::currentDataTag() == QByteArrayLiteral("empty source"))
            folder.write(QStringLiteral("zarthen.per"), replaceZarthen);
        MessageLog log;
        frmmain w;
        QVERIFY(!w.Form_Load());
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Warning);
        QVERIFY2(log.messages[0].text.startsWith(QStringLiteral("Velmora cannot start")), qPrintable(log.messages[0].text));
        QVERIFY2(log.messages[0].text.contains(expected), qPrintable(log.messages[0].text));
        QVERIFY(!w.startHandedOver());
        for (const char *copy : {"zarth.per", "prop.per"}) // the folder that blocks one stays
            QVERIFY2(!QFileInfo(folder.file(QLatin1StringView(copy))).isFile(), copy);
    }

    // A second start brings the running copy to the front, its properties window on top, each
    // window out of its minimised state (the chart maximised again if it was), and ends quietly;
    // the running copy keeps its files and its folder.
    void secondStartRaisesTheRunningCopy_data()
    {
        QTest::addColumn<bool>("minimiseMain");
        QTest::addColumn<bool>("minimiseProperties");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("main window minimised") << true << false << false;
        QTest::newRow("properties window minimised") << false << true << false;
        QTest::newRow("both minimised") << true << true << false;
        QTest::newRow("both minimised, main window maximised") << true << true << true;
    }

    void secondStartRaisesTheRunningCopy()
    {
        QFETCH(bool, minimiseMain);
        QFETCH(bool, minimiseProperties);
        QFETCH(bool, maximised);
        test::TestFolder folder;
        frmmain first;
        QVERIFY(first.Form_Load());
        if (maximised)
            first.showMaximized();
        else
            first.showNormal();
        first.showElement(26);
        QWidget *properties = test::openWindow();
        QVERIFY(properties);
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        if (minimiseMain)
            first.showMinimized();
        if (minimiseProperties)
            properties->showMinimized();
        QCOMPARE(first.isMinimized(), minimiseMain);
        QCOMPARE(properties->isMinimized(), minimiseProperties);
        MessageLog log;
        {
            frmmain second;
            QVERIFY(!second.Form_Load());
            QVERIFY(second.startHandedOver());
            QVERIFY(!second.isVisible());
        }
        QVERIFY(log.messages.isEmpty());
        QTRY_COMPARE(QApplication::activeWindow(), properties);
        QVERIFY(!first.isMinimized());
        QVERIFY(!properties->isMinimized());
        QCOMPARE(first.isMaximized(), maximised);
        QVERIFY(first.isVisible());
        QVERIFY(properties->isVisible());
        QVERIFY(QFile::exists(folder.file(QStringLiteral("zarth.per"))));

        // Closed, the first copy gives up its folder, and a new start runs.
        QVERIFY(first.close());
        frmmain third;
        QVERIFY(third.Form_Load());
        QVERIFY(!third.startHandedOver());
    }

    // A running copy that no start can reach (here: its socket gone) still keeps the folder: a
    // second start says that it runs, and ends.
    void secondStartThatCannotReachTheRunningCopySaysSo()
    {
        test::TestFolder folder;
        frmmain first;
        QVERIFY(first.Form_Load());
        QVERIFY(QFile::remove(folder.file(QStringLiteral(".velmora.socket"))));
        MessageLog log;
        frmmain second;
        QVERIFY(!second.Form_Load());
        QVERIFY(!second.startHandedOver());
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].text, QStringLiteral("Velmora is already running."));
        QVERIFY(QFile::exists(folder.file(QStringLiteral("zarth.per"))));
    }

    void elementClickSetsCurrentElement()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(w.elclick, qint16(0));
        QTest::mouseClick(w.chart()->el[25], Qt::LeftButton);
        QCOMPARE(w.elclick, qint16(26));
        QTest::mouseClick(w.chart()->el[111], Qt::LeftButton);
        QCOMPARE(w.elclick, qint16(112));
    }

    void placeholdersHighlightTheirRowUntilTheTick()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QLabel *lanthanides = w.chart()->col[chart::LanthanidesLabel];
        QLabel *actinides = w.chart()->col[chart::ActinidesLabel];
        QCOMPARE(lanthanides->text(), QStringLiteral("Lanthanides"));
        QCOMPARE(actinides->text(), QStringLiteral("Actinides"));
        QVERIFY(!w.chart()->Timer1->isActive());
        QTest::mouseClick(w.chart()->cmdlanth, Qt::LeftButton);
        QCOMPARE(lanthanides->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(w.chart()->Timer1->isActive());
        QCOMPARE(w.chart()->Timer1->interval(), 5000);
        QTest::mouseClick(w.chart()->cmdact, Qt::LeftButton);
        QCOMPARE(actinides->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(lanthanides->palette().color(QPalette::WindowText), QColor(Qt::red));
        w.chart()->Timer1->setInterval(1); // the next tick, without waiting five seconds
        QTRY_COMPARE(lanthanides->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(actinides->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(w.chart()->Timer1->isActive()); // once started it keeps ticking
    }

    // The scroll bars move the table by their values, in twips of the design, until its far
    // edges come into view, and no further.
    void scrollBarsPanTheTable()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        ElementChart &chart = *w.chart();
        QVERIFY(chart.hs->isEnabled() && chart.vs->isEnabled());
        const int top = chart.f->y();
        chart.hs->setValue(1500);
        QCOMPARE(chart.f->x(), -100);
        QCOMPARE(chart.f->y(), top);
        chart.hs->setValue(chart.hs->maximum());
        QCOMPARE(chart.f->x() + chart.f->width(), chart.shownSize().width());
        chart.vs->setValue(chart.vs->maximum() + 1000);
        QCOMPARE(chart.f->y() + chart.f->height(), chart.shownSize().height());
        QCOMPARE(chart.f->size(), QSize(769, 521));
        // A window grown to hold the whole table shows it whole, however it was scrolled.
        w.resize(1280, 1024);
        QTRY_COMPARE(chart.f->pos(), QPoint(0, 0));
        // Nothing is left to scroll: the bars say so.
        QCOMPARE(chart.hs->maximum(), 0);
        QVERIFY(!chart.hs->isEnabled() && !chart.vs->isEnabled());
        w.resize(600, 400);
        QTRY_VERIFY(chart.hs->isEnabled() && chart.vs->isEnabled());
    }

    void resizeRulePlacesTheScrollBars()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        w.resize(600, 400);
        QTRY_COMPARE(w.width(), 600);
        const int W = w.frameGeometry().width() * 15;
        const int H = w.frameGeometry().height() * 15;
        QCOMPARE(w.chart()->vs->x(), qRound((W - 1.45 * 255) / 15));
        QCOMPARE(w.chart()->vs->y(), 0);
        QCOMPARE(w.chart()->vs->height(), qRound((H - 3.5 * 255) / 15));
        QCOMPARE(w.chart()->hs->y(), qRound((H - 3.65 * 255) / 15));
        QCOMPARE(w.chart()->hs->width(), qRound((W - 1.5 * 255) / 15));
        w.resize(10, 10); // too small for the bars: the refused sizes are skipped
        QVERIFY(w.chart()->vs->height() >= 0);
    }

    void designColoursAtFirstStart()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        const QColor nonMetal = fromBgr(0x0080FF80), metalloid = fromBgr(0x0080C0FF),
                     rareGas = fromBgr(0x008080FF), metal = fromBgr(0x00FFFFC0);
        QCOMPARE(bg(w.chart()->el[0]), nonMetal);   // H
        QCOMPARE(bg(w.chart()->el[84]), nonMetal);  // At
        QCOMPARE(bg(w.chart()->el[4]), metalloid);  // B
        QCOMPARE(bg(w.chart()->el[83]), metalloid); // Po
        QCOMPARE(bg(w.chart()->el[1]), rareGas);    // He
        QCOMPARE(bg(w.chart()->el[85]), rareGas);   // Rn
        QCOMPARE(bg(w.chart()->el[25]), metal);     // Fe
        QCOMPARE(bg(w.chart()->cmdlanth), metal);
        QCOMPARE(bg(w.chart()->cmdact), metal);
        QCOMPARE(bg(&w), QColor(Qt::white));
        QCOMPARE(bg(w.chart()->f), QColor(Qt::white));
        for (QLabel *label : w.chart()->col)
            QCOMPARE(bg(label), QColor(Qt::white));
        QCOMPARE(bg(w.chart()->Label18), nonMetal);
        QVERIFY(!w.chart()->Frame2->property("tag").isValid());
    }

    void storedColoursPaintedAndBadOnesPassedOver()
    {
        test::TestFolder folder;
        prefs::save(prefs::Colours[2], QStringLiteral("green"));
        prefs::save(prefs::Colours[4], QString::number(0x00123456));
        prefs::save(prefs::Colours[3], QString::number(0x7F000000)); // not a 24-bit colour
        prefs::save(prefs::Colours[0], QString::number(0x00C0C0C0));
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(bg(w.chart()->el[0]), fromBgr(0x0080FF80));
        QCOMPARE(bg(w.chart()->Label18), fromBgr(0x0080FF80));
        QCOMPARE(bg(w.chart()->el[1]), fromBgr(0x00123456));
        QCOMPARE(bg(w.chart()->Label19), fromBgr(0x00123456));
        QCOMPARE(bg(w.chart()->el[4]), fromBgr(0x0080C0FF));
        QCOMPARE(bg(&w), fromBgr(0x00C0C0C0));
        QCOMPARE(bg(w.chart()->f), fromBgr(0x00C0C0C0));
        QCOMPARE(bg(w.chart()->col[7]), fromBgr(0x00C0C0C0));
        QCOMPARE(bg(w.chart()->el[25]), fromBgr(0x00FFFFC0));
    }

    // The labels are measured on another thread, over a description of the window's font: the
    // sizes must be the ones the window's own thread measures, whatever the font and resolution.
    void labelsAreSizedToTheirText_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::newRow("program font") << QString() << 0.0;
        QTest::newRow("large serif") << QStringLiteral("DejaVu Serif") << 14.0;
    }

    void labelsAreSizedToTheirText()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        const QFont programFont = QApplication::font();
        QFont font = programFont;
        if (!family.isEmpty())
            font.setFamily(family);
        if (points > 0)
            font.setPointSizeF(points);
        QApplication::setFont(font);
        auto restore = qScopeGuard([&] { QApplication::setFont(programFont); });
        test::TestFolder folder;
        frmmain w;
        for (size_t i = 0; i < chart::ColLabels.size(); ++i) {
            const chart::ColLabel &row = chart::ColLabels[i];
            const QLabel *label = w.chart()->col[i];
            const QFontMetrics metrics(label->font(), label);
            QCOMPARE(label->height(), metrics.height());
            if (row.width == 0)
                QCOMPARE(label->width(), metrics.horizontalAdvance(label->text()) + 1);
        }
        QCOMPARE(w.chart()->col[0]->font().bold(), true);
        QCOMPARE(w.chart()->col[7]->font().italic(), true);
    }

    void labelMeasurementsFollowTheWindowsFont()
    {
        QWidget window;
        LabelMetrics measured(window);
        QVERIFY(measured.holdsFor(window));
        QFont larger = window.font();
        larger.setPointSizeF(larger.pointSizeF() + 2);
        window.setFont(larger);
        QVERIFY(!measured.holdsFor(window));
    }

    void chartLabelsAndMenu()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(w.chart()->col[16]->text(), QStringLiteral("I A"));
        QCOMPARE(w.chart()->col[24]->text(), QStringLiteral("<----VIII---->"));
        QCOMPARE(w.chart()->col[24]->width(), 105);
        QCOMPARE(w.chart()->col[0]->pos(), QPoint(8, 88));
        QCOMPARE(w.chart()->col[6]->pos(), QPoint(8, 88 + 6 * 32));
        QCOMPARE(w.chart()->col[21]->pos(), QPoint(47, 344));
        QCOMPARE(w.chart()->el[0]->geometry(), QRect(32, 80, 41, 33));
        QCOMPARE(w.chart()->cmdlanth->geometry().topLeft(), QPoint(112, 240));
        QCOMPARE(w.chart()->cmdlanth->text(), QStringLiteral("57  to 71"));
        QCOMPARE(w.chart()->Frame2->geometry(), QRect(36, 424, 169, 65));
        QCOMPARE(w.mexit->text(), QStringLiteral("E&xit"));
        QCOMPARE(w.mexit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(w.mnuSlide->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(w.mnuabout->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora"));
        QCOMPARE(w.helpFile(), folder.file(QStringLiteral("Velmora Help.html")));
    }
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
