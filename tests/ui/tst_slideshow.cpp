#include "failure.h"
#include "intervaltimer.h"
#include "propfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <new>
#include <stdexcept>
#include <system_error>

using namespace velmora;
using test::Session;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

const QString Prompt = QStringLiteral(
    "Enter the time (in milliseconds) for which you would like to view the properties of each element");

} // namespace

class TestSlideshow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The answer becomes the interval: rounded half to even, 0 for anything that is no 16-bit
    // whole number (which stops the show), and a negative one leaves the interval as it was.
    void answersSetTheInterval_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("interval");
        QTest::newRow("default") << std::optional<QString>(QStringLiteral("5000")) << 5000;
        QTest::newRow("1500.5") << std::optional<QString>(QStringLiteral("1500.5")) << 1500;
        QTest::newRow("1501.5") << std::optional<QString>(QStringLiteral("1501.5")) << 1502;
        QTest::newRow("1500.6") << std::optional<QString>(QStringLiteral("1500.6")) << 1501;
        QTest::newRow("blanks around") << std::optional<QString>(QStringLiteral("  250 ")) << 250;
        QTest::newRow("32767") << std::optional<QString>(QStringLiteral("32767")) << 32767;
        QTest::newRow("32768") << std::optional<QString>(QStringLiteral("32768")) << 0;
        QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << 0;
        QTest::newRow("no number") << std::optional<QString>(QStringLiteral("fast")) << 0;
        QTest::newRow("empty") << std::optional<QString>(QString()) << 0;
        QTest::newRow("Cancel") << std::optional<QString>() << 0;
        QTest::newRow("negative keeps the old") << std::optional<QString>(QStringLiteral("-5")) << 700;
        QTest::newRow("-32769 is 0") << std::optional<QString>(QStringLiteral("-32769")) << 0;
    }

    void answersSetTheInterval()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, interval);
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        QVERIFY(!w->Timer1->isEnabled());
        QCOMPARE(w->Timer1->interval(), 0);
        test::InputAnswers box;
        box.answer = QStringLiteral("700"); // a slideshow already running
        w->mnuSlide->trigger();
        QCOMPARE(w->Timer1->interval(), 700);
        box.answer = answer;
        w->mnuSlide->trigger();
        QCOMPARE(box.prompts.last(), Prompt);
        QCOMPARE(box.defaults.last(), QStringLiteral("5000"));
        QVERIFY(w->Timer1->isEnabled());
        QCOMPARE(w->Timer1->interval(), interval);
        QCOMPARE(w->Timer1->isTicking(), interval > 0);
        // The caption and the Options menu tell whether it runs.
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Iron")
                                       + (interval > 0 ? QStringLiteral(" (slideshow)") : QString()));
        QCOMPARE(w->stopSlideshow->isEnabled(), interval > 0);
        QVERIFY(s.log.messages.isEmpty());
    }

    // Running, and still when it waits at the last element, the caption says so; "Stop
    // Slideshow" stops it there and then, as if none had run.
    void aRunningSlideshowShowsAndStops()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(116);
        const QList<QAction *> items = w->moptions->actions();
        QCOMPARE(items.indexOf(w->stopSlideshow), items.indexOf(w->mnuSlide) + 1);
        QCOMPARE(w->stopSlideshow->text(), QStringLiteral("S&top Slideshow"));
        QVERIFY(!w->stopSlideshow->isEnabled());
        test::InputAnswers box;
        box.answer = QStringLiteral("1");
        w->mnuSlide_Click();
        QTRY_COMPARE(s.main->elclick, qint16(118));
        QTest::qWait(10);
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Oganesson (slideshow)"));
        QVERIFY(w->stopSlideshow->isEnabled());

        w->mprevious->trigger();
        w->stopSlideshow->trigger();
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Tennessine"));
        QVERIFY(!w->stopSlideshow->isEnabled());
        QCOMPARE(w->Timer1->interval(), 0);
        QTest::qWait(20);
        QCOMPARE(s.main->elclick, qint16(117));
        // A negative answer now keeps the interval of 0: nothing runs.
        box.answer = QStringLiteral("-5");
        w->mnuSlide_Click();
        QVERIFY(!w->Timer1->isTicking());
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Tennessine"));
    }

    void aNegativeFirstAnswerNeverTicks()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        test::InputAnswers box;
        box.answer = QStringLiteral("-1");
        w->mnuSlide_Click();
        QVERIFY(w->Timer1->isEnabled());
        QCOMPARE(w->Timer1->interval(), 0);
        QVERIFY(!w->Timer1->isTicking());
    }

    // The show steps up to element 118 and stays there with the timer running; Previous steps
    // back and the next tick shows 118 again.
    void ticksStepUpToTheLastElement()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(109);
        test::InputAnswers box;
        box.answer = QStringLiteral("1");
        w->mnuSlide_Click();
        QTRY_COMPARE(s.main->elclick, qint16(118));
        QCOMPARE(w->lprop[2]->text(), QStringLiteral("Og"));
        QTest::qWait(20);
        QCOMPARE(s.main->elclick, qint16(118));
        QVERIFY(w->Timer1->isTicking());
        // Slower, so that Previous is seen before the next tick.
        box.answer = QStringLiteral("200");
        w->mnuSlide_Click();
        w->mprevious->trigger();
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("117"));
        QTRY_COMPARE(w->lprop[0]->text(), QStringLiteral("118"));
        // The slideshow leaves Next and Previous as they were.
        QVERIFY(w->mnext->isEnabled() && w->mprevious->isEnabled());
        QCOMPARE(s.folder.read(QStringLiteral("cd.txt")), QByteArray("<missing>"));
    }

    // A note typed while the show runs is kept under its element when the tick moves on.
    void tickKeepsANoteTypedMeanwhile()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(30);
        test::typeNote(w->tcustom, QStringLiteral("zinc"));
        // One tick only: this runs after the window's own handler.
        connect(w->Timer1, &IntervalTimer::timeout, w, [w] { w->Timer1->setEnabled(false); });
        test::InputAnswers box;
        box.answer = QStringLiteral("1");
        w->mnuSlide_Click();
        QTRY_COMPARE(s.main->elclick, qint16(31));
        QCOMPARE(s.storedNote(30), QStringLiteral("zinc"));
        QCOMPARE(s.storedNote(31), QStringLiteral("<none>"));
    }

    void startedAtTheLastElementChangesNothing()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(118);
        test::InputAnswers box;
        box.answer = QStringLiteral("1");
        w->mnuSlide_Click();
        QTest::qWait(20);
        QCOMPARE(s.main->elclick, qint16(118));
        QVERIFY(w->Timer1->isTicking());
    }

    // F5 closes the open window (its note kept under its element), asks for the interval before
    // the new window shows, and shows element 1.
    void mainMenuStartsFromTheFirstElement()
    {
        Session s;
        QVERIFY(s.started);
        QVERIFY(s.main->mnuSlide->isEnabled());
        QCOMPARE(s.main->mnuSlide->text(), QStringLiteral("&Start Slideshow..."));
        frmprop *w = s.open(40);
        test::typeNote(w->tcustom, QStringLiteral("zirconium"));
        QPointer<frmprop> old = w;
        test::InputAnswers box;
        box.answer = QStringLiteral("3000");
        s.main->show();
        s.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.main.get()));
        QTest::keyClick(s.main.get(), Qt::Key_F5);
        test::settle();
        QVERIFY(!old);
        QCOMPARE(s.storedNote(40), QStringLiteral("zirconium"));
        QCOMPARE(box.prompts.size(), 1);
        QCOMPARE(box.parentVisible, QList<bool>{false});
        w = test::openWindow();
        QVERIFY(w);
        QCOMPARE(s.main->elclick, qint16(1));
        QCOMPARE(w->lprop[1]->text(), QStringLiteral("Hydrogen"));
        QCOMPARE(w->Timer1->interval(), 3000);
        QVERIFY(w->Timer1->isTicking());

        // Cancel still shows element 1, without a show.
        w->mnext->trigger();
        box.answer = std::nullopt;
        s.main->mnuSlide->trigger();
        test::settle();
        w = test::openWindow();
        QVERIFY(w);
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("1"));
        QVERIFY(!w->Timer1->isTicking());
        QCOMPARE(s.storedNote(2), QStringLiteral("Enter custom data here"));
    }

    void closingEndsTheShow()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(5);
        test::InputAnswers box;
        box.answer = QStringLiteral("1");
        w->mnuSlide_Click();
        QPointer<IntervalTimer> timer = w->Timer1;
        w->close();
        const qint16 shown = s.main->elclick;
        QTest::qWait(20);
        QCOMPARE(s.main->elclick, shown);
        test::settle();
        QVERIFY(!timer);
    }

    // The element button's failure message: the failure's number, one blank, its description.
    void failureMessages_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("text");
        QTest::newRow("system error") << std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::permission_denied)))
                                      << QStringLiteral("13 Permission denied");
        QTest::newRow("out of memory") << std::make_exception_ptr(std::bad_alloc()) << QStringLiteral("12 Cannot allocate memory");
        QTest::newRow("other") << std::make_exception_ptr(std::runtime_error("broken")) << QStringLiteral("0 broken");
    }

    void failureMessages()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, text);
        QCOMPARE(describeFailure(failure), text);
    }
};

QTEST_MAIN(TestSlideshow)
#include "tst_slideshow.moc"
