#include "dataexport.h"
#include "diskfaults.h"
#include "elements.h"
#include "profile.h"
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>

// The element data as a CSV table: its header, its rows, its cells and its file.

using namespace velmora;
using temperature::Unit;

namespace {

// Reads CSV text as a spreadsheet does (RFC 4180): rows of cells, quotes taken off and doubled
// quotes made one, line breaks inside quotes kept.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

QList<QStringList> tableRows(Unit unit)
{
    const QByteArray bytes = dataexport::table(unit);
    return parseCsv(QString::fromUtf8(bytes.mid(3)));
}

} // namespace

class TestDataExport : public QObject
{
    Q_OBJECT

    test::TestFolder folder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.decode());
        // Writes take their turns under the data folder's lock file, as in the program, so that the
        // folder written into holds only what is written.
        profile::setLockFile(folder.file(QStringLiteral(".profile.lock")));
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void header_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("kelvin") << int(Unit::Kelvin) << "K";
        QTest::newRow("Celsius") << int(Unit::Celsius) << "\u00B0C";
        QTest::newRow("Fahrenheit") << int(Unit::Fahrenheit) << "\u00B0F";
    }
    void header()
    {
        QFETCH(int, unit);
        QFETCH(QString, temperature);
        const QString t = QStringLiteral(" (%1)").arg(temperature);
        const QStringList expected = {
            "Atomic Number", "Name", "Symbol", "Atomic Weight (g/mole)", "Boiling Point" + t,
            "Ionisation Potential (eV)", "Electronegativity", "Atomic Radius (Angstroms)", "Electronic Configuration",
            "Melting Point" + t, "Density (kg/m3)", "Discoverer", "Year of Discovery", "2nd Ionisation Potential (eV)"};
        QCOMPARE(dataexport::header(Unit(unit)), expected);
        QCOMPARE(tableRows(Unit(unit)).value(0), expected);
    }

    // UTF-8 with its byte order mark, CR LF line ends, and one row per element after the header,
    // each with a cell per column.
    void oneRowPerElement()
    {
        const QByteArray bytes = dataexport::table(Unit::Kelvin);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "Atomic Number,Name,"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), qsizetype(elements::Count + 1));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        const QList<QStringList> rows = tableRows(Unit::Kelvin);
        QCOMPARE(rows.size(), elements::Count + 1);
        for (int n = 1; n <= elements::Count; ++n) {
            QCOMPARE(rows[n].size(), 14);
            QCOMPARE(rows[n][0], QString::number(n));
            QCOMPARE(rows[n][2], elements::symbol(n));
        }
    }

    // Temperatures in the unit with "." in any language, below zero a number and never made
    // text; every other value as stored; an unknown value empty.
    void rows_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("row");
        const int K = int(Unit::Kelvin), C = int(Unit::Celsius), F = int(Unit::Fahrenheit);
        const QString fe = QStringLiteral("26,Iron,Fe,55.845,%1,7.9025,1.83,1.4,[Ar] 3d6 4s2,%2,7870,Known since "
                                          "antiquity,Ancient,16.1992");
        QTest::newRow("Fe, K") << K << "C" << 26 << fe.arg("3134.15", "1811.15");
        QTest::newRow("Fe, C") << C << "C" << 26 << fe.arg("2861", "1538");
        QTest::newRow("Fe, F") << F << "C" << 26 << fe.arg("5181.8", "2800.4");
        QTest::newRow("Fe, F, Spanish") << F << "es_ES" << 26 << fe.arg("5181.8", "2800.4");
        const QString h = QStringLiteral("1,Hydrogen,H,1.008,%1,13.5984,2.2,0.25,1s1,%2,0.082,Henry Cavendish,1766,");
        QTest::newRow("H, K: no second ionisation") << K << "C" << 1 << h.arg("20.27", "13.99");
        QTest::newRow("H, C: below zero") << C << "C" << 1 << h.arg("-252.88", "-259.16");
        QTest::newRow("H, F, Portuguese") << F << "pt_BR" << 1 << h.arg("-423.18", "-434.49");
        QTest::newRow("Og: unknowns empty, a discoverer with commas quoted")
            << C << "C" << 118
            << "118,Oganesson,Og,294,,,,,[Rn] 5f14 6d10 7s2 7p6 (predicted),,,\"JINR, Dubna (Yuri Oganessian et "
               "al.), with Lawrence Livermore National Laboratory\",2002,";
    }
    void rows()
    {
        QFETCH(int, unit);
        QFETCH(QString, locale);
        QFETCH(int, element);
        QFETCH(QString, row);
        QLocale::setDefault(QLocale(locale));
        const QByteArray bytes = dataexport::table(Unit(unit));
        const qsizetype start = bytes.indexOf("\r\n" + QByteArray::number(element) + ',') + 2;
        QVERIFY(start > 2);
        QCOMPARE(QString::fromUtf8(bytes.mid(start, bytes.indexOf("\r\n", start) - start)), row);
    }

    // What is written for a text, and what a spreadsheet reads back from it: the text itself, or
    // the text made text with an apostrophe where it would be a formula.
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("madeText");
        QTest::newRow("plain") << "Iron" << "Iron" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("non-Latin") << "Jöns Jacob Berzelius" << "Jöns Jacob Berzelius" << false;
        QTest::newRow("comma") << "Pierre Curie, Marie Curie" << "\"Pierre Curie, Marie Curie\"" << false;
        QTest::newRow("quotes") << "the \"new\" metal" << "\"the \"\"new\"\" metal\"" << false;
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"" << false;
        QTest::newRow("carriage return inside") << "a\rb" << "\"a\rb\"" << false;
        QTest::newRow("blank at the start") << " x" << "\" x\"" << false;
        QTest::newRow("blank at the end") << "x " << "\"x \"" << false;
        QTest::newRow("negative number") << "-252.88" << "-252.88" << false;
        QTest::newRow("signed number") << "+5" << "+5" << false;
        QTest::newRow("exponent") << "-1E-05" << "-1E-05" << false;
        QTest::newRow("formula sign inside") << "a=b" << "a=b" << false;
        QTest::newRow("formula") << "=1+1" << "'=1+1" << true;
        QTest::newRow("formula with commas and quotes")
            << "=HYPERLINK(\"x\",\"y\")" << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"" << true;
        QTest::newRow("plus") << "+cmd|' /C calc'!A0" << "'+cmd|' /C calc'!A0" << true;
        QTest::newRow("minus, not a number") << "-2+3" << "'-2+3" << true;
        QTest::newRow("at") << "@SUM(A1:A2)" << "'@SUM(A1:A2)" << true;
        QTest::newRow("tab first") << "\t=1" << "'\t=1" << true;
        QTest::newRow("carriage return first") << "\r=1" << "\"'\r=1\"" << true;
        QTest::newRow("blanks before a formula") << "  =1" << "'  =1" << true;
        QTest::newRow("hyphens of an unknown") << "-------" << "'-------" << true;
    }
    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QFETCH(bool, madeText);
        QCOMPARE(dataexport::cell(text), written);
        const QList<QStringList> read = parseCsv(written + QStringLiteral(",next\r\n"));
        QCOMPARE(read, (QList<QStringList>{{madeText ? u'\'' + text : text, QStringLiteral("next")}}));
    }

    // Values edited into the data from outside keep the table whole: a stored formula is made
    // text, a quote and a comma are quoted, a temperature that is no number is written as it is.
    void editedValuesStayInTheirCells()
    {
        const QString zarth = folder.file(QStringLiteral("zarth.per"));
        const QByteArray before = folder.read(QStringLiteral("zarth.per"));
        QVERIFY(profile::write(zarth, QStringLiteral("26"), QStringLiteral("11"), QStringLiteral("=cmd|' /C calc'!A0")));
        QVERIFY(profile::write(zarth, QStringLiteral("26"), QStringLiteral("9"), QStringLiteral("about 1811")));
        QVERIFY(profile::write(zarth, QStringLiteral("26"), QStringLiteral("1"), QStringLiteral("Iron, \"Fe\"")));
        QVERIFY(profile::write(zarth, QStringLiteral("26"), QStringLiteral("4"), QStringLiteral("3.13415E3")));
        const QList<QStringList> rows = tableRows(Unit::Celsius);
        folder.write(QStringLiteral("zarth.per"), before);
        QCOMPARE(rows.size(), elements::Count + 1);
        const QStringList fe = rows[26];
        QCOMPARE(fe.size(), 14);
        QCOMPARE(fe[1], QStringLiteral("Iron, \"Fe\""));
        QCOMPARE(fe[4], QStringLiteral("2861"));
        QCOMPARE(fe[9], QStringLiteral("about 1811"));
        QCOMPARE(fe[11], QStringLiteral("'=cmd|' /C calc'!A0"));
    }

    // The file is written whole or not at all: a folder in the way or a full disk leaves no part
    // of the table, and an older file as it was.
    void save_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");
        QTest::newRow("written") << "" << 0;
        QTest::newRow("a folder of that name") << "folder" << EISDIR;
        QTest::newRow("no such folder") << "missing folder" << ENOENT;
        QTest::newRow("disk full half-way, over an old file") << "disk full" << ENOSPC;
    }
    void save()
    {
        QFETCH(QString, fault);
        QFETCH(int, error);
        const QString out = folder.file(QStringLiteral("out"));
        QVERIFY(QDir(out).removeRecursively());
        QVERIFY(QDir().mkpath(out));
        QString path = out + QStringLiteral("/Elements.csv");
        std::optional<test::InjectedFault> injected;
        if (fault == QLatin1StringView("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (fault == QLatin1StringView("missing folder"))
            path = out + QStringLiteral("/none/Elements.csv");
        else if (fault == QLatin1StringView("disk full")) {
            folder.write(path, "an older table");
            injected.emplace(atomicfile::Step::Flush, ENOSPC);
        }
        QCOMPARE(dataexport::save(path, Unit::Fahrenheit), error);
        injected.reset();
        const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
        if (error == 0) {
            QCOMPARE(left, QStringList{QStringLiteral("Elements.csv")});
            QCOMPARE(folder.read(path), dataexport::table(Unit::Fahrenheit));
        } else if (fault == QLatin1StringView("disk full")) {
            QCOMPARE(left, QStringList{QStringLiteral("Elements.csv")});
            QCOMPARE(folder.read(path), QByteArray("an older table"));
        } else {
            QCOMPARE(left, QStringList());
        }
    }
};

QTEST_GUILESS_MAIN(TestDataExport)
#include "tst_dataexport.moc"
