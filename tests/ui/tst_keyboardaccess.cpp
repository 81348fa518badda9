// The program without a mouse, and through a screen reader: the chart's arrow keys, Home, End,
// Enter and Space; every window's Tab order and accelerators; the names that accessibility
// reports for the windows and their controls.

#include "chartzoom.h"
#include "clickablelabel.h"
#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "elements.h"
#include "frmabout.h"
#include "frmcolor.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "propfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

using namespace velmora;
using velmora::test::Session;

namespace {

// A chart button by its element number; 0 stands for the lanthanide placeholder, -1 for the
// actinide one.
QAbstractButton *button(const frmmain &w, int n)
{
    if (n == 0)
        return w.chart()->cmdlanth;
    if (n == -1)
        return w.chart()->cmdact;
    return w.chart()->el[size_t(n - 1)];
}

QString accessibleText(QObject *o, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(what) : QStringLiteral("<none>");
}

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The widgets Tab visits, from `start` once round the window (start included, first).
QList<QWidget *> tabRound(QWidget *start)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> round{start};
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        round << now;
    }
    return round;
}

// Every control that Tab reaches, and the window itself, must tell a screen reader what it is.
void checkNamed(QWidget *window, const QList<QWidget *> &reached)
{
    QVERIFY2(!accessibleText(window).isEmpty(), qPrintable(window->metaObject()->className()));
    for (QWidget *w : reached) {
        QVERIFY2(!accessibleText(w).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 in %2 has no accessible name")
                                .arg(QString::fromLatin1(w->metaObject()->className()),
                                     window->windowTitle())));
    }
}

// The letters a window's captions mark with "&": each may serve only one control.
QStringList accelerators(const QList<QWidget *> &controls)
{
    QStringList letters;
    static const QRegularExpression marked(QStringLiteral("&([^&])"));
    for (QWidget *w : controls) {
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        const QRegularExpressionMatch m = marked.match(text);
        if (m.hasMatch())
            letters << m.captured(1).toLower();
    }
    return letters;
}

void checkUnique(const QStringList &letters, const QString &where)
{
    QStringList seen;
    for (const QString &l : letters) {
        QVERIFY2(!seen.contains(l), qPrintable(QStringLiteral("Alt+%1 serves two controls in %2").arg(l, where)));
        seen << l;
    }
}

} // namespace

class TestKeyboardAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chartArrowKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Along the rows, across the gaps, stopping at the ends.
        QTest::newRow("H right to He") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("He right: the end of the row") << 2 << int(Qt::Key_Right) << 2;
        QTest::newRow("H left: the start of the row") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("Be right to B") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("B left to Be") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("Ba right to the lanthanides") << 56 << int(Qt::Key_Right) << 0;
        QTest::newRow("lanthanides right to Hf") << 0 << int(Qt::Key_Right) << 72;
        QTest::newRow("actinides left to Ra") << -1 << int(Qt::Key_Left) << 88;
        QTest::newRow("Ac left: the start of its row") << 89 << int(Qt::Key_Left) << 89;
        // Across the rows: the same column, over rows without a button there.
        QTest::newRow("H down to Li") << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("H up: the top") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("Fe down to Ru") << 26 << int(Qt::Key_Down) << 44;
        QTest::newRow("Y down to the lanthanides") << 39 << int(Qt::Key_Down) << 0;
        QTest::newRow("lanthanides down to the actinides") << 0 << int(Qt::Key_Down) << -1;
        QTest::newRow("actinides up to the lanthanides") << -1 << int(Qt::Key_Up) << 0;
        QTest::newRow("Rn down to Og") << 86 << int(Qt::Key_Down) << 118;
        QTest::newRow("Og down to Lu") << 118 << int(Qt::Key_Down) << 71;
        QTest::newRow("Cn down to Tb") << 112 << int(Qt::Key_Down) << 65;
        QTest::newRow("Cn right to Nh") << 112 << int(Qt::Key_Right) << 113;
        QTest::newRow("Og right: the end of the row") << 118 << int(Qt::Key_Right) << 118;
        QTest::newRow("Nh up to Tl") << 113 << int(Qt::Key_Up) << 81;
        QTest::newRow("La up to Rf") << 57 << int(Qt::Key_Up) << 104;
        QTest::newRow("He down to Ne") << 2 << int(Qt::Key_Down) << 10;
        QTest::newRow("Lr down: the bottom") << 103 << int(Qt::Key_Down) << 103;
        // No button above in the column: the nearest one of the next row.
        QTest::newRow("Sc up to Mg") << 21 << int(Qt::Key_Up) << 12;
        QTest::newRow("Fe up to Al") << 26 << int(Qt::Key_Up) << 13;
        QTest::newRow("actinides down to La") << -1 << int(Qt::Key_Down) << 57;
        // First and last element.
        QTest::newRow("Home from Fe") << 26 << int(Qt::Key_Home) << 1;
        QTest::newRow("End from Fe") << 26 << int(Qt::Key_End) << 118;
        QTest::newRow("Home from a placeholder") << -1 << int(Qt::Key_Home) << 1;
    }

    void chartArrowKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Session s;
        QVERIFY(s.started);
        showActive(s.main.get());
        button(*s.main, from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), button(*s.main, to));
    }

    void chartEnterAndSpacePress()
    {
        Session s;
        QVERIFY(s.started);
        showActive(s.main.get());
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            s.main->chart()->el[25]->setFocus();
            QTest::keyClick(s.main->chart()->el[25], key);
            frmprop *w = test::openWindow();
            QVERIFY2(w, qPrintable(QKeySequence(key).toString()));
            QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Iron"));
            w->close();
            test::settle();
        }
        s.main->chart()->cmdact->setFocus();
        QTest::keyClick(s.main->chart()->cmdact, Qt::Key_Return);
        QCOMPARE(s.main->chart()->col[22]->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Ctrl and Alt with a key stay the menu's.
        s.main->chart()->el[0]->setFocus();
        QTest::keyClick(s.main->chart()->el[0], Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), s.main->chart()->el[0]);
    }

    void chartTabRunsRowByRow()
    {
        Session s;
        QVERIFY(s.started);
        showActive(s.main.get());
        const QList<QWidget *> round = tabRound(s.main->chart()->el[0]);
        QCOMPARE(round.size(), elements::Count + 2);
        const auto at = [&](int n) { return round.indexOf(button(*s.main, n)); };
        QCOMPARE(at(2), 1);           // He right after H: period 1 has nothing else
        QCOMPARE(at(3), 2);           // then Li
        QCOMPARE(at(0), at(56) + 1);  // the lanthanide placeholder after Ba
        QCOMPARE(at(72), at(0) + 1);  // and Hf after it
        QCOMPARE(at(-1), at(88) + 1); // the actinide placeholder after Ra
        QCOMPARE(at(113), at(112) + 1); // period 7 runs on to Og
        QCOMPARE(at(57), at(118) + 1); // the lanthanide row after period 7
        QCOMPARE(at(89), at(71) + 1);
        QCOMPARE(at(103), elements::Count + 1); // Lr last; the next Tab comes back to H
    }

    void chartFocusScrollsIntoView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("zoom");
        QTest::newRow("small window") << QSize(300, 200) << 100;
        QTest::newRow("half a 1280 x 800 screen, as at device-pixel ratio 2") << QSize(640, 400) << 100;
        QTest::newRow("a short scroll down does") << QSize(700, 420) << 100;
        QTest::newRow("zoomed out in a small window") << QSize(300, 200) << 50;
        QTest::newRow("twice the size in a maximised window") << QSize(1280, 1024) << 200;
        QTest::newRow("four times the size") << QSize(1280, 1024) << 400;
    }

    void chartFocusScrollsIntoView()
    {
        QFETCH(QSize, size);
        QFETCH(int, zoom);
        Session s;
        QVERIFY(s.started);
        s.main->resize(size);
        showActive(s.main.get());
        s.main->chart()->chooseZoom(zoom);
        const auto inView = [&](QWidget *b) {
            const QRect shown(0, 0, s.main->chart()->vs->x(), s.main->chart()->hs->y());
            return shown.contains(b->geometry().translated(s.main->chart()->f->pos()));
        };
        // Every button, reached by Tab, comes into view with the table where the scroll bars say.
        s.main->chart()->el[0]->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < elements::Count + 2; ++i) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY2(inView(focused), qPrintable(accessibleText(focused)));
            QCOMPARE(s.main->chart()->f->pos(), chartzoom::scrolledTo(s.main->chart()->hs->value(), s.main->chart()->vs->value(), zoom));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QVERIFY(inView(s.main->chart()->el[elements::Count - 1]));
        // Home shows the table's corner, with the headings.
        QTest::keyClick(s.main->chart()->el[elements::Count - 1], Qt::Key_Home);
        QCOMPARE(s.main->chart()->f->pos(), QPoint(0, 0));
    }

    void chartAccessibleNames()
    {
        Session s;
        QVERIFY(s.started);
        QCOMPARE(accessibleText(s.main->chart()->el[25]), QStringLiteral("Iron, 26"));
        QCOMPARE(accessibleText(s.main->chart()->el[0]), QStringLiteral("Hydrogen, 1"));
        QCOMPARE(accessibleText(s.main->chart()->el[117]), QStringLiteral("Oganesson, 118"));
        QCOMPARE(accessibleText(s.main->chart()->el[25], QAccessible::Description), QStringLiteral("Metals"));
        QCOMPARE(accessibleText(s.main->chart()->el[1], QAccessible::Description), QStringLiteral("Rare Gases"));
        QCOMPARE(accessibleText(s.main->chart()->cmdlanth), QStringLiteral("Lanthanides, 57 to 71"));
        QCOMPARE(accessibleText(s.main->chart()->cmdact), QStringLiteral("Actinides, 89 to 103"));
        QCOMPARE(accessibleText(s.main.get()), QStringLiteral("Velmora"));
        for (int n = 1; n <= elements::Count; ++n) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(s.main->chart()->el[size_t(n - 1)]);
            QCOMPARE(iface->role(), QAccessible::Button);
            QVERIFY(iface->text(QAccessible::Name).endsWith(QStringLiteral(", %1").arg(n)));
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        for (QWidget *w : {static_cast<QWidget *>(s.main->chart()->f), static_cast<QWidget *>(s.main->chart()->hs),
                           static_cast<QWidget *>(s.main->chart()->vs), s.main->chart()->Frame2, s.main->chart()->Image1})
            QVERIFY2(!accessibleText(w).isEmpty(), w->metaObject()->className());
    }

    void chartWithoutNamesStillNumbered()
    {
        Session s;
        QVERIFY(s.started);
        s.folder.write(QStringLiteral("zarth.per"), QByteArray("[Info]\r\n"));
        profile::clearCache();
        s.main->chart()->LoadElementTooltips();
        QCOMPARE(accessibleText(s.main->chart()->el[25]), QStringLiteral("26"));
    }

    void propertiesWindowKeyboard()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        QVERIFY(w);
        showActive(w);
        checkUnique(accelerators(w->findChildren<QWidget *>()), w->windowTitle());

        // Alt+letter chooses the page, as the option buttons' captions say.
        QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(w->f[2]->isVisible());
        QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(w->f[1]->isVisible());
        QTest::keyClick(w, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(w->f[0]->isVisible());

        // Tab: the chosen page's option, the page's text (none on the first page), the buttons.
        QCOMPARE(tabRound(w->Option1[0]), (QList<QWidget *>{w->Option1[0], w->coptions, w->Command1}));
        w->Option1[1]->click();
        QCOMPARE(tabRound(w->Option1[1]), (QList<QWidget *>{w->Option1[1], w->txtprop, w->coptions, w->Command1}));
        w->Option1[2]->click();
        const QList<QWidget *> round = tabRound(w->Option1[2]);
        QCOMPARE(round, (QList<QWidget *>{w->Option1[2], w->tcustom, w->coptions, w->Command1}));
        checkNamed(w, round);
        QCOMPARE(accessibleText(w), QStringLiteral("Elemental Properties for Iron"));
        QCOMPARE(accessibleText(w->tcustom), QStringLiteral("Note"));

        // The description reads from the keyboard: the caret moves, the text stays.
        w->Option1[1]->click();
        w->txtprop->setFocus(Qt::TabFocusReason);
        const QString description = w->txtprop->toPlainText();
        QTest::keyClick(w->txtprop, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(w->txtprop->textCursor().atEnd());
        QTest::keyClicks(w->txtprop, QStringLiteral("x"));
        QCOMPARE(w->txtprop->toPlainText(), description);

        // Alt+O opens the Options menu below its button, Alt+C closes the window.
        QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(w->moptions->isVisible());
        w->moptions->close();
        QTest::keyClick(w, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!test::openWindow());
    }

    void graphWindowKeyboard()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        frmgraph w;
        showActive(&w);
        const QList<QWidget *> round = tabRound(w.cmby);
        QCOMPARE(round, (QList<QWidget *>{w.cmby, w.view()}));
        checkNamed(&w, round);
        QCOMPARE(w.focusWidget(), w.cmby);
        // The arrow keys choose a field and draw its graph.
        QTest::keyClick(w.cmby, Qt::Key_Down);
        QCOMPARE(w.cmby->currentText(), QStringLiteral("Atomic Weight"));
        // The menu key opens the pop-up menu where the focus is, and so does Shift+F10.
        for (QWidget *target : {static_cast<QWidget *>(w.cmby), static_cast<QWidget *>(w.view())}) {
            target->setFocus(Qt::TabFocusReason);
            for (bool menuKey : {true, false}) {
                if (menuKey) {
                    QContextMenuEvent press(QContextMenuEvent::Keyboard, target->rect().center(),
                                            target->mapToGlobal(target->rect().center()));
                    QApplication::sendEvent(target, &press);
                } else {
                    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
                }
                QTRY_VERIFY2(w.mnuhideun->isVisible(), target->metaObject()->className());
                w.mnuhideun->close();
                QTRY_VERIFY(!w.mnuhideun->isVisible());
            }
        }

        // On the plot, Left and Right (Home, End) step a marker from element to element: each
        // step is read out in the caption and given to screen readers as the plot's description.
        w.view()->setFocus(Qt::TabFocusReason);
        const QList<QPair<Qt::Key, QString>> steps = {
            {Qt::Key_Right, QStringLiteral("Atomic Number : 1   Atomic Weight:1.008 g/mole")},
            {Qt::Key_Right, QStringLiteral("Atomic Number : 2   Atomic Weight:4.002602 g/mole")},
            {Qt::Key_Left, QStringLiteral("Atomic Number : 1   Atomic Weight:1.008 g/mole")},
            {Qt::Key_Left, QStringLiteral("Atomic Number : 1   Atomic Weight:1.008 g/mole")},
            {Qt::Key_End, QStringLiteral("Atomic Number : 118   Atomic Weight:294 g/mole")},
            {Qt::Key_Right, QStringLiteral("Atomic Number : 118   Atomic Weight:294 g/mole")},
            {Qt::Key_Home, QStringLiteral("Atomic Number : 1   Atomic Weight:1.008 g/mole")},
        };
        for (const auto &[key, text] : steps) {
            QTest::keyClick(w.view(), key);
            QCOMPARE(w.windowTitle(), text);
            QCOMPARE(accessibleText(w.view(), QAccessible::Description), text);
        }
        QCOMPARE(w.plot().marker(), 1);
        QCOMPARE(w.plot().markerLine().x1, w.plot().xOf(1));
        // Without a graph the keys move nothing.
        w.mnuClear->trigger();
        QTest::keyClick(w.view(), Qt::Key_Right);
        QCOMPARE(w.plot().marker(), 0);
    }

    void colourDialogKeyboard()
    {
        test::TestFolder folder;
        frmColor w;
        showActive(&w);
        checkUnique(accelerators(w.findChildren<QWidget *>()), w.windowTitle());
        // The dialog opens on the first row; Tab runs down the rows, then to the buttons.
        QCOMPARE(QApplication::focusWidget(), w.clr[0]);
        QList<QWidget *> round{w.clr[0]};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            round << QApplication::focusWidget();
        }
        QCOMPARE(round, (QList<QWidget *>{w.clr[0], w.clr[1], w.clr[2], w.clr[3], w.clr[4], w.cmdOK,
                                          w.cmdcancel, w.cmdReset}));
        QCOMPARE(tabRound(w.clr[0]), round);
        checkNamed(&w, round);
        QCOMPARE(accessibleText(w.clr[3]), QStringLiteral("Metalloids colour: red 255, green 192, blue 128"));
        // Alt+R resets the swatches to the design colours.
        w.clr[1]->setColour(Qt::black);
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(w.clr[1]->colour() != QColor(Qt::black));
    }

    void aboutWindowKeyboard()
    {
        test::TestFolder folder;
        frmAbout w;
        showActive(&w);
        const QList<QWidget *> round = tabRound(w.cmdclose);
        QCOMPARE(round, (QList<QWidget *>{w.cmdclose, w.lblTranslator, w.lemail, w.lwebsite}));
        checkNamed(&w, round);
        // The links say that they are links, the disc that it is a button; each can be pressed.
        for (ClickableLabel *link : {w.lblTranslator, w.lemail, w.lwebsite}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(iface->role(), QAccessible::Link);
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w.cmdclose)->role(), QAccessible::Button);
        for (QLabel *picture : {w.imgicon, w.imgflag})
            QVERIFY(!accessibleText(picture).isEmpty());
        QAccessible::queryAccessibleInterface(w.cmdclose)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void searchDialogKeyboard()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        frmfind w;
        showActive(&w);
        checkUnique(accelerators(w.findChildren<QWidget *>()), w.windowTitle());
        QCOMPARE(w.focusWidget(), w.cbseacrh);
        const QList<QWidget *> round = tabRound(w.cbseacrh);
        QCOMPARE(round, (QList<QWidget *>{w.cbseacrh, w.tsearch, w.cmdsearch, w.cmdcancel}));
        checkNamed(&w, round);
        QCOMPARE(accessibleText(w.cbseacrh), QStringLiteral("Search By"));
        // Chosen and typed from the keyboard, Enter searches.
        w.cbseacrh->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.cbseacrh, Qt::Key_Down);
        QCOMPARE(w.cbseacrh->currentText(), QStringLiteral("Name"));
        QTest::keyClick(w.cbseacrh, Qt::Key_Tab);
        QTest::keyClicks(w.tsearch, QStringLiteral("iron"));
        QTest::keyClick(w.tsearch, Qt::Key_Return);
        QCOMPARE(w.foundElement(), 26);
    }

    void calculatorKeyboard()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        auto *w = new frmmolwt;
        showActive(w);
        checkUnique(accelerators(w->findChildren<QWidget *>()), w->windowTitle());
        QCOMPARE(w->focusWidget(), w->Text1);
        const QList<QWidget *> round = tabRound(w->Text1);
        QCOMPARE(round, (QList<QWidget *>{w->Text1, w->cmdcalculate, w->cmdclose, w->cmdguidelines}));
        checkNamed(w, round);
        // Alt+E, the caption's letter, leads to the formula; Enter weighs it.
        w->cmdclose->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QTest::keyClicks(w->Text1, QStringLiteral("H2 O"));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(w->lblDisplay->text().left(4), QStringLiteral("18.0"));
        QCOMPARE(accessibleText(w->lblDisplay).left(4), QStringLiteral("18.0"));
        w->close();
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
