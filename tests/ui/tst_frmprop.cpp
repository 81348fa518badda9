/*
 * Tests the element properties window that opens when an element of the chart is clicked. Most
 * tests start a test::Session, open the window for one atomic number and compare its labels,
 * title, description, page choice and menu items with the element data kept in the session's
 * folder. Data files are written or removed in that folder before the window opens, because the
 * window reads them as it shows an element. The remaining tests cover the description reader and
 * the text export on their own: how blank lines are handled, how file names are formed and what a
 * failed write reports.
 */
#include "colourbutton.h"
#include "description.h"
#include "elementchart.h"
#include "elements.h"
#include "preferences.h"
#include "programstyle.h"
#include "propfixture.h"
#include "textexport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace velmora;
using test::Session;

namespace {

// The ten source paragraphs of element n, as the element data was written.
QStringList sourceParagraphs(int n)
{
    // Reads the source copy of the description file, not the session's copy, so the tests compare
    // the window against the text the data was built from; a missing file gives an empty list,
    // which the callers' size checks then report.
    QFile file(test::sourceFolder() + QStringLiteral("/resources/prop.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n"));
    return lines.mid(10 * (n - 1), 10);
}

// Returns the index of the only visible entry of w->f, −1 when none is visible and −2 when more
// than one is, so a single QCOMPARE against 0, 1 or 2 also catches two pages shown together.
int visiblePage(const frmprop *w)
{
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
        if (w->f[size_t(i)]->isVisible()) {
            if (shown >= 0)
                return -2; // two pages at once
            shown = i;
        }
    }
    return shown;
}

} // namespace

// Each slot builds its own Session, so data written or removed in one test does not carry into the
// next.
class TestFrmProp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window's size is designed for the program's font.
    void initTestCase() { QApplication::setFont(programFont()); }

    void showsTheElementClicked()
    {
        Session s;
        QVERIFY(s.started);
        // The chart's el list counts from zero, so el[25] is element 26; the elclick check below
        // confirms that mapping.
        QTest::mouseClick(s.main->chart()->el[25], Qt::LeftButton);
        frmprop *w = test::openWindow();
        QVERIFY(w);
        QCOMPARE(s.main->elclick, qint16(26));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Iron"));
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("26"));
        QCOMPARE(w->lprop[1]->text(), QStringLiteral("Iron"));
        QCOMPARE(w->lprop[2]->text(), QStringLiteral("Fe"));
        QCOMPARE(w->lprop[elements::Discoverer]->text(), QStringLiteral("Known since antiquity"));
        // Compared with a direct read of the same field at the same length limit rather than a
        // literal, so the check holds whatever weight the data gives iron.
        QCOMPARE(w->lprop[elements::AtomicWeight]->text(),
                 elements::read(26, elements::AtomicWeight, QString(), 100));
        QCOMPARE(w->tcustom->toPlainText(), QStringLiteral("Enter custom data here"));
        QVERIFY(!w->lab[1]->isVisible());
        // The leading spaces are part of the expected caption text.
        QCOMPARE(w->lab[8]->text(), QStringLiteral("     Electronic Configuration"));
        QCOMPARE(w->lab[12]->text(), QStringLiteral("    Year of Discovery"));
        QCOMPARE(w->lab[10]->toolTip(),
                 QStringLiteral("The extent of closeness of molecules of the element is known as density. "
                                "Mathematically, it is calculated as the mass/volume."));
        QCOMPARE(w->unitLabel(7)->toolTip(), QStringLiteral("1 Angstrom = 10 ^ (-10) metres."));
        QCOMPARE(w->unitLabel(13)->text(), QStringLiteral("eV"));
        // Row 6 has no unit label at all, so unitLabel returns null for it.
        QVERIFY(!w->unitLabel(6));
        // Cubic metres: the "3" sits right beside "kg/m" and higher.
        QCOMPARE(w->unitLabel(10)->text(), QStringLiteral("kg/m"));
        QCOMPARE(w->cubedLabel()->text(), QStringLiteral("3"));
        // The superscript must touch the right edge of "kg/m" within two pixels and sit four
        // pixels above it.
        QVERIFY(qAbs(w->cubedLabel()->x() - w->unitLabel(10)->geometry().right()) <= 2);
        QCOMPARE(w->cubedLabel()->y(), w->unitLabel(10)->y() - 4);
        // The exact size holds only with the program font set in initTestCase.
        QCOMPARE(w->size(), QSize(314, 343));
        QCOMPARE(w->Command1->toolTip(), QStringLiteral("Close"));
        QCOMPARE(w->Option1[1]->text(), QStringLiteral("P&roperties and Uses"));
        QCOMPARE(w->f[2]->title(), QStringLiteral("Other Information"));
        const QStringList items = {w->mnext->text(), w->mprevious->text(), w->mnuSlide->text(),
                                   w->mwritetofile->text(), w->mclose->text()};
        QCOMPARE(items, QStringList({"&Next Element", "&Previous Element", "&Slideshow", "&Write to File", "&Close"}));
    }

    // A second click closes the open window first: one window, showing the new element.
    void clickingAnotherElementReplacesTheWindow()
    {
        Session s;
        QVERIFY(s.started);
        // QPointer turns null only when the object is destroyed, so the check after the click
        // proves the first window is gone and not just hidden.
        QPointer<frmprop> first = s.open(8);
        QVERIFY(first);
        QTest::mouseClick(s.main->chart()->el[25], Qt::LeftButton);
        test::settle();
        QVERIFY(!first);
        // Exactly one window remains, and it shows iron; no message may be logged along the way.
        QCOMPARE(test::openWindows().size(), 1);
        QCOMPARE(test::openWindow()->lprop[1]->text(), QStringLiteral("Iron"));
        QVERIFY(s.log.messages.isEmpty());
    }

    // Values of 99 characters are shown whole, and anything longer is cut to its first 99.
    void valuesAreCutAfter99Characters_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown");
        QTest::newRow("99 shown whole") << 99 << 99;
        QTest::newRow("100 cut") << 100 << 99;
        QTest::newRow("300 cut") << 300 << 99;
    }

    void valuesAreCutAfter99Characters()
    {
        QFETCH(int, length);
        QFETCH(int, shown);
        Session s;
        QVERIFY(s.started);
        const QString value = QString(length, QLatin1Char('x'));
        // The same value is stored under keys 11 and 1 of section 26, so the discoverer label and
        // the window title both show the cut.
        QVERIFY(profile::write(s.folder.file(QStringLiteral("zarth.per")), QStringLiteral("26"), QStringLiteral("11"), value));
        QVERIFY(profile::write(s.folder.file(QStringLiteral("zarth.per")), QStringLiteral("26"), QStringLiteral("1"), value));
        frmprop *w = s.open(26);
        QCOMPARE(w->lprop[elements::Discoverer]->text(), value.left(shown));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for ") + value.left(shown));
    }

    void withoutDataEveryValueIsHyphens()
    {
        Session s;
        QVERIFY(s.started);
        // Both data files are removed, so the window has no value and no description to read.
        QVERIFY(QFile::remove(s.folder.file(QStringLiteral("zarth.per"))));
        QVERIFY(QFile::remove(s.folder.file(QStringLiteral("prop.per"))));
        frmprop *w = s.open(26);
        for (int k = 1; k <= elements::FieldCount; ++k)
            QCOMPARE(w->lprop[size_t(k)]->text(), QStringLiteral("-------"));
        // The atomic number still shows, because it comes from the element opened and not from the
        // data.
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("26"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for -------"));
        QCOMPARE(w->txtprop->toPlainText(), QString());
        // Missing data files are not reported to the user.
        QVERIFY(s.log.messages.isEmpty());
    }

    void descriptionsOfTheFirstAndLastElement()
    {
        Session s;
        QVERIFY(s.started);
        const QStringList first = sourceParagraphs(1);
        QCOMPARE(first.size(), 10);
        frmprop *w = s.open(1);
        // Paragraphs are shown separated by one blank line, which is why the joiner is "\n\n".
        QCOMPARE(w->txtprop->toPlainText(), first.join(QStringLiteral("\n\n")));

        // Element 118's block has five paragraphs and five empty lines, each after a blank line.
        const QStringList last = sourceParagraphs(elements::Count);
        QCOMPARE(last.size(), 10);
        // Confirms the source really has empty lines after the fifth paragraph, so the comparison
        // below covers them.
        QVERIFY(!last[4].isEmpty() && last[5].isEmpty());
        w = s.open(elements::Count);
        QCOMPARE(w->txtprop->toPlainText(), last.join(QStringLiteral("\n\n")));
        // Element 118's text must begin with its first paragraph and not with a blank line.
        QVERIFY(w->txtprop->toPlainText().startsWith(last[0]));
    }

    void descriptionBlankLineRules_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("expected");
        const QByteArray next = "next element\r\n";
        // Ends every line with CR LF, as the data file does.
        const auto lines = [](std::initializer_list<const char *> ls) {
            QByteArray b;
            for (const char *l : ls)
                b += QByteArray(l) + "\r\n";
            return b;
        };
        QTest::newRow("all empty") << lines({"", "", "", "", "", "", "", "", "", ""}) << next << QString();
        // Leading empty lines are dropped, while trailing ones are kept: the six empty lines after
        // "d" each add "\n\n", 6 × 2 = 12 newlines.
        QTest::newRow("two empty first") << lines({"", "", "c", "d", "", "", "", "", "", ""}) << next
                                         << QStringLiteral("c\n\nd") + QString(12, QLatin1Char('\n'));
        // An empty line inside the block is kept as an empty paragraph, so "a" and "b" end up four
        // newlines apart.
        QTest::newRow("empty inside") << lines({"a", "", "b", "c", "d", "e", "f", "g", "h", "i"}) << next
                                      << QStringLiteral("a\n\n\n\nb\n\nc\n\nd\n\ne\n\nf\n\ng\n\nh\n\ni");
        // A block cut short by the end of the file still gives its lines, including a last line
        // with no line ending.
        QTest::newRow("file ends early") << QByteArray("a\r\nb") << QByteArray() << QStringLiteral("a\n\nb");
        // A lone LF and a lone CR each end a line, just as CR LF does.
        QTest::newRow("lone LF and CR") << QByteArray("a\nb\rc\r\n") << QByteArray() << QStringLiteral("a\n\nb\n\nc");
        // A byte that is not valid UTF-8 is read as Latin-1, so 0xE9 becomes é.
        QTest::newRow("Latin-1 line") << QByteArray("caf\xe9\r\n") << QByteArray() << QStringLiteral("caf\u00e9");
    }

    // Element 2's block, after a block of ten lines for element 1.
    void descriptionBlankLineRules()
    {
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, after);
        QFETCH(QString, expected);
        test::TestFolder folder(test::TestFolder::Data::None);
        folder.write(QStringLiteral("prop.per"), QByteArray("one\r\n").repeated(10) + block + after);
        QCOMPARE(elementDescription(folder.file(QStringLiteral("prop.per")), 2), expected);
        // Element 1 must be unaffected by whatever follows its block.
        QCOMPARE(elementDescription(folder.file(QStringLiteral("prop.per")), 1),
                 QStringList(10, QStringLiteral("one")).join(QStringLiteral("\n\n")));
        // A missing file gives an empty description instead of an error.
        QCOMPARE(elementDescription(folder.file(QStringLiteral("missing.per")), 2), QString());
    }

    // The five renamed elements. Notes are kept by atomic number, so those written while the chart
    // showed the old names stay with their elements; the Other Information page names the name
    // and symbol each went by before, and no other element shows that row.
    void renamedElementsKeepTheirNotesAndShowTheirFormerNames()
    {
        Session s;
        QVERIFY(s.started);
        // Notes are keyed by atomic number under an empty section, and a "|" in a stored note
        // stands for a line break, as case 112 shows.
        s.folder.write(QStringLiteral("cd.txt"), "[]\r\n104=on Ku\r\n105=on Ha\r\n110=on Uun\r\n"
                                                 "111=on Uuu\r\n112=on Uub|second line\r\n113=new\r\n");
        const struct {
            int n;
            const char *name;
            const char *note;
            const char *formerly;
        } cases[] = {
            {103, "Lawrencium", "Enter custom data here", nullptr},
            {104, "Rutherfordium", "on Ku", "Kurchatovium (Ku)"},
            {105, "Dubnium", "on Ha", "Hahnium (Ha)"},
            {106, "Seaborgium", "Enter custom data here", nullptr},
            {110, "Darmstadtium", "on Uun", "Ununnilium (Uun)"},
            {111, "Roentgenium", "on Uuu", "Unununium (Uuu)"},
            {112, "Copernicium", "on Uub\nsecond line", "Ununbium (Uub)"},
            {113, "Nihonium", "new", nullptr},
        };
        frmprop *w = s.open(103);
        // Switches to page 2, the Other Information page, where the former-name row sits; the page
        // choice is remembered, so later opens stay on it.
        w->Option1[2]->click();
        for (const auto &c : cases) {
            // Element 103 is already open, so it is not opened again.
            if (c.n != 103)
                w = s.open(c.n);
            const QString where = QString::number(c.n);
            QCOMPARE(w->lprop[elements::Name]->text(), QLatin1String(c.name));
            QCOMPARE(w->tcustom->toPlainText(), QString::fromLatin1(c.note));
            QCOMPARE(w->formerLabel()->isVisible(), c.formerly != nullptr);
            QCOMPARE(w->formerCaptionLabel()->isVisible(), c.formerly != nullptr);
            if (c.formerly) {
                QCOMPARE(w->formerCaptionLabel()->text(), QStringLiteral("Formerly"));
                QCOMPARE(w->formerLabel()->text(), QLatin1String(c.formerly));
                // Below the year, above the note, on the caption's line.
                QVERIFY2(w->formerLabel()->y() > w->lprop[elements::Year]->geometry().bottom(), qPrintable(where));
                QVERIFY2(w->formerLabel()->geometry().bottom() < w->tcustom->y(), qPrintable(where));
                QCOMPARE(w->formerLabel()->y(), w->formerCaptionLabel()->y());
            }
        }
        // Previous and Next show and hide the row in place. Found by its former name, the
        // element's caption says so until another element is shown.
        w->mprevious->trigger();
        QCOMPARE(w->formerLabel()->text(), QStringLiteral("Ununbium (Uub)"));
        w->showFoundByFormerName();
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Copernicium, formerly Ununbium"));
        QVERIFY(w->formerLabel()->isVisible());
        // Moving on to 113, which has no former name, hides the row again.
        w->mnext->trigger();
        QVERIFY(!w->formerLabel()->isVisible());
        w->mprevious->trigger();
        // Once another element has been shown, coming back to 112 gives the plain title without
        // "formerly".
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Copernicium"));
        w->close();
        test::settle();
        // Closing the window stores the note with its line break turned back into "|".
        QCOMPARE(s.storedNote(112), QStringLiteral("on Uub|second line"));
    }

    void nextAndPreviousAtBothEnds()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(117);
        // At 117 both items are enabled; Next is disabled only after a move past 118 is tried, not
        // when 118 is reached.
        QVERIFY(w->mnext->isEnabled() && w->mprevious->isEnabled());
        w->mnext->trigger();
        QCOMPARE(s.main->elclick, qint16(118));
        QCOMPARE(w->lprop[2]->text(), QStringLiteral("Og"));
        // A second Next at 118 stays on Oganesson.
        w->mnext->trigger();
        QCOMPARE(s.main->elclick, qint16(118));
        QCOMPARE(w->lprop[2]->text(), QStringLiteral("Og"));
        QVERIFY(!w->mnext->isEnabled());
        w->mprevious->trigger();
        QCOMPARE(s.main->elclick, qint16(117));
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("117"));
        QVERIFY(w->mnext->isEnabled());

        w = s.open(2);
        w->mprevious->trigger();
        QCOMPARE(w->lprop[0]->text(), QStringLiteral("1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elemental Properties for Hydrogen"));
        // Previous at element 1 stays on 1 and disables Previous.
        w->mprevious->trigger();
        QCOMPARE(s.main->elclick, qint16(1));
        QVERIFY(!w->mprevious->isEnabled());
        // A reload keeps the flags; a new window has both enabled again.
        w->mnext->trigger();
        QCOMPARE(s.main->elclick, qint16(2));
        // Moving forward from element 1 enables Previous again.
        QVERIFY(w->mprevious->isEnabled());
        w->mprevious->trigger();
        w->mprevious->trigger();
        QVERIFY(!w->mprevious->isEnabled());
        // A newly opened window starts with both items enabled, even when it shows element 1.
        w = s.open(1);
        QVERIFY(w->mnext->isEnabled() && w->mprevious->isEnabled());
    }

    void pageIsRememberedAcrossElementsWindowsAndRuns()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        QVERIFY(w->Option1[0]->isChecked());
        QCOMPARE(visiblePage(w), 0);
        QTest::mouseClick(w->Option1[2], Qt::LeftButton);
        QCOMPARE(visiblePage(w), 2);
        // The chosen page is saved to the preferences as its index.
        QCOMPARE(prefs::get(prefs::PageOption), QStringLiteral("2"));
        w->mnext->trigger();
        QCOMPARE(visiblePage(w), 2);
        w = s.open(8);
        QVERIFY(w->Option1[2]->isChecked());
        QCOMPARE(visiblePage(w), 2);
        QTest::mouseClick(w->Option1[1], Qt::LeftButton);
        // Destroying the main window ends the run, so the page must come back from the preferences
        // and not from a live object.
        s.main.reset(); // the end of the run
        test::settle();

        frmmain again;
        // A new main window loads the preferences again, as a new run of the program does.
        QVERIFY(again.Form_Load());
        again.showElement(50);
        w = test::openWindow();
        QVERIFY(w->Option1[1]->isChecked());
        QCOMPARE(visiblePage(w), 1);
    }

    // Only the indexes 0, 1 and 2 name pages; an out-of-range number or text falls back to page 0.
    void pageValueEditedFromOutsideFallsBackToTheFirst_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("3") << QStringLiteral("3");
        QTest::newRow("-1") << QStringLiteral("-1");
        QTest::newRow("text") << QStringLiteral("Other");
    }

    void pageValueEditedFromOutsideFallsBackToTheFirst()
    {
        QFETCH(QString, stored);
        Session s;
        QVERIFY(s.started);
        // Saved before the window opens, so the window reads the edited value.
        prefs::save(prefs::PageOption, stored);
        frmprop *w = s.open(26);
        QVERIFY(w->Option1[0]->isChecked());
        QCOMPARE(visiblePage(w), 0);
    }

    void exportTwiceLeavesOneEntryPerKey()
    {
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(26);
        w->mwritetofile->trigger();
        w->mwritetofile->trigger();
        const QString path = s.folder.file(QStringLiteral("Iron.txt"));
        // Each export shows one message, so two exports log two messages; the second must be the
        // information message.
        QCOMPARE(s.log.messages.size(), 2);
        QCOMPARE(s.log.messages[1].icon, MessageIcon::Information);
        QCOMPARE(s.log.messages[1].text, QStringLiteral("Information regarding Iron is written to ") + path);
        // The file begins with an empty section header, followed by one line for each of the 13
        // fields, in field order 1 to 13.
        QByteArray expected = "[]\r\n";
        const char *const keys[] = {"Name", "Symbol", "Atomic Weight", "Boiling Point", "Ionisation Potential",
                                    "Electronegativity", "Atomic Radius", "Electronic Configuration",
                                    "Melting Point", "Density", "Discoverer", "Year of Discovery",
                                    "2nd Ionisation Potential"};
        for (int k = 1; k <= 13; ++k)
            expected += QByteArray(keys[k - 1]) + '=' + w->lprop[size_t(k)]->text().toUtf8() + "\r\n";
        // The whole file is compared after the second export, so it must hold each key once and
        // not a copy from each run.
        QCOMPARE(s.folder.read(QStringLiteral("Iron.txt")), expected);
        QVERIFY(expected.contains("Discoverer=Known since antiquity\r\n"));
        QVERIFY(!expected.contains("-------")); // iron has every value
    }

    void exportOfAnElementWithoutData()
    {
        Session s;
        QVERIFY(s.started);
        // Only the element data is removed, so the name is seven hyphens and the file is named
        // after it.
        QVERIFY(QFile::remove(s.folder.file(QStringLiteral("zarth.per"))));
        s.open(26)->mwritetofile->trigger();
        const QByteArray text = s.folder.read(QStringLiteral("-------.txt"));
        // All 13 fields are written as hyphens.
        QCOMPARE(text.count("=-------\r\n"), 13);
        QVERIFY(text.startsWith("[]\r\nName=-------\r\n"));
        QCOMPARE(s.log.messages.size(), 1);
        // The message ends with the file's path, which is named after the hyphenated name.
        QVERIFY(s.log.messages[0].text.endsWith(QStringLiteral("/-------.txt")));
    }

    void exportFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QStringLiteral("Iron") << QStringLiteral("Iron.txt");
        QTest::newRow("no data") << QStringLiteral("-------") << QStringLiteral("-------.txt");
        QTest::newRow("non-Latin") << QStringLiteral("Železo") << QStringLiteral("Železo.txt");
        // Slashes become underscores, and a name that then starts with a dot gets an extra
        // underscore in front: "../../etc/passwd" becomes "_.._.._etc_passwd".
        QTest::newRow("climbs out") << QStringLiteral("../../etc/passwd") << QStringLiteral("_.._.._etc_passwd.txt");
        QTest::newRow("absolute") << QStringLiteral("/tmp/x") << QStringLiteral("_tmp_x.txt");
        // Backslashes are replaced too.
        QTest::newRow("backslash") << QStringLiteral("..\\x") << QStringLiteral("_.._x.txt");
        // For "..", the leading underscore and the added ".txt" give "_...txt".
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("_...txt");
        QTest::newRow("hidden") << QStringLiteral(".Iron") << QStringLiteral("_.Iron.txt");
        // An empty name becomes a single underscore.
        QTest::newRow("empty") << QString() << QStringLiteral("_.txt");
        // Tab, 0x01 and 0x7F each become an underscore.
        QTest::newRow("control characters") << QStringLiteral("a\tb\x01" "c\x7f") << QStringLiteral("a_b_c_.txt");
    }

    void exportFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(textexport::fileName(name), file);
    }

    // A name from the data that would climb out of the program folder writes inside it.
    void exportStaysInTheProgramFolder()
    {
        Session s;
        QVERIFY(s.started);
        // The folder "sub" exists, so writing to the unchanged path would have succeeded; the
        // second check below would then catch it.
        QVERIFY(QDir(s.folder.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(profile::write(s.folder.file(QStringLiteral("zarth.per")), QStringLiteral("26"), QStringLiteral("1"),
                               QStringLiteral("../sub/Iron")));
        s.open(26)->mwritetofile->trigger();
        QVERIFY(QFile::exists(s.folder.file(QStringLiteral("_.._sub_Iron.txt"))));
        QVERIFY(!QFile::exists(s.folder.file(QStringLiteral("sub/Iron.txt"))));
        // The message shows the name as the data gives it, but the path that was actually written.
        QCOMPARE(s.log.messages[0].text, QStringLiteral("Information regarding ../sub/Iron is written to ")
                                             + s.folder.file(QStringLiteral("_.._sub_Iron.txt")));
    }

    // A failed write says so, and why, instead of confirming.
    void exportThatCannotBeWrittenSaysSo()
    {
        Session s;
        QVERIFY(s.started);
        // A folder named Iron.txt makes it impossible to write the file where the export would put
        // it.
        QVERIFY(QDir(s.folder.path()).mkpath(QStringLiteral("Iron.txt")));
        s.open(26)->mwritetofile->trigger();
        QCOMPARE(s.log.messages.size(), 1);
        QCOMPARE(s.log.messages[0].icon, MessageIcon::Warning);
        // The reason comes from the system's error text, here the one for writing to a directory.
        QCOMPARE(s.log.messages[0].text, QStringLiteral("Information regarding Iron could not be written to ")
                                             + s.folder.file(QStringLiteral("Iron.txt")) + QStringLiteral(" (Is a directory)."));
    }
};

QTEST_MAIN(TestFrmProp)
#include "tst_frmprop.moc"
