// Every text of the properties window shows whole: for every element and every page, in the
// program's font and in the desktop's sans-serif that stands in when that font is missing. The
// suite runs this program at the screen's pixel ratio 1 and again at 2.

#include "elements.h"
#include "languagemenu.h"
#include "programstyle.h"
#include "propfixture.h"
#include "translators.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>

using namespace velmora;
using language::Language;
using test::Session;

Q_DECLARE_METATYPE(velmora::language::Language)

namespace {

// The application's font for one test: the program's, in another family when one is given.
class ApplicationFont
{
public:
    explicit ApplicationFont(const QString &family)
        : m_saved(QApplication::font())
    {
        QFont font = programFont();
        if (!family.isEmpty())
            font.setFamily(family);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(m_saved); }
    Q_DISABLE_COPY_MOVE(ApplicationFont)

private:
    QFont m_saved;
};

QString describe(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return QStringLiteral("\"%1\"").arg(label->text());
    if (const auto *option = qobject_cast<const QRadioButton *>(w))
        return QStringLiteral("option \"%1\"").arg(option->text());
    return QString::fromLatin1(w->metaObject()->className());
}

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a label's text does not show whole in its rectangle: wider than one line, or more lines
// than it is high, or a word wider than a wrapped line.
QString cut(const QLabel *label)
{
    const QFontMetrics metrics(label->font(), label);
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) {
        if (metrics.horizontalAdvance(label->text()) > room.width() || metrics.height() > room.height())
            return QStringLiteral("%1 cut in %2").arg(describe(label), rectText(label->geometry()));
        return {};
    }
    if (label->heightForWidth(label->width()) > label->height())
        return QStringLiteral("%1 needs %2 pixels, has %3").arg(describe(label)).arg(label->heightForWidth(label->width())).arg(label->height());
    for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width())
            return QStringLiteral("%1: \"%2\" wider than %3").arg(describe(label), word).arg(room.width());
    }
    return {};
}

// The rectangle an option button draws its caption in, with its focus frame.
QRect optionCaption(const QRadioButton *option)
{
    QStyleOptionButton o;
    o.initFrom(option);
    o.text = option->text();
    o.rect = QRect(QPoint(), QSize(QWIDGETSIZE_MAX / 2, option->height()));
    return option->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &o, option).translated(option->pos());
}

// The problems of one element's window: overlapping rectangles, text cut, controls past their
// page or onto its border.
QStringList problems(const frmprop *w)
{
    QStringList found;
    const auto overlaps = [&](const QList<QPair<QRect, const QWidget *>> &boxes, const QRect &room) {
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            if (!room.contains(boxes[i].first))
                found << QStringLiteral("%1 %2 leaves %3").arg(describe(boxes[i].second), rectText(boxes[i].first), rectText(room));
            for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].first.intersects(boxes[j].first))
                    found << QStringLiteral("%1 %2 overlaps %3 %4")
                                 .arg(describe(boxes[i].second), rectText(boxes[i].first), describe(boxes[j].second),
                                      rectText(boxes[j].first));
            }
        }
    };

    // The header and the page choice, in the window.
    QList<QPair<QRect, const QWidget *>> header;
    for (size_t i = 0; i < 3; ++i) {
        header.append({w->lprop[i]->geometry(), w->lprop[i]});
        if (const QString c = cut(w->lprop[i]); !c.isEmpty())
            found << c;
        header.append({optionCaption(w->Option1[i]), w->Option1[i]});
        if (!w->Option1[i]->geometry().contains(optionCaption(w->Option1[i])))
            found << describe(w->Option1[i]) + QStringLiteral(" draws past its button");
    }
    overlaps(header, w->rect());

    // Each page: its direct children side by side, every label in it whole.
    for (const QGroupBox *page : w->f) {
        QList<QPair<QRect, const QWidget *>> boxes;
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(page))
                boxes.append({child->geometry(), child});
        }
        overlaps(boxes, page->contentsRect());
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(page))
                continue;
            if (const QString c = cut(label); !c.isEmpty())
                found << c;
        }
    }

    // The discoverers show whole in their box, or the box scrolls them.
    const QLabel *names = w->lprop[elements::Discoverer];
    const auto *box = qobject_cast<const QScrollArea *>(names->parentWidget()->parentWidget());
    if (!box)
        found << QStringLiteral("the discoverers are not in a box of their own");
    else if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && names->height() > box->height())
        found << QStringLiteral("the discoverers need %1 pixels and the box neither has them nor scrolls").arg(names->height());
    return found;
}

} // namespace

class TestPropLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(new ProgramStyle); }
    void cleanup() { translators::use(Language::English); }

    // Steps through the elements with Next, so that every element's places are made from those
    // of the one before, as the slideshow makes them.
    // In every language: Spanish and Portuguese run longer than English.
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("family");
        for (Language language : {Language::English, Language::Spanish, Language::Portuguese}) {
            const QString code = language::code(language);
            QTest::newRow(qPrintable(code + QStringLiteral(" program font"))) << language << QStringLiteral("Liberation Sans");
            QTest::newRow(qPrintable(code + QStringLiteral(" fallback sans-serif"))) << language << QStringLiteral("DejaVu Sans");
        }
    }

    void everyTextShowsWhole()
    {
        QFETCH(Language, language);
        QFETCH(QString, family);
        const ApplicationFont font(family);
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        Session s;
        QVERIFY(s.started);
        QVERIFY(!changeLanguage(language));
        frmprop *w = s.open(1);
        QVERIFY(w);
        const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(w->devicePixelRatioF(), ratio);
        QStringList all;
        for (int n = 1; n <= elements::Count; ++n) {
            QCOMPARE(w->lprop[0]->text(), QString::number(n));
            for (const QString &problem : problems(w))
                all << QStringLiteral("%1 %2: %3").arg(n).arg(w->lprop[elements::Name]->text(), problem);
            w->mnext->trigger();
        }
        QVERIFY2(all.isEmpty(), qPrintable(all.mid(0, 25).join(QLatin1Char('\n'))));
    }

    // In the program's font the window keeps its designed size; the captions of the longest
    // values move as little as they must, and go back where the next element's fit.
    void theDesignStandsWhereTheTextFits()
    {
        const ApplicationFont font(QString{});
        Session s;
        QVERIFY(s.started);
        frmprop *w = s.open(55);
        QCOMPARE(w->size(), QSize(314, 343));
        QLabel *const weight = w->lprop[elements::AtomicWeight];
        QCOMPARE(weight->text(), QStringLiteral("132.90545196"));
        QCOMPARE(weight->pos(), QPoint(99, 24));
        QVERIFY(w->unitLabel(elements::AtomicWeight)->x() > weight->geometry().right());
        w->mnext->trigger(); // barium, 137.327
        QCOMPARE(w->unitLabel(elements::AtomicWeight)->pos(), QPoint(157, 24));
        QCOMPARE(w->lprop[elements::Symbol]->pos(), QPoint(228, 8));
    }

    // Values edited into the data beyond anything the element data holds: one that has blanks
    // wraps in the room left of its unit, one without is cut and shows whole as its hint. The
    // labels keep the whole text either way, for the export.
    void valuesTooLongForTheirRow_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("whole");
        QTest::newRow("with blanks") << QStringLiteral("about 132.905 and a little more, as measured in 2021") << true;
        QTest::newRow("without") << QString(60, QLatin1Char('9')) << false;
    }

    void valuesTooLongForTheirRow()
    {
        QFETCH(QString, value);
        QFETCH(bool, whole);
        const ApplicationFont font(QString{});
        Session s;
        QVERIFY(s.started);
        QVERIFY(profile::write(s.folder.file(QStringLiteral("zarth.per")), QStringLiteral("55"), QStringLiteral("3"), value));
        frmprop *w = s.open(55);
        QLabel *const weight = w->lprop[elements::AtomicWeight];
        QLabel *const unit = w->unitLabel(elements::AtomicWeight);
        QCOMPARE(weight->text(), value);
        QCOMPARE(weight->toolTip().isEmpty(), whole);
        QCOMPARE(cut(weight).isEmpty(), whole);
        QVERIFY(unit->x() > weight->geometry().right());
        QVERIFY(unit->geometry().right() < w->f[0]->contentsRect().right());
        // The rows below make room.
        QVERIFY(w->lab[elements::AtomicRadius]->y() > weight->geometry().bottom());
    }
};

QTEST_MAIN(TestPropLayout)
#include "tst_proplayout.moc"
