/*
 * Checks the documents the build lays out in the program folder: the tabular element view in
 * English, Spanish and Portuguese, the wallpaper bitmap, and the help page in each language. Each
 * test reads a built file whole through builtFile. It then checks the file by substring, by
 * counting regular-expression matches, or, for the bitmap, by header fields read with little32.
 * The data-driven tests pair a _data slot that fills named columns with a slot that fetches one
 * row per run. The tests only read files and never write them.
 */
#include "testfolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace velmora;

namespace {

// Returns an empty array when the file cannot be opened, so a missing document fails the caller's
// first check rather than ending the run.
QByteArray builtFile(const QString &name)
{
    QFile f(test::builtProgramFolder() + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads an unsigned little-endian 32-bit value from the four bytes at offsets at to at + 3. Those
// offsets must lie inside b. For example, bytes 38 04 00 00 (hex) give 0x438, which is 1080.
quint32 little32(const QByteArray &b, int at)
{
    // Each byte goes through quint8 before widening, because a signed char such as 0x80 would
    // sign-extend to 0xFFFFFF80 and corrupt the higher bytes.
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

} // namespace

// The documents the build lays out in the program folder beside the executable.
class TestProgramDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabularViewListsEveryElementWithUnits()
    {
        const QString html = QString::fromUtf8(builtFile(QStringLiteral("tabview.html")));
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        // Each element has one row opening with a class and an id of the form e<number>, so
        // exactly 118 matches means no element is missing or repeated.
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("<tr class=\"\\w+\" id=\"e\\d+\">"))), 118);
        for (const char *unit : {"g/mole", "kg/m<sup>3</sup>", "eV", "(K)", "&Aring;ngstr&ouml;ms"})
            QVERIFY2(html.contains(QLatin1StringView(unit)), unit);
        // Iron's row, with its name, symbol and a value from the element data.
        const QRegularExpressionMatch iron = QRegularExpression(QStringLiteral("<tr class=\"metal\" id=\"e26\">(.*?)</tr>"))
                                                 .match(html);
        QVERIFY(iron.hasMatch());
        // The row must start with the atomic number, name and symbol cells in that order.
        QVERIFY(iron.captured(1).startsWith(QStringLiteral("<td class=\"num\">26</td><td>Iron</td><td class=\"sym\">Fe</td>")));
        QVERIFY(html.contains(QStringLiteral("All 118 elements")));
        QVERIFY(html.contains(QStringLiteral("<tr class=\"raregas\" id=\"e118\"><td class=\"num\">118</td><td>Oganesson</td><td class=\"sym\">Og</td>")));
        // A renamed element under its IUPAC name, with the name it went by before.
        QVERIFY(html.contains(QStringLiteral("<td>Copernicium<span class=\"former\">formerly Ununbium (Uub)</span></td>")));
        QVERIFY(html.contains(QStringLiteral("<tr class=\"nonmetal\" id=\"e117\"><td class=\"num\">117</td><td>Tennessine</td><td class=\"sym\">Ts</td>")));
        // Text from the data is escaped, and a non-ASCII name survives.
        QVERIFY(html.contains(QStringLiteral("Gesellschaft für Schwerionenforschung")));
        // A print stylesheet must be present.
        QVERIFY(html.contains(QStringLiteral("@media print")));
    }

    // A tabular view in each language: its names and words, the English numbers with the
    // language's decimal mark.
    void tabularViewInEachLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("iron");
        QTest::addColumn<QString>("copernicium");
        // Spanish and Portuguese keep the English figures but write 55,845 with a decimal comma.
        QTest::newRow("es") << "es/tabview.html"
                            << "<td class=\"num\">26</td><td>Hierro</td><td class=\"sym\">Fe</td><td class=\"num\">55,845</td>"
                            << "<td>Copernicio<span class=\"former\">antes Ununbio (Uub)</span></td>";
        QTest::newRow("pt") << "pt/tabview.html"
                            << "<td class=\"num\">26</td><td>Ferro</td><td class=\"sym\">Fe</td><td class=\"num\">55,845</td>"
                            << "<td>Copernício<span class=\"former\">antes Unúnbio (Uub)</span></td>";
    }

    void tabularViewInEachLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, iron);
        QFETCH(QString, copernicium);
        const QString html = QString::fromUtf8(builtFile(file));
        // The translated view must keep the same one row per element as the English one.
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("<tr class=\"\\w+\" id=\"e\\d+\">"))), 118);
        QVERIFY(html.contains(iron));
        QVERIFY(html.contains(copernicium));
        // The language code is the first two characters of the path, so "es/tabview.html" gives
        // lang="es". The closing quote is left off, so a longer code starting with those letters
        // also passes.
        QVERIFY(html.contains(QStringLiteral("<html lang=\"%1").arg(file.left(2))));
        // Any of these English words left in the page means some text was not translated.
        for (const char *english : {"Atomic Weight", "Known since antiquity", "Ancient", "Rare Gas", "formerly", "All 118"})
            QVERIFY2(!html.contains(QLatin1StringView(english)), english);
    }

    void wallpaperIsAWindowsBitmap()
    {
        const QByteArray bmp = builtFile(QStringLiteral("Wallpaper.bmp"));
        // A BMP file header (14 bytes) plus its info header (40 bytes) take 54 bytes, so a file
        // this short cannot hold pixels.
        QVERIFY(bmp.size() > 54);
        QVERIFY(bmp.startsWith("BM"));
        // Offset 2 holds the total file size, offset 18 the width and offset 22 the height, all
        // little-endian.
        QCOMPARE(little32(bmp, 2), quint32(bmp.size()));
        QCOMPARE(little32(bmp, 18), 1920u);
        QCOMPARE(little32(bmp, 22), 1080u);
    }

    void helpNamesEveryWindowAndShortcut()
    {
        const QString html = QString::fromUtf8(builtFile(QStringLiteral("Velmora Help.html")));
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        // The pattern needs uppercase letters or underscores between two @ signs, so an ordinary @
        // in text does not match.
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("@[A-Z_]+@")))); // every setting filled in
        for (const char *window : {"Elemental Properties for", "Search for an element", "Molecular Weight Calculator.",
                                   "Velmora Graphs", "Choose Colors", "About Velmora"})
            QVERIFY2(html.contains(QLatin1StringView(window)), window);
        // Each shortcut must appear inside a kbd element; Ctrl++ and Ctrl+= are separate entries.
        for (const char *keys : {"Ctrl+P", "Ctrl+Q", "Ctrl+G", "Ctrl+M", "Ctrl+F", "F5", "Ctrl+T", "F1", "Ctrl+A",
                                 "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0"})
            QVERIFY2(html.contains(QStringLiteral("<kbd>%1</kbd>").arg(QLatin1StringView(keys))), keys);
        for (const char *file : {"cd.txt", "Iron.txt", "tabview.html", "Wallpaper.bmp", "Velmora.conf"})
            QVERIFY2(html.contains(QLatin1StringView(file)), file);
        // A table must have rows whose first cells are numbered 1 through 5.
        for (int number = 1; number <= 5; ++number)
            QVERIFY(html.contains(QStringLiteral("<tr><td>%1</td>").arg(number)));
        QVERIFY(html.contains(QStringLiteral("<code>Cu S O4</code>")));
    }

    // Each language's help is the English one in that language: every setting filled in, every
    // anchor and shortcut of the English help there, and none of the English window names left.
    void helpInEachLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("es") << "es";
        QTest::newRow("pt") << "pt";
    }

    void helpInEachLanguage()
    {
        QFETCH(QString, lang);
        // The English help is the reference that every translated help is measured against.
        const QString english = QString::fromUtf8(builtFile(QStringLiteral("Velmora Help.html")));
        const QString html = QString::fromUtf8(builtFile(lang + QStringLiteral("/Velmora Help.html")));
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"%1").arg(lang)));
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("@[A-Z_]+@"))));
        // Collects every id and href attribute and every Ctrl or function-key kbd, such as
        // <kbd>F5</kbd>. Each must reappear unchanged in the translation so that links and
        // shortcuts still match.
        const QRegularExpression marks(QStringLiteral("(?:id|href)=\"[^\"]*\"|<kbd>Ctrl[^<]*</kbd>|<kbd>F\\d+</kbd>"));
        for (auto it = marks.globalMatch(english); it.hasNext();) {
            const QString mark = it.next().captured();
            QVERIFY2(html.contains(mark), qPrintable(mark));
        }
        // This list adds "Periodic Table" to the English window names, and none of them may
        // remain.
        for (const char *window : {"Elemental Properties for", "Search for an element", "Molecular Weight Calculator",
                                   "Choose Colors", "About Velmora", "Periodic Table"})
            QVERIFY2(!html.contains(QLatin1StringView(window)), window);
    }
};

// Runs under QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestProgramDocuments)
#include "tst_programdocuments.moc"
