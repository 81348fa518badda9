#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "elements.h"
#include "frmmolwt.h"
#include "numbers.h"
#include "propfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

using namespace velmora;
using test::MessageLog;

namespace {

double weightOf(int n)
{
    return *numbers::parse(elements::read(n, elements::AtomicWeight, QStringLiteral("ERROR"), 255));
}

// The display for the weights of elements added in order, each step kept in single precision.
QString displayFor(std::initializer_list<QPair<int, double>> terms)
{
    float total = 0.0f;
    for (const auto &[n, count] : terms)
        total = float(count * weightOf(n) + double(total));
    return numbers::formatGeneral(total);
}

frmmolwt *calculatorOf(const frmmain &w)
{
    frmmolwt *found = nullptr;
    for (frmmolwt *c : w.findChildren<frmmolwt *>()) {
        if (c->IsMolWtOpen)
            found = c;
    }
    return found;
}

} // namespace

class TestFrmMolWt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder.reset(new test::TestFolder);
        QVERIFY(m_folder->decode());
    }

    void cleanup() { m_folder.reset(); }

    void opensEmpty()
    {
        frmmolwt c;
        QVERIFY(c.IsMolWtOpen);
        QCOMPARE(c.windowTitle(), QStringLiteral("Molecular Weight Calculator."));
        QCOMPARE(c.size(), QSize(279, 188));
        QVERIFY(!(c.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(background(&c), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(c.Label1->text(), QStringLiteral("&Enter the chemical formula of the compound. See "
                                                  "Guidelines for more information."));
        QCOMPARE(c.Label1->buddy(), c.Text1);
        QVERIFY(c.Text1->text().isEmpty());
        QCOMPARE(c.Text1->geometry(), QRect(12, 62, 121, 21));
        QCOMPARE(c.lblMolwt->text(), QStringLiteral("Molecular Weight "));
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("0"));
        QCOMPARE(c.lblDisplay->pos(), QPoint(80, 122));
        QVERIFY(c.lblNotRecognised->text().isEmpty());
        QVERIFY(c.lblDisplay->font().bold());
        QCOMPARE(c.lblDisplay->font().pointSizeF(), 12.0);
        QCOMPARE(c.lblDisplay->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(c.cmdcalculate->text(), QStringLiteral("C&alculate"));
        QCOMPARE(c.cmdclose->text(), QStringLiteral("&Close"));
        QCOMPARE(c.cmdguidelines->text(), QStringLiteral("&Guidelines"));
        QVERIFY(c.cmdcalculate->isDefault());
        QCOMPARE(c.cmdcalculate->geometry(), QRect(184, 28, 81, 25));
        QCOMPARE(c.cmdguidelines->geometry(), QRect(184, 92, 81, 25));
        QCOMPARE(c.cmdclose->palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0x80));
    }

    void calculates_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("notRecognised");
        test::TestFolder folder;
        QVERIFY(folder.decode());
        const QString copperSulphate = displayFor({{29, 1}, {16, 1}, {8, 4}});
        const QString water = displayFor({{1, 2}, {8, 1}});
        QTest::newRow("Cu S O4") << "Cu S O4" << copperSulphate << "";
        QTest::newRow("lower case") << "cu s o4" << copperSulphate << "";
        QTest::newRow("CO") << "CO" << displayFor({{27, 1}}) << "";
        QTest::newRow("empty") << "" << "0" << "";
        QTest::newRow("blanks") << "   " << "0" << "";
        QTest::newRow("O2.5") << "O2.5" << displayFor({{8, 2.5}}) << "";
        QTest::newRow("O0") << "O0" << "0" << "";
        QTest::newRow("H2O") << "H2O" << water << "";
        QTest::newRow("Fe2O3") << "Fe2O3" << displayFor({{26, 2}, {8, 3}}) << "";
        QTest::newRow("CuSO4") << "CuSO4" << copperSulphate << "";
        QTest::newRow("Ca(OH)2") << "Ca(OH)2" << displayFor({{20, 1}, {8, 2}, {1, 2}}) << "";
        QTest::newRow("hydrate") << "CuSO4*5H2O" << displayFor({{29, 1}, {16, 1}, {8, 4}, {1, 10}, {8, 5}}) << "";
        QTest::newRow("one not recognised") << "H2 Xx O" << water << "Not recognised: Xx";
        QTest::newRow("two not recognised") << "Cu SO4 Xx Qq(" << copperSulphate << "Not recognised: Xx, Qq(";
        QTest::newRow("nothing recognised") << "Xx" << "No element recognised" << "Not recognised: Xx";
        QTest::newRow("lone count") << "12" << "No element recognised" << "Not recognised: 12";
    }

    void calculates()
    {
        QFETCH(QString, formula);
        QFETCH(QString, display);
        QFETCH(QString, notRecognised);
        MessageLog log;
        frmmolwt c;
        c.show();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QTest::keyClicks(c.Text1, formula);
        QTest::keyClick(c.Text1, Qt::Key_Return);
        QCOMPARE(c.lblDisplay->text(), display);
        QCOMPARE(c.lblDisplay->size(), c.lblDisplay->sizeHint());
        QCOMPARE(c.lblNotRecognised->text(), notRecognised);
        QCOMPARE(c.lblNotRecognised->accessibleDescription(), notRecognised);
        QTest::mouseClick(c.cmdcalculate, Qt::LeftButton);
        QCOMPARE(c.lblDisplay->text(), display);
        QCOMPARE(c.lblNotRecognised->text(), notRecognised);
        QCOMPARE(c.Text1->text(), formula); // a calculation keeps the formula
        QVERIFY(log.messages.isEmpty());
        QVERIFY(c.isVisible());

        // A recognised formula clears the line.
        c.Text1->setText(QStringLiteral("H"));
        c.cmdcalculate->click();
        QVERIFY(c.lblNotRecognised->text().isEmpty());
        QVERIFY(c.lblNotRecognised->toolTip().isEmpty());
    }

    // However many tokens are not recognised and however long they are, the line shows whole
    // tokens, or a cut one, within its two lines, says how many it leaves out, and the whole list
    // is the label's accessible description.
    void longListsAreCut_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QStringList many;
        for (int i = 0; many.join(QLatin1Char(' ')).size() < 32767 - 5; ++i)
            many.append(QStringLiteral("q%1").arg(i));
        QTest::newRow("three") << QStringList{"Xx", "Qq", "Zz"};
        QTest::newRow("every one the formula holds") << many;
        QTest::newRow("long tokens") << QStringList{QString(60, QLatin1Char('x')), "Qq", QString(200, QLatin1Char('y')), "Zz",
                                                    "Qa", "Qb", "Qc", "Qd", "Qe", "Qf", "Qg", "Qh", "Qi", "Qj"};
        QTest::newRow("one as long as the formula") << QStringList{QString(32767, QLatin1Char('x'))};
        QTest::newRow("markup") << QStringList{"<b>Xx</b>", "&amp;"};
    }

    void longListsAreCut()
    {
        QFETCH(QStringList, tokens);
        MessageLog log;
        frmmolwt c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.Text1->setText(tokens.join(QLatin1Char(' ')));
        QCOMPARE(c.Text1->text().size(), tokens.join(QLatin1Char(' ')).size());
        c.cmdcalculate->click();
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("No element recognised"));

        const QLabel *line = c.lblNotRecognised;
        const QString prefix = QStringLiteral("Not recognised: ");
        QCOMPARE(line->accessibleDescription(), prefix + tokens.join(QStringLiteral(", ")));
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QVERIFY(line->text().startsWith(prefix));
        const QRect drawn = line->fontMetrics().boundingRect(line->contentsRect(), Qt::TextWordWrap, line->text());
        QVERIFY2(line->contentsRect().contains(drawn), qPrintable(line->text()));
        QVERIFY(c.rect().contains(line->geometry()));

        // The tokens shown come first, in order; only the number left out follows them.
        QStringList shown = line->text().mid(prefix.size()).split(QStringLiteral(", "));
        qsizetype leftOut = 0;
        const QRegularExpression more(QStringLiteral("^\u2026 \\((\\d+) more\\)$"));
        if (const QRegularExpressionMatch m = more.match(shown.constLast()); m.hasMatch()) {
            leftOut = m.captured(1).toInt();
            shown.removeLast();
        }
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.size() + leftOut, tokens.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QString &token = tokens[i];
            QVERIFY2(shown[i] == token || (shown[i].endsWith(QChar(0x2026)) && token.startsWith(shown[i].chopped(1))),
                     qPrintable(shown[i]));
        }
        // The tooltip shows the list as plain words, however a token looks.
        QVERIFY(line->toolTip().contains(tokens[0].left(80).toHtmlEscaped()));
        QVERIFY(line->toolTip().size() < 3000);
        QVERIFY(log.messages.isEmpty());
    }

    // Whatever the total reads, the window's controls stay clear of each other and inside it.
    void layoutHoldsEveryTotal()
    {
        frmmolwt c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QStringList formulas = {QStringLiteral("Xx"), QStringLiteral("Uub99999 Xx Qq Zz Aa Bb Cc2 Dd Ee Ff Gg Hh Ii Jj"),
                                QStringLiteral("H0.0001"), QStringLiteral("Uub1e30")};
        for (int n = 1; n <= elements::Count; ++n)
            formulas.append(elements::symbol(n) + QStringLiteral("77.7 Xx"));
        const QList<QWidget *> controls = {c.Label1, c.Text1, c.lblMolwt, c.lblDisplay, c.lblNotRecognised,
                                           c.cmdcalculate, c.cmdclose, c.cmdguidelines};
        for (const QString &formula : std::as_const(formulas)) {
            c.Text1->setText(formula);
            c.cmdcalculate->click();
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QVERIFY2(c.rect().contains(controls[i]->geometry()), qPrintable(QStringLiteral("%1: %2").arg(formula).arg(i)));
                for (qsizetype j = i + 1; j < controls.size(); ++j)
                    QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                             qPrintable(QStringLiteral("%1: %2 and %3").arg(formula).arg(i).arg(j)));
            }
        }
    }

    void failingTokenWarnsAndTheRestIsSummed()
    {
        MessageLog log;
        frmmolwt c;
        c.Text1->setText(QStringLiteral("Cu O1234567890123456789012345678901234567890 S"));
        c.cmdcalculate->click();
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Warning);
        QVERIFY2(log.messages[0].text.startsWith(QStringLiteral("Overflow")), qPrintable(log.messages[0].text));
        QCOMPARE(c.lblDisplay->text(), displayFor({{29, 1}, {16, 1}}));
        QVERIFY(!QApplication::overrideCursor());

        // A failure is no unrecognised token, and a total of nothing is shown as such.
        log.messages.clear();
        c.Text1->setText(QStringLiteral("Xx O1234567890123456789012345678901234567890"));
        c.cmdcalculate->click();
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("0"));
        QCOMPARE(c.lblNotRecognised->text(), QStringLiteral("Not recognised: Xx"));
    }

    void busyWhileWeighing()
    {
        frmmolwt c;
        QList<Qt::CursorShape> cursors;
        QStringList displays;
        c.setElementData([&](int section, int key) {
            const QCursor *cursor = QApplication::overrideCursor();
            cursors.append(cursor ? cursor->shape() : Qt::ArrowCursor);
            displays.append(c.lblDisplay->text());
            return molwt::elementData()(section, key);
        });
        c.Text1->setText(QStringLiteral("H"));
        c.cmdcalculate->click();
        QCOMPARE(cursors.size(), elements::Count + 2); // sections 0 to the last, and hydrogen's weight
        QVERIFY(std::all_of(cursors.cbegin(), cursors.cend(), [](Qt::CursorShape s) { return s == Qt::WaitCursor; }));
        QVERIFY(std::all_of(displays.cbegin(), displays.cend(), [](const QString &s) { return s == QStringLiteral("Calculating ..."); }));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(c.lblDisplay->text(), displayFor({{1, 1}}));
    }

    void guidelines()
    {
        MessageLog log;
        frmmolwt c;
        c.cmdguidelines->click();
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Information);
        QCOMPARE(log.messages[0].text,
                 QStringLiteral("Here are the guidelines to enter the molecular formula.\r\n"
                                "\r\n"
                                "1) Leave a space between 2 elements.\r\n"
                                "2) Enter the number of molecules within an element WITHOUT a space\r\n"
                                "For example: To calculate the molecular weight of Copper Sulphate (CuSO4), "
                                "enter the formula as shown \r\n"
                                "Cu S O4\r\n"
                                "\r\n"
                                "You can also click on any element in the Velmora to have the symbol typed in\r\n"
                                "\r\n"
                                "A formula may also be written without spaces, each symbol starting with a "
                                "capital letter, with brackets and hydrates (\u00B7 or *): CuSO4, Al2(SO4)3, "
                                "CuSO4*5H2O"));
    }

    void everyWayOfClosingClearsTheFlag_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Close") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void everyWayOfClosingClearsTheFlag()
    {
        QFETCH(int, way);
        QPointer<frmmolwt> c = new frmmolwt;
        c->show();
        QVERIFY(QTest::qWaitForWindowActive(c));
        if (way == 0)
            QTest::mouseClick(c->cmdclose, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(c->Text1, Qt::Key_Escape);
        else
            c->close();
        QVERIFY(c);
        QVERIFY(!c->IsMolWtOpen);
        QVERIFY(!c->isVisible());
        QTRY_VERIFY(!c); // destroyed once closed
    }

    void menuOpensOneCalculator()
    {
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(w.mnumolwt->isEnabled());
        QCOMPARE(w.mnumolwt->text(), QStringLiteral("&Molecular Weight Calculator..."));
        QCOMPARE(w.mnumolwt->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        w.mnumolwt->trigger();
        frmmolwt *c = calculatorOf(w);
        QVERIFY(c);
        QVERIFY(c->isVisible());
        QVERIFY(!c->isModal());
        c->Text1->setText(QStringLiteral("Cu"));
        w.mnumolwt->trigger();
        QCOMPARE(w.findChildren<frmmolwt *>().size(), 1);
        QCOMPARE(calculatorOf(w), c);
        QCOMPARE(c->Text1->text(), QStringLiteral("Cu")); // the same window, brought to the front
        c->close();
        QTRY_VERIFY(w.findChildren<frmmolwt *>().isEmpty());
        w.mnumolwt->trigger();
        QVERIFY(calculatorOf(w));
        QVERIFY(calculatorOf(w)->Text1->text().isEmpty());
    }

    void elementClicksTypeSymbolsWhileOpen()
    {
        m_folder.reset();
        test::Session s;
        QVERIFY(s.started);
        frmmain &w = *s.main;
        w.show();
        QTest::mouseClick(w.chart()->el[7], Qt::LeftButton);
        QCOMPARE(w.elclick, qint16(8));
        const QPointer<frmprop> properties = test::openWindow();
        QVERIFY(properties);
        w.activateWindow();
        w.mnumolwt->trigger();
        frmmolwt *c = calculatorOf(w);
        QVERIFY(c);
        QTest::mouseClick(w.chart()->el[117], Qt::LeftButton);
        QCOMPARE(c->Text1->text(), QStringLiteral("Og "));
        QTest::mouseClick(w.chart()->el[0], Qt::LeftButton);
        QCOMPARE(c->Text1->text(), QStringLiteral("Og H "));
        QCOMPARE(c->Text1->cursorPosition(), 5);
        // The current element and the properties window stay as they were.
        QCOMPARE(w.elclick, qint16(8));
        test::settle();
        QCOMPARE(test::openWindows(), QList<frmprop *>{properties.data()});
        QCOMPARE(properties->windowTitle(), QStringLiteral("Elemental Properties for ")
                                                + elements::read(8, elements::Name, QString(), 255));
        QTRY_COMPARE(QApplication::activeWindow(), c);
        QCOMPARE(QApplication::focusWidget(), c->Text1);

        // Typing goes on after the caret, and the formula weighs as typed.
        QTest::keyClicks(c->Text1, QStringLiteral("O4"));
        QCOMPARE(c->Text1->text(), QStringLiteral("Og H O4"));

        // Once closed, a click opens the properties window again.
        c->cmdclose->click();
        QTest::mouseClick(w.chart()->el[25], Qt::LeftButton);
        QCOMPARE(w.elclick, qint16(26));
        test::settle();
        QVERIFY(!properties);
        frmprop *now = test::openWindow();
        QVERIFY(now);
        QCOMPARE(now->windowTitle(), QStringLiteral("Elemental Properties for ")
                                         + elements::read(26, elements::Name, QString(), 255));
        QVERIFY(s.log.messages.isEmpty());
    }

    // The formula holds at most 32,767 characters: a symbol that does not fit is refused whole.
    void fullFormulaRefusesASymbol()
    {
        frmmolwt c;
        QCOMPARE(c.Text1->maxLength(), 32767);
        const QString almostFull = QStringLiteral("H ").repeated(16381) + QStringLiteral("Na ");
        c.Text1->setText(almostFull);
        c.appendSymbol(QStringLiteral("H"));
        QCOMPARE(c.Text1->text().size(), 32767);
        QVERIFY(c.Text1->text().endsWith(QStringLiteral("Na H ")));
        c.appendSymbol(QStringLiteral("Uub"));
        QCOMPARE(c.Text1->text().size(), 32767);
        QVERIFY(c.Text1->text().endsWith(QStringLiteral("Na H ")));
    }

private:
    std::unique_ptr<test::TestFolder> m_folder;
};

QTEST_MAIN(TestFrmMolWt)
#include "tst_frmmolwt.moc"
