#include "elements.h"
#include "profile.h"
#include "testfolder.h"
#include "textcodec.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace velmora;

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestElementData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridPositions_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("H") << 1 << QPoint(480, 1200);
        QTest::newRow("He") << 2 << QPoint(10680, 1200);
        QTest::newRow("B") << 5 << QPoint(7680, 1680);
        QTest::newRow("Na") << 11 << QPoint(480, 2160);
        QTest::newRow("Fe") << 26 << QPoint(4680, 2640);
        QTest::newRow("Hf") << 72 << QPoint(2280, 3600);
        QTest::newRow("Rn") << 86 << QPoint(10680, 3600);
        QTest::newRow("Rf") << 104 << QPoint(2280, 4080);
        QTest::newRow("Cn") << 112 << QPoint(7080, 4080);
        QTest::newRow("Nh under Tl") << 113 << QPoint(7680, 4080);
        QTest::newRow("Lv under Po") << 116 << QPoint(9480, 4080);
        QTest::newRow("Og under Rn") << 118 << QPoint(10680, 4080);
        QTest::newRow("none for 0") << 0 << QPoint();
        QTest::newRow("none for 119") << 119 << QPoint();
        QTest::newRow("La") << 57 << QPoint(2280, 5040);
        QTest::newRow("Lu") << 71 << QPoint(10680, 5040);
        QTest::newRow("Ac") << 89 << QPoint(2280, 5520);
        QTest::newRow("Lr") << 103 << QPoint(10680, 5520);
    }

    void gridPositions()
    {
        QFETCH(int, element);
        QFETCH(QPoint, position);
        QCOMPARE(elements::buttonPosition(element), position);
    }

    // One button per cell, and every period from group 1 to group 18: periods 6 and 7 with their
    // placeholders in group 3, and the two inner-transition rows of fifteen below.
    void gridHasOneElementPerCell()
    {
        QSet<QPair<int, int>> cells;
        // The placeholders hold the group-3 cells of periods 6 and 7.
        cells.insert({1680, 3600});
        cells.insert({1680, 4080});
        for (int n = 1; n <= elements::Count; ++n) {
            const QPoint p = elements::buttonPosition(n);
            QVERIFY2(!cells.contains({p.x(), p.y()}), qPrintable(QString::number(n)));
            cells.insert({p.x(), p.y()});
            QCOMPARE((p.x() - 480) % 600, 0);
        }
        QCOMPARE(cells.size(), 2 + 8 * 2 + 18 * 4 + 15 * 2); // periods 1, 2-3, 4-7, the two rows below
        for (int top = 1200; top <= 4080; top += 480)
            QVERIFY2(cells.contains({480, top}) && cells.contains({10680, top}), qPrintable(QString::number(top)));
    }

    void symbolsCaptionsAndCategories()
    {
        QCOMPARE(elements::symbol(1), QStringLiteral("H"));
        QCOMPARE(elements::symbol(26), QStringLiteral("Fe"));
        QCOMPARE(elements::symbol(104), QStringLiteral("Rf"));
        QCOMPARE(elements::symbol(112), QStringLiteral("Cn"));
        QCOMPARE(elements::symbol(118), QStringLiteral("Og"));
        QCOMPARE(elements::symbol(0), QString());
        QCOMPARE(elements::symbol(119), QString());
        QSet<QString> symbols;
        for (int n = 1; n <= elements::Count; ++n)
            symbols.insert(elements::symbol(n).toLower());
        QCOMPARE(symbols.size(), elements::Count);
        for (int n = 1; n <= elements::Count; ++n) {
            const QStringList words = elements::caption(n).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(words, (QStringList{QString::number(n), elements::symbol(n)}));
        }
        int counts[5] = {};
        for (int n = 1; n <= elements::Count; ++n)
            ++counts[int(elements::category(n))];
        QCOMPARE(counts[1], 91);
        QCOMPARE(counts[2], 13);
        QCOMPARE(counts[3], 7);
        QCOMPARE(counts[4], 7);
        QCOMPARE(elements::category(85), elements::Category::NonMetal);
        QCOMPARE(elements::category(84), elements::Category::Metalloid);
        // Period 7's p-block: metals left of the metalloid staircase, then by their group.
        for (int n = 113; n <= 116; ++n)
            QCOMPARE(elements::category(n), elements::Category::Metal);
        QCOMPARE(elements::category(117), elements::Category::NonMetal);
        QCOMPARE(elements::category(118), elements::Category::RareGas);
    }

    // The shipped data, read as the program reads it: every element has its name and symbol
    // (and the symbol our chart prints), a weight, and the display names are all there.
    void shippedDataIsComplete()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!elements::read(QStringLiteral("Info"), k, QString(), 255).isEmpty());
        int filled = 0;
        for (int n = 1; n <= elements::Count; ++n) {
            QVERIFY(!elements::read(n, elements::Name, QString(), 255).isEmpty());
            QCOMPARE(elements::read(n, elements::Symbol, QString(), 255), elements::symbol(n));
            QVERIFY(!elements::read(n, elements::AtomicWeight, QString(), 255).isEmpty());
            for (int k = 1; k <= elements::FieldCount; ++k) {
                const QString v = elements::read(n, k, QStringLiteral("-------"), 100);
                QVERIFY(v.size() <= 99);
                filled += v != QStringLiteral("-------");
            }
        }
        QCOMPARE(elements::read(26, elements::Name, QString(), 255), QStringLiteral("Iron"));
        QCOMPARE(elements::read(104, elements::Name, QString(), 255), QStringLiteral("Rutherfordium"));
        QCOMPARE(elements::read(118, elements::Name, QString(), 255), QStringLiteral("Oganesson"));
        QCOMPARE(elements::read(113, elements::Year, QString(), 255), QStringLiteral("2004"));
        QCOMPARE(elements::read(118, elements::Configuration, QString(), 255),
                 QStringLiteral("[Rn] 5f14 6d10 7s2 7p6 (predicted)"));
        QCOMPARE(elements::read(14, elements::Discoverer, QString(), 255), QStringLiteral("Jöns Jacob Berzelius"));
        QVERIFY2(filled > 1350, qPrintable(QString::number(filled)));
        // A value no source knows is absent, never invented: the new elements have a mass number,
        // a predicted configuration, discoverers and a year, and nothing measured.
        QCOMPARE(elements::read(110, elements::Density, QStringLiteral("-------"), 100), QStringLiteral("-------"));
        for (int n = 113; n <= 118; ++n) {
            for (int k : {elements::BoilingPoint, elements::Ionisation, elements::Electronegativity, elements::AtomicRadius,
                          elements::MeltingPoint, elements::Density, elements::Ionisation2})
                QCOMPARE(elements::read(n, k, QStringLiteral("-------"), 100), QStringLiteral("-------"));
        }
    }

    // The five renamed elements: their former names come with the data, their former symbols
    // with the program, and no other element has either.
    void formerNamesAndSymbols()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        const QStringList expected = {QStringLiteral("104 Kurchatovium Ku"), QStringLiteral("105 Hahnium Ha"),
                                      QStringLiteral("110 Ununnilium Uun"), QStringLiteral("111 Unununium Uuu"),
                                      QStringLiteral("112 Ununbium Uub")};
        QStringList found;
        for (int n = 0; n <= elements::Count + 1; ++n) {
            const QString name = elements::formerName(n);
            const QString symbol = elements::formerSymbol(n);
            QCOMPARE(name.isEmpty(), symbol.isEmpty());
            if (!name.isEmpty())
                found << QStringLiteral("%1 %2 %3").arg(n).arg(name, symbol);
        }
        QCOMPARE(found, expected);
    }

    void formerlyCalled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("element");
        QTest::newRow("name") << "Kurchatovium" << int(elements::Name) << 104;
        QTest::newRow("name in upper case") << "HAHNIUM" << int(elements::Name) << 105;
        QTest::newRow("name in lower case") << "ununbium" << int(elements::Name) << 112;
        QTest::newRow("symbol") << "Uun" << int(elements::Symbol) << 110;
        QTest::newRow("symbol in lower case") << "uuu" << int(elements::Symbol) << 111;
        QTest::newRow("two-letter symbol") << "KU" << int(elements::Symbol) << 104;
        QTest::newRow("a symbol is no name") << "Ku" << int(elements::Name) << 0;
        QTest::newRow("a name is no symbol") << "Ununbium" << int(elements::Symbol) << 0;
        QTest::newRow("a current name is not a former one") << "Copernicium" << int(elements::Name) << 0;
        QTest::newRow("a current symbol is not a former one") << "Cn" << int(elements::Symbol) << 0;
        QTest::newRow("with a blank") << "Uub " << int(elements::Symbol) << 0;
        QTest::newRow("part of a name") << "Ununb" << int(elements::Name) << 0;
        QTest::newRow("a placeholder never shown") << "Uut" << int(elements::Symbol) << 0;
        QTest::newRow("empty") << "" << int(elements::Name) << 0;
        QTest::newRow("another field") << "Uub" << int(elements::Configuration) << 0;
    }

    void formerlyCalled()
    {
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(int, element);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QCOMPARE(elements::formerlyCalled(text, elements::Field(field)), element);
    }

    // The scrambled files decode to exactly the plain sources, in Latin-1 with CR LF.
    void scrambledFilesMatchTheirSources_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("copy");
        QTest::newRow("properties") << QStringLiteral("resources/zarth.txt") << QStringLiteral("zarth.per");
        QTest::newRow("descriptions") << QStringLiteral("resources/prop.txt") << QStringLiteral("prop.per");
    }

    void scrambledFilesMatchTheirSources()
    {
        QFETCH(QString, plain);
        QFETCH(QString, copy);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QByteArray expected;
        QVERIFY(encodeLatin1(QString::fromUtf8(readFile(test::sourceFolder() + QLatin1Char('/') + plain)), expected));
        expected.replace("\n", "\r\n");
        QCOMPARE(folder.read(copy), expected);
    }

    // Ten lines per element; empty lines only close a block, since an empty line inside one
    // would widen the gap in the window.
    void descriptionSourceShape()
    {
        const QList<QByteArray> lines = readFile(test::sourceFolder() + QStringLiteral("/resources/prop.txt")).split('\n');
        QCOMPARE(lines.size(), elements::Count * 10 + 1);
        QVERIFY(lines.last().isEmpty());
        for (int n = 1; n <= elements::Count; ++n) {
            bool ended = false;
            int paragraphs = 0;
            for (int i = 0; i < 10; ++i) {
                const QByteArray &line = lines[(n - 1) * 10 + i];
                if (line.trimmed().isEmpty()) {
                    ended = true;
                } else {
                    QVERIFY2(!ended, qPrintable(QStringLiteral("element %1 line %2").arg(n).arg(i + 1)));
                    ++paragraphs;
                }
            }
            // Well-known elements have a full text; the short-lived heaviest ones what is known.
            QVERIFY2(paragraphs >= (n <= 103 ? 6 : 3), qPrintable(QStringLiteral("element %1").arg(n)));
        }
    }
};

QTEST_GUILESS_MAIN(TestElementData)
#include "tst_elementdata.moc"
