#include "chartcolouring.h"
#include "chartmodes.h"
#include "colourbutton.h"
#include "elementchart.h"
#include "elements.h"
#include "elementtext.h"
#include "frmabout.h"
#include "frmcolor.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "languagemenu.h"
#include "notes.h"
#include "numbers.h"
#include "preferences.h"
#include "programstyle.h"
#include "propfixture.h"
#include "translators.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QXmlStreamReader>

using namespace velmora;
using language::Language;

Q_DECLARE_METATYPE(velmora::language::Language)
Q_DECLARE_METATYPE(velmora::prefs::Colouring)

namespace {

QString catalogueSource(Language language)
{
    return test::sourceFolder() + QStringLiteral("/translations/velmora_%1.ts").arg(language::code(language));
}

struct Entry {
    QString source;
    QString translation; // the first form of a plural
    QString type;        // "unfinished", "obsolete", "vanished" or empty
};

QList<Entry> entries(Language language)
{
    QList<Entry> found;
    QFile file(catalogueSource(language));
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            found.append({xml.readElementText(), {}, {}});
        } else if (xml.name() == QLatin1String("translation") && !found.isEmpty()) {
            found.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // The text, or a plural's forms one after the other.
            QString text;
            while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
            }
            found.last().translation = text.trimmed().isEmpty() ? QString() : text;
        }
    }
    return found;
}

QString plain(const QString &text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
    return t.simplified();
}

// What a window says in English: each source of the catalogue that the language writes
// differently, as a pattern in which %1 to %9 and %Ln stand for anything. A source that is only
// placeholders and signs ("%1, %2") says nothing in any language.
QList<QRegularExpression> englishSayings(Language language)
{
    const QList<Entry> all = entries(language);
    // A text the language writes as English does ("OK", "Subtotal") is no English, in any context.
    QSet<QString> alike;
    for (const Entry &e : all)
        alike.insert(plain(e.translation));
    QList<QRegularExpression> sayings;
    for (const Entry &e : all) {
        const QString source = plain(e.source);
        if (alike.contains(source) || !source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
            continue;
        QString pattern = QRegularExpression::escape(source);
        pattern.replace(QRegularExpression(QStringLiteral("%(L?n|[1-9])")), QStringLiteral(".*"));
        if (QString(pattern).remove(QStringLiteral(".*")).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
            sayings.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    return sayings;
}

// The first English saying in a text, whole or in one of the parts a window composes it of
// ("Peso atómico (g/mole)": a caption and a unit in brackets); empty when there is none.
QString englishIn(const QString &text, const QList<QRegularExpression> &sayings)
{
    const QString shown = plain(text);
    QStringList parts{shown};
    parts << shown.split(QRegularExpression(QStringLiteral("\\s*[()]\\s*|:\\s+|,\\s+")), Qt::SkipEmptyParts);
    for (const QString &part : std::as_const(parts)) {
        for (const QRegularExpression &english : sayings) {
            if (english.match(part).hasMatch())
                return part;
        }
    }
    return {};
}

// Every text a user reads or hears in a window and its children: captions, labels, buttons,
// lists, table headings, menus, tooltips and the names a screen reader says.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            texts << box->title();
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int i = 0; i < table->columnCount(); ++i)
                texts << (table->horizontalHeaderItem(i) ? table->horizontalHeaderItem(i)->text() : QString());
        }
        if (auto *box = qobject_cast<QPlainTextEdit *>(w))
            texts << box->toPlainText().section(QLatin1Char('\n'), 0, 0);
        for (QAction *action : w->actions())
            texts << action->text() << action->toolTip();
        if (auto *menu = qobject_cast<QMenu *>(w))
            texts << menu->title();
    }
    texts.removeAll(QString());
    return texts;
}

// The window `name` as a user opens it, over a started main window.
struct Opened {
    std::unique_ptr<QWidget> owned;
    QWidget *window = nullptr;
};

Opened open(const QString &name, frmmain &main, test::InputAnswers &answers)
{
    Opened o;
    if (name.startsWith(QLatin1String("properties")) || name == QLatin1String("slideshow")) {
        main.showElement(26);
        frmprop *w = test::openWindow();
        if (name == QLatin1String("slideshow")) {
            answers.answer = QStringLiteral("60000");
            w->mnuSlide_Click();
        }
        const int page = name.endsWith(QLatin1String("uses")) ? 1 : name.endsWith(QLatin1String("other")) ? 2 : 0;
        w->Option1[size_t(page)]->click();
        o.window = w;
    } else if (name == QLatin1String("search")) {
        o.owned = std::make_unique<frmfind>(&main);
    } else if (name == QLatin1String("calculator")) {
        auto *c = new frmmolwt(&main);
        c->Text1->setText(QStringLiteral("Fe2O3 Xx Qq"));
        c->cmdcalculate->click();
        o.owned.reset(c);
    } else if (name == QLatin1String("graphs")) {
        auto *g = new frmgraph(&main);
        g->cmby->setCurrentIndex(6);
        g->FindMaxY();
        o.owned.reset(g);
    } else if (name == QLatin1String("colours")) {
        o.owned = std::make_unique<frmColor>(&main);
    } else if (name == QLatin1String("about")) {
        o.owned = std::make_unique<frmAbout>(&main);
    } else {
        // The legend of a field with a unit word ("g/mole") to say.
        if (name == QLatin1String("main by weight"))
            main.modes()->choose(prefs::Colouring::Property, elements::AtomicWeight);
        o.window = &main;
    }
    if (o.owned)
        o.window = o.owned.get();
    o.window->show();
    return o;
}

} // namespace

// The windows in Spanish and Portuguese: the catalogues are finished, every window reads in the
// language, and the element data has each element's name and description in it.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setFont(programFont()); }
    void cleanup() { translators::use(Language::English); }

    void cataloguesAreFinished_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("es") << Language::Spanish;
        QTest::newRow("pt") << Language::Portuguese;
    }

    void cataloguesAreFinished()
    {
        QFETCH(Language, language);
        const QList<Entry> all = entries(language);
        QVERIFY2(all.size() > 200, qPrintable(catalogueSource(language)));
        for (const Entry &e : all) {
            QVERIFY2(e.type.isEmpty(), qPrintable(e.type + QStringLiteral(": ") + e.source));
            QVERIFY2(!e.translation.isEmpty(), qPrintable(QStringLiteral("empty: ") + e.source));
        }
    }

    void windowsShowNoEnglish_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("window");
        const QStringList windows = {"main", "main by weight", "properties physical", "properties uses", "properties other",
                                     "search", "calculator", "graphs", "colours", "about", "slideshow"};
        for (Language language : {Language::Spanish, Language::Portuguese}) {
            for (const QString &window : windows)
                QTest::newRow(qPrintable(language::code(language) + QLatin1Char(' ') + window)) << language << window;
        }
    }

    void windowsShowNoEnglish()
    {
        QFETCH(Language, language);
        QFETCH(QString, window);
        test::TestFolder folder;
        test::MessageLog log;
        test::InputAnswers answers;
        // The English names first, while English is the language in use.
        QSet<QString> englishNames;
        QVERIFY(folder.decode());
        for (int n = 1; n <= elements::Count; ++n)
            englishNames.insert(elementtext::name(n));

        frmmain main;
        QVERIFY(main.Form_Load());
        QVERIFY(!changeLanguage(language));
        for (int n = 1; n <= elements::Count; ++n)
            englishNames.remove(elementtext::name(n)); // "Argon" is also Spanish

        const Opened opened = open(window, main, answers);
        QVERIFY(opened.window);
        const QList<QRegularExpression> sayings = englishSayings(language);
        QVERIFY(!sayings.isEmpty());
        for (const QString &text : textsOf(opened.window)) {
            const QString shown = plain(text);
            const QString english = englishIn(shown, sayings);
            QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("English \"%1\" in \"%2\"").arg(english, shown)));
            for (const QString &name : englishNames) {
                QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))),
                         qPrintable(QStringLiteral("English name %1 in \"%2\"").arg(name, shown)));
            }
        }
        // Every window above opens without a message, so none of them is in English either.
        QVERIFY2(log.messages.isEmpty(), qPrintable(log.messages.value(0).text));
        main.close();
    }

    // A language change applies to the main window at once, the legend of each mode included,
    // and says so in the new language.
    void languageChangeRetranslatesTheMainWindow_data()
    {
        QTest::addColumn<prefs::Colouring>("mode");
        QTest::addColumn<QString>("englishLegend");
        QTest::newRow("by category") << prefs::Colouring::Category << "Metals";
        QTest::newRow("by property") << prefs::Colouring::Property << "unknown";
        QTest::newRow("by state") << prefs::Colouring::State << "liquid";
        QTest::newRow("by year") << prefs::Colouring::Year << "discovered later";
    }

    void languageChangeRetranslatesTheMainWindow()
    {
        QFETCH(prefs::Colouring, mode);
        QFETCH(QString, englishLegend);
        test::TestFolder folder;
        test::MessageLog log;
        frmmain main;
        QVERIFY(main.Form_Load());
        main.modes()->choose(mode, elements::AtomicWeight);
        const auto legendTexts = [&main] { return textsOf(&main.chart()->colouring().legend()); };
        QVERIFY2(legendTexts().contains(englishLegend), qPrintable(legendTexts().join(QLatin1Char('|'))));
        QCOMPARE(main.file->title(), QStringLiteral("&File"));
        QMenu *languages = main.mnuLanguage;
        QCOMPARE(languages->actions().size(), 4);
        QVERIFY(languages->actions().at(0)->isChecked()); // the desktop's, by default

        languages->actions().at(2)->trigger();
        QCOMPARE(prefs::get(prefs::Language), QStringLiteral("es"));
        QCOMPARE(main.file->title(), QStringLiteral("&Archivo"));
        QCOMPARE(main.mnuabout->text(), QStringLiteral("Acerca &de..."));
        QCOMPARE(languages->actions().at(0)->text(), QStringLiteral("Idioma del &sistema"));
        QVERIFY2(main.chart()->el[25]->toolTip().startsWith(QStringLiteral("Hierro")), qPrintable(main.chart()->el[25]->toolTip()));
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.messages.constLast().text.startsWith(QStringLiteral("Velmora ahora habla español")),
                 qPrintable(log.messages.constLast().text));
        const QList<QRegularExpression> sayings = englishSayings(Language::Spanish);
        for (const QString &text : legendTexts())
            QVERIFY2(englishIn(text, sayings).isEmpty(), qPrintable(text));

        languages->actions().at(1)->trigger();
        QCOMPARE(main.file->title(), QStringLiteral("&File"));
        QVERIFY2(main.chart()->el[25]->toolTip().startsWith(QStringLiteral("Iron")), qPrintable(main.chart()->el[25]->toolTip()));
        QVERIFY(log.messages.constLast().text.startsWith(QStringLiteral("Velmora now speaks English")));
        QVERIFY(legendTexts().contains(englishLegend));
        main.close();
    }

    // Numbers shown take the language's decimal mark; numbers typed take "." and that mark.
    void numbersFollowTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("total");
        QTest::newRow("en") << Language::English << "55.845" << "159.687";
        QTest::newRow("es") << Language::Spanish << "55,845" << "159,687";
        QTest::newRow("pt") << Language::Portuguese << "55,845" << "159,687";
    }

    void numbersFollowTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, weight);
        QFETCH(QString, total);
        test::TestFolder folder;
        test::MessageLog log;
        frmmain main;
        QVERIFY(main.Form_Load());
        QVERIFY(!changeLanguage(language));
        main.showElement(26);
        frmprop *w = test::openWindow();
        QCOMPARE(w->lprop[elements::AtomicWeight]->text(), weight);
        frmmolwt c(&main);
        c.Text1->setText(QStringLiteral("Fe2O3"));
        c.cmdcalculate->click();
        QCOMPARE(c.lblDisplay->text(), total);
        QCOMPARE(numbers::parse(translators::typedNumber(QStringLiteral("2.5"))), 2.5);
        QCOMPARE(numbers::parse(translators::typedNumber(QStringLiteral("2,5"))),
                 language == Language::English ? std::nullopt : std::optional<double>(2.5));
        main.close();
    }

    // The hint is no note in any language: shown in the language, stored in English, read as
    // empty by what reads notes.
    void hintIsNoNote()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        translators::use(Language::Portuguese);
        QCOMPARE(notes::load(8), QStringLiteral("Digite aqui suas próprias notas"));
        QVERIFY(notes::save(8, notes::placeholder()));
        translators::use(Language::English);
        QCOMPARE(notes::load(8), QStringLiteral("Enter custom data here"));
        QCOMPARE(notes::userNote(8), QString());
        QVERIFY(notes::save(8, QStringLiteral("Ozone")));
        QCOMPARE(notes::userNote(8), QStringLiteral("Ozone"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
