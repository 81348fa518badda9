#include "frmmain.h"
#include "frmmolwt.h"
#include "testfolder.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace velmora;

namespace {

// Text boxes that receive a focus-in while their window is not active. Such a box draws its
// caret, and an empty one asks the input method which way its text runs: under Wayland with no
// seat (no keyboard) Qt 6.4 crashes there. QDialog sends that focus-in when it is shown to the
// control that was given the focus before the show.
class InactiveFocusWatch final : public QObject
{
public:
    InactiveFocusWatch() { qApp->installEventFilter(this); }
    ~InactiveFocusWatch() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(InactiveFocusWatch)

    QStringList seen;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *widget = qobject_cast<QWidget *>(object);
        const bool textBox = qobject_cast<QLineEdit *>(object) || qobject_cast<QPlainTextEdit *>(object)
                             || qobject_cast<QTextEdit *>(object) || qobject_cast<QAbstractSpinBox *>(object);
        if (textBox && !widget->window()->isActiveWindow())
            seen.append(widget->window()->windowTitle() + QStringLiteral(": ") + widget->metaObject()->className());
        return false;
    }
};

} // namespace

class TestWindowFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each modal window of the menus, once active, has the focus in one of its controls, and no
    // text box got the focus while it was inactive.
    void modalWindowsFocusOnceActive_data()
    {
        QTest::addColumn<int>("menuItem");
        QTest::newRow("search") << 0;
        QTest::newRow("colours") << 1;
        QTest::newRow("about") << 2;
        QTest::newRow("graphs") << 3;
    }

    void modalWindowsFocusOnceActive()
    {
        QFETCH(int, menuItem);
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        InactiveFocusWatch watch;
        bool active = false;
        QString focus;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || QApplication::activeWindow() != modal)
                return;
            active = true;
            if (const QWidget *widget = QApplication::focusWidget())
                focus = widget->window() == modal ? QStringLiteral("in the window") : widget->window()->windowTitle();
            poll.stop();
            modal->close();
        });
        poll.start(10);
        QAction *const items[] = {w.find, w.mnuColors, w.mnuabout, w.mnugraph};
        items[menuItem]->trigger();
        QVERIFY(active);
        QCOMPARE(focus, QStringLiteral("in the window"));
        QCOMPARE(watch.seen, QStringList());
    }

    // The calculator's formula box has the focus once the window is active, and not before.
    void calculatorFocusesItsFormulaOnceActive()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        InactiveFocusWatch watch;
        w.mnumolwt->trigger();
        frmmolwt *calculator = w.findChild<frmmolwt *>();
        QVERIFY(calculator);
        QTRY_COMPARE(QApplication::activeWindow(), calculator);
        QCOMPARE(QApplication::focusWidget(), calculator->Text1);
        QCOMPARE(watch.seen, QStringList());
        calculator->close();
    }
};

QTEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
