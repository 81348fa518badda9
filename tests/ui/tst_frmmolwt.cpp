#include "colourbutton.h"
#include "colours.h"
#include "elementchart.h"
#include "elements.h"
#include "frmmolwt.h"
#include "molwttexts.h"
#include "propfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

using namespace velmora;
using test::MessageLog;

namespace {

frmmolwt *calculatorOf(const frmmain &w)
{
    frmmolwt *found = nullptr;
    for (frmmolwt *c : w.findChildren<frmmolwt *>()) {
        if (c->IsMolWtOpen)
            found = c;
    }
    return found;
}

QStringList rowOf(const QTableWidget *t, int row)
{
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c)
        cells.append(t->item(row, c)->text());
    return cells;
}

QString accessibleText(QObject *o, QAccessible::Text what)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(what) : QString();
}

} // namespace

class TestFrmMolWt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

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
        for (QWidget *w : {static_cast<QWidget *>(c.lblReadAs), static_cast<QWidget *>(c.lblCaseNotes),
                           static_cast<QWidget *>(c.lblNotRecognised), static_cast<QWidget *>(c.tblComposition)})
            QVERIFY(w->isHidden());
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

    // Typed and weighed: the total, how the formula was read, and what was not.
    void calculates_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("readAs");
        QTest::addColumn<QString>("caseNotes");
        QTest::addColumn<QString>("notRecognised");
        const auto row = [](const char *formula, const char *display, const char *readAs, const char *caseNotes = "",
                            const char *notRecognised = "") {
            QTest::newRow(formula) << QString::fromUtf8(formula) << QString::fromUtf8(display) << QString::fromUtf8(readAs)
                                   << QString::fromUtf8(caseNotes) << QString::fromUtf8(notRecognised);
        };
        row("Cu S O4", "159.602", "Read as: Cu S O4");
        row("cu s o4", "159.602", "Read as: Cu S O4");
        row("", "0", "");
        row("   ", "0", "");
        row("O2.5", "39.9975", "Read as: O2.5");
        row("O0", "0", "Read as: O0");
        row("CO", "58.93319", "Read as: Co", "\"CO\" was read as cobalt (Co); for carbon and oxygen, write C O");
        row("CO2", "117.8664", "Read as: Co2", "\"CO2\" was read as cobalt (Co2); for carbon and oxygen, write C O2");
        row("HF NI3", "354.5702", "Read as: Hf Ni3",
            "\"HF\" was read as hafnium (Hf); for hydrogen and fluorine, write H F\n"
            "\"NI3\" was read as nickel (Ni3); for nitrogen and iodine, write N I3");
        row("CuSO4.5H2O", "249.677", "Read as: Cu S O4 · 5 H2 O");
        row("Na2CO3.10H2O", "286.1375", "Read as: Na2 C O3 · 10 H2 O");
        row("Fe0.95O", "69.05175", "Read as: Fe0.95 O");
        row("H2 Xx O", "18.015", "Read as: H2 O", "", "Not recognised: Xx");
        row("H2O)", "Unmatched bracket", "", "", "Not recognised: H2O) (unmatched \")\" at character 4)");
        row("Ca(OH2", "Unmatched bracket", "", "", "Not recognised: Ca(OH2 (unmatched \"(\" at character 3)");
        row("error", "No element recognised", "", "", "Not recognised: error (a symbol starts with a capital letter)");
        row("Xx", "No element recognised", "", "", "Not recognised: Xx");
        row("12", "No element recognised", "", "", "Not recognised: 12 (a number without an element)");
        row("NaClXx Qq(", "No element recognised", "", "",
            "Not recognised: NaClXx (Xx at character 5 is no symbol), Qq( (Qq at character 1 is no symbol)");
        row("H2O*", "Misplaced hydrate dot", "", "", "Not recognised: H2O* (misplaced \"*\" at character 4)");
        row("K4[Fe(CN)6]", "Unreadable character", "", "", "Not recognised: K4[Fe(CN)6] (\"[\" at character 3 cannot be read)");
    }

    void calculates()
    {
        QFETCH(QString, formula);
        QFETCH(QString, display);
        QFETCH(QString, readAs);
        QFETCH(QString, caseNotes);
        QFETCH(QString, notRecognised);
        MessageLog log;
        frmmolwt c;
        c.show();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QTest::keyClicks(c.Text1, formula);
        for (int round = 0; round < 2; ++round) {
            if (round == 0)
                QTest::keyClick(c.Text1, Qt::Key_Return);
            else
                QTest::mouseClick(c.cmdcalculate, Qt::LeftButton);
            QCOMPARE(c.lblDisplay->text(), display);
            QCOMPARE(c.lblDisplay->size(), c.lblDisplay->sizeHint());
            for (const auto &[label, text] : {std::pair{c.lblReadAs, readAs}, std::pair{c.lblCaseNotes, caseNotes},
                                              std::pair{c.lblNotRecognised, notRecognised}}) {
                QCOMPARE(label->text(), text);
                QCOMPARE(label->accessibleDescription(), text);
                QCOMPARE(label->isVisible(), !text.isEmpty());
            }
        }
        QCOMPARE(c.Text1->text(), formula); // a calculation keeps the formula
        QVERIFY(log.messages.isEmpty());
        QVERIFY(c.isVisible());

        // A formula read in proper case clears the lines.
        c.Text1->setText(QStringLiteral("H"));
        c.cmdcalculate->click();
        QCOMPARE(c.lblReadAs->text(), QStringLiteral("Read as: H"));
        for (QLabel *label : {c.lblCaseNotes, c.lblNotRecognised}) {
            QVERIFY(label->isHidden());
            QVERIFY(label->text().isEmpty());
            QVERIFY(label->toolTip().isEmpty());
        }
    }

    // Each element once, in the order named: symbol, name, count, subtotal and share.
    void composition()
    {
        frmmolwt c;
        c.show();
        c.Text1->setText(QStringLiteral("CuSO4.5H2O"));
        c.cmdcalculate->click();
        const QTableWidget *t = c.tblComposition;
        QVERIFY(t->isVisible());
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(rowOf(t, 0), (QStringList{"Cu", "Copper", "1", "63.546", "25.45"}));
        QCOMPARE(rowOf(t, 1), (QStringList{"S", "Sulfur", "1", "32.06", "12.84"}));
        QCOMPARE(rowOf(t, 2), (QStringList{"O", "Oxygen", "9", "143.991", "57.67"}));
        QCOMPARE(rowOf(t, 3), (QStringList{"H", "Hydrogen", "10", "10.080", "4.04"}));
        QCOMPARE(t->horizontalHeaderItem(4)->text(), QStringLiteral("Mass %"));
        QCOMPARE(t->accessibleName(), QStringLiteral("Composition"));
        QCOMPARE(t->accessibleDescription(), QStringLiteral("Elements: 4"));

        c.Text1->setText(QStringLiteral("C").repeated(32767));
        c.cmdcalculate->click();
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("393564.4"));
        QCOMPARE(rowOf(t, 0), (QStringList{"C", "Carbon", "32767", "393564.4", "100.00"}));

        c.Text1->setText(QStringLiteral("Xx"));
        c.cmdcalculate->click();
        QVERIFY(t->isHidden());
    }

    // A token that cannot be weighed says why in words, and the rest is still summed.
    void failuresSayWhatAndWhy_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("weight"); // what iron's weight reads as
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("display");
        QTest::newRow("count too large") << "Cu O1234567890123456789012345678901234567890 S" << "55.845"
            << "The count in \"O123456789012345678901234567890123456789\u2026\" is too large to weigh: a count can be "
               "at most about 3.4E+38. \"O123456789012345678901234567890123456789\u2026\" is left out of the total."
            << "95.606";
        QTest::newRow("weight no number") << "H Fe" << "5,5"
            << "The atomic weight of Iron (Fe, element 26) could not be read: the element data gives \"5,5\", which "
               "is not a number. \"Fe\" is left out of the total." << "1.008";
        QTest::newRow("weight missing") << "Fe2O3 H" << "ERROR"
            << "The atomic weight of Iron (Fe, element 26) could not be read: the element data holds no weight for "
               "it. \"Fe2O3\" is left out of the total." << "1.008";
        QTest::newRow("total too large") << "H Fe2" << "3e38"
            << "\"Fe2\" would take the total beyond about 3.4E+38, the most the calculator weighs. \"Fe2\" is left "
               "out of the total." << "1.008";
    }

    void failuresSayWhatAndWhy()
    {
        QFETCH(QString, formula);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        QFETCH(QString, display);
        MessageLog log;
        frmmolwt c;
        const molwt::Reader data = molwt::elementData();
        c.setElementData([&](int section, int key) {
            return section == 26 && key == elements::AtomicWeight ? weight : data(section, key);
        });
        c.Text1->setText(formula);
        c.cmdcalculate->click();
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(log.messages[0].text, message);
        QCOMPARE(c.lblDisplay->text(), display);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Without the element data the calculator says so, rather than that no symbol is known.
    void elementDataUnreadable()
    {
        MessageLog log;
        frmmolwt c;
        c.setElementData([](int, int) { return molwt::missingValue(); });
        c.Text1->setText(QStringLiteral("Fe"));
        c.cmdcalculate->click();
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("No element recognised"));
        QCOMPARE(c.lblNotRecognised->text(), MolWtTexts::elementDataUnreadable());
        QVERIFY(log.messages.isEmpty());
    }

    // The reason a token was not recognised, with a hint where one is known.
    void reasons_data()
    {
        using Fault = molwt::CompactReading::Fault;
        QTest::addColumn<QString>("token");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a symbol no more") << "Uub" << Fault::UnknownSymbol << qsizetype(0) << qsizetype(3) << "Cn" << "now Cn";
        QTest::newRow("with a fault") << "Uub)" << Fault::UnmatchedClose << qsizetype(3) << qsizetype(1) << "Cn"
                                      << "unmatched \")\" at character 4; now Cn";
        QTest::newRow("empty brackets") << "H()" << Fault::EmptyBrackets << qsizetype(1) << qsizetype(2) << ""
                                        << "empty brackets at character 2";
        QTest::newRow("lower case inside") << "Hcl" << Fault::LowerCase << qsizetype(1) << qsizetype(2) << ""
                                           << "\"cl\" at character 2: a symbol starts with a capital letter";
        QTest::newRow("number after a dot") << "H2O*5" << Fault::NoElement << qsizetype(4) << qsizetype(1) << ""
                                            << "a number without an element at character 5";
    }

    void reasons()
    {
        QFETCH(QString, token);
        QFETCH(molwt::CompactReading::Fault, fault);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, length);
        QFETCH(QString, hint);
        QFETCH(QString, reason);
        QCOMPARE(MolWtTexts::reason({token, fault, position, length, hint}), reason);
    }

    // After a calculation Tab reaches each line and the table, and each tells a screen reader
    // what it is; arrows move within the table.
    void keyboardAndScreenReaders()
    {
        frmmolwt c;
        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.Text1->setText(QStringLiteral("CO2 Xx H2O"));
        QTest::keyClick(c.Text1, Qt::Key_Return);
        QList<QWidget *> round{c.Text1};
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == c.Text1)
                break;
            round.append(QApplication::focusWidget());
        }
        QCOMPARE(round, (QList<QWidget *>{c.Text1, c.cmdcalculate, c.cmdclose, c.cmdguidelines, c.lblReadAs,
                                          c.lblCaseNotes, c.lblNotRecognised, c.tblComposition}));
        QCOMPARE(accessibleText(c.lblReadAs, QAccessible::Name), QStringLiteral("Read as"));
        QCOMPARE(accessibleText(c.lblReadAs, QAccessible::Description), QStringLiteral("Read as: Co2 H2 O"));
        QCOMPARE(accessibleText(c.lblCaseNotes, QAccessible::Name), QStringLiteral("Read without regard to case"));
        QCOMPARE(accessibleText(c.lblCaseNotes, QAccessible::Description),
                 QStringLiteral("\"CO2\" was read as cobalt (Co2); for carbon and oxygen, write C O2"));
        QCOMPARE(accessibleText(c.lblNotRecognised, QAccessible::Name), QStringLiteral("Not recognised"));
        QCOMPARE(accessibleText(c.tblComposition, QAccessible::Name), QStringLiteral("Composition"));
        c.tblComposition->setFocus(Qt::TabFocusReason);
        c.tblComposition->setCurrentCell(0, 0);
        QTest::keyClick(c.tblComposition, Qt::Key_Down);
        QCOMPARE(c.tblComposition->currentRow(), 1);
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
        QCOMPARE(cursors.size(), elements::Count + 1 + 2); // the symbols, the weight, the name
        QVERIFY(std::all_of(cursors.cbegin(), cursors.cend(), [](Qt::CursorShape s) { return s == Qt::WaitCursor; }));
        QVERIFY(std::all_of(displays.cbegin(), displays.cend(), [](const QString &s) { return s == QStringLiteral("Calculating ..."); }));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("1.008"));
    }

    void guidelines()
    {
        MessageLog log;
        frmmolwt c;
        c.cmdguidelines->click();
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Information);
        const QStringList lines = log.messages[0].text.split(QStringLiteral("\r\n"));
        // The eight lines of the design come first, as they stand.
        QCOMPARE(lines.first(8), (QStringList{
            "Here are the guidelines to enter the molecular formula.",
            "",
            "1) Leave a space between 2 elements.",
            "2) Enter the number of molecules within an element WITHOUT a space",
            "For example: To calculate the molecular weight of Copper Sulphate (CuSO4), enter the formula as shown ",
            "Cu S O4",
            "",
            "You can also click on any element in the Velmora to have the symbol typed in"}));
        const QString rest = lines.mid(8).join(QLatin1Char(' '));
        for (const char *example : {"CuSO4.5H2O", "O2.5", "Fe0.95O", "C O", "exact sum"})
            QVERIFY2(rest.contains(QLatin1String(example)), example);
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
        const QString last = elements::read(elements::Count, elements::Symbol, QString(), 255);
        QTest::mouseClick(w.chart()->el[elements::Count - 1], Qt::LeftButton);
        QCOMPARE(c->Text1->text(), last + QLatin1Char(' '));
        QTest::mouseClick(w.chart()->el[0], Qt::LeftButton);
        QCOMPARE(c->Text1->text(), last + QStringLiteral(" H "));
        QCOMPARE(c->Text1->cursorPosition(), last.size() + 3);
        // The current element and the properties window stay as they were.
        QCOMPARE(w.elclick, qint16(8));
        test::settle();
        QCOMPARE(test::openWindows(), QList<frmprop *>{properties.data()});
        QCOMPARE(properties->windowTitle(), QStringLiteral("Elemental Properties for ")
                                                + elements::read(8, elements::Name, QString(), 255));
        QTRY_COMPARE(QApplication::activeWindow(), c);
        QCOMPARE(QApplication::focusWidget(), c->Text1);

        // Typing goes on after the caret.
        QTest::keyClicks(c->Text1, QStringLiteral("O4"));
        QCOMPARE(c->Text1->text(), last + QStringLiteral(" H O4"));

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
