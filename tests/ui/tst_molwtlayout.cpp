// The calculator's window holds whatever a calculation has to say: whole text, nothing overlapping,
// in English and in texts 30% longer.
#include "elements.h"
#include "frmmolwt.h"
#include "propfixture.h"
#include "translators.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTranslator>

#include <algorithm>

using namespace velmora;
using language::Language;

Q_DECLARE_METATYPE(velmora::language::Language)
using test::MessageLog;

namespace {

// The calculator's texts 30% longer, in words that wrap, as Spanish and Portuguese ones may be.
class LongerTexts final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MolWtTexts") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        QString longer;
        while (longer.size() < text.size() * 3 / 10)
            longer += QStringLiteral("longer ");
        return longer + text;
    }
};

// The ten elements with the longest names, each with a count that makes wide figures.
QString tenLongNames()
{
    QList<QPair<QString, QString>> named;
    for (int n = 1; n <= elements::Count; ++n)
        named.append({elements::read(n, elements::Name, QString(), 255), elements::read(n, elements::Symbol, QString(), 255)});
    std::sort(named.begin(), named.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    QStringList tokens;
    for (const auto &[name, symbol] : named.first(10))
        tokens.append(symbol + QStringLiteral("32767.25"));
    return tokens.join(QLatin1Char(' '));
}

// Every control shown lies inside the window, clear of every other.
void checkClear(const frmmolwt &c, const QString &context)
{
    QList<QWidget *> shown;
    for (QWidget *w : c.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible())
            shown.append(w);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString what = context + QLatin1Char(' ') + QString::fromLatin1(shown[i]->metaObject()->className());
        QVERIFY2(c.rect().contains(shown[i]->geometry()), qPrintable(what));
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()), qPrintable(what));
    }
}

} // namespace

class TestMolWtLayout : public QObject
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

    // However long the reading, its lines and the table show whole text, within the window, clear
    // of each other, with texts 30% longer too; a cut line says how much it leaves out, and its
    // whole text is its accessible description.
    void longReadingsStayWhole_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("longer");
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QStringList many;
        for (int i = 0; many.join(QLatin1Char(' ')).size() < 32767 - 6; ++i)
            many.append(QStringLiteral("q%1").arg(i));
        const QString notes = QStringLiteral("CO2 NO2 HF CF4 PO4 NI3 BI3 CO SN CU CS");
        const QString faults = QStringLiteral("NaClXx Ca(OH2 H2O) K4[Fe(CN)6] H2O* ") + QString(300, QLatin1Char('x'));
        for (bool longer : {false, true}) {
            const char *in = longer ? "longer" : "English";
            QTest::addRow("ten elements, %s", in) << tenLongNames() << longer;
            QTest::addRow("C 32,767 times, %s", in) << QStringLiteral("C").repeated(32767) << longer;
            QTest::addRow("H 16,384 times, %s", in) << (QStringLiteral("H ").repeated(16383) + QLatin1Char('H')) << longer;
            QTest::addRow("every token not recognised, %s", in) << many.join(QLatin1Char(' ')) << longer;
            QTest::addRow("case notes, %s", in) << notes << longer;
            QTest::addRow("faults, %s", in) << faults << longer;
            QTest::addRow("all at once, %s", in) << (notes + QLatin1Char(' ') + faults + QLatin1Char(' ') + tenLongNames()) << longer;
        }
    }

    void longReadingsStayWhole()
    {
        QFETCH(QString, formula);
        QFETCH(bool, longer);
        LongerTexts translator;
        if (longer)
            QCoreApplication::installTranslator(&translator);
        MessageLog log;
        frmmolwt c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.Text1->setText(formula);
        QCOMPARE(c.Text1->text(), formula);
        c.cmdcalculate->click();
        QCoreApplication::removeTranslator(&translator);

        checkClear(c, formula.left(40));
        if (QTest::currentTestFailed())
            return;
        const QRegularExpression more(QStringLiteral("\u2026 \\((\\d+) more\\)"));
        for (QLabel *line : {c.lblReadAs, c.lblCaseNotes, c.lblNotRecognised}) {
            if (!line->isVisible())
                continue;
            QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(line->text()));
            QCOMPARE(line->textFormat(), Qt::PlainText);
            QVERIFY(!line->accessibleName().isEmpty());
            QVERIFY(line->toolTip().size() < 3000);
            // What the line leaves out is counted; the description holds it, up to a length.
            const QString description = line->accessibleDescription();
            const QRegularExpressionMatch m = more.match(line->text());
            if (m.hasMatch()) {
                QVERIFY(description.size() > line->text().size() || description.contains(more));
                QVERIFY(m.captured(1).toInt() > 0);
            } else {
                QCOMPARE(description, line->text());
            }
        }
        const QTableWidget *t = c.tblComposition;
        if (t->isVisible()) {
            int columns = 0;
            for (int col = 0; col < t->columnCount(); ++col) {
                const QAbstractItemView *view = t;
                QVERIFY2(t->columnWidth(col) >= view->sizeHintForColumn(col), qPrintable(QString::number(col)));
                QVERIFY(t->columnWidth(col) >= t->horizontalHeader()->sectionSizeHint(col));
                columns += t->columnWidth(col);
            }
            // Every row and column shows, or, where the screen is too small for them, the
            // window takes most of it and the table scrolls.
            const QRect screen = c.screen()->availableGeometry();
            if (t->viewport()->width() < columns)
                QVERIFY(c.width() >= screen.width() * 9 / 10 && t->horizontalScrollBar()->isVisible());
            if (t->viewport()->height() < qMin(t->rowCount(), 10) * t->rowHeight(0))
                QVERIFY(c.height() >= screen.height() * 7 / 10 && t->verticalScrollBar()->isVisible());
        }
        QVERIFY(log.messages.isEmpty());
    }

    // Whatever the total reads, in every language, the window's controls stay clear of each
    // other and inside it.
    void layoutHoldsEveryTotal_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("en") << Language::English;
        QTest::newRow("es") << Language::Spanish;
        QTest::newRow("pt") << Language::Portuguese;
    }

    void layoutHoldsEveryTotal()
    {
        QFETCH(Language, language);
        QVERIFY(m_folder->useLanguage(language));
        translators::use(language);
        const auto english = qScopeGuard([] { translators::use(Language::English); });
        frmmolwt c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QStringList formulas = {QStringLiteral("Xx"), QStringLiteral("Uub99999 Xx Qq Zz Aa Bb Cc2 Dd Ee Ff Gg Hh Ii Jj"),
                                QStringLiteral("H0.0001"), QStringLiteral("Uub1e30")};
        for (int n = 1; n <= elements::Count; ++n)
            formulas.append(elements::read(n, elements::Symbol, QString(), 255) + QStringLiteral("77.7 Xx"));
        for (const QString &formula : std::as_const(formulas)) {
            c.Text1->setText(formula);
            c.cmdcalculate->click();
            checkClear(c, formula);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    std::unique_ptr<test::TestFolder> m_folder;
};

QTEST_MAIN(TestMolWtLayout)
#include "tst_molwtlayout.moc"
