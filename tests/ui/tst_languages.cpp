#include "colourbutton.h"
#include "elementchart.h"
#include "elements.h"
#include "elementtext.h"
#include "frmfind.h"
#include "frmgraph.h"
#include "frmmolwt.h"
#include "programfolder.h"
#include "programstyle.h"
#include "propfixture.h"
#include "workingcopies.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace velmora;
using language::Language;

Q_DECLARE_METATYPE(velmora::language::Language)

namespace {

// The program started in a language, as a start with that language chosen is: the start-up
// decodes the language's element data beside the English.
struct SessionIn {
    explicit SessionIn(Language language)
    {
        language::setCurrent(language);
        started = main->Form_Load();
    }
    test::TestFolder folder;
    std::unique_ptr<frmmain> main = std::make_unique<frmmain>();
    test::MessageLog log;
    bool started = false;
};

} // namespace

// The windows show the element data in the language in use; numbers and symbols stay as they are.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setFont(programFont()); }

    void propertiesWindowShowsTheLanguagesData_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("discoverer");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("configuration");
        QTest::newRow("en") << Language::English << "Iron" << "Iron is a lustrous, silvery-grey metal"
                            << "Known since antiquity" << "Ancient" << "Kurchatovium (Ku)"
                            << "[Rn] 5f14 6d2 7s2 (predicted)";
        QTest::newRow("es") << Language::Spanish << "Hierro" << "El hierro es un metal brillante, de color gris plateado"
                            << "Conocido desde la Antigüedad" << "Antigüedad" << "Kurchatovio (Ku)"
                            << "[Rn] 5f14 6d2 7s2 (predicha)";
        QTest::newRow("pt") << Language::Portuguese << "Ferro" << "O ferro é um metal brilhante, cinza-prateado"
                            << "Conhecido desde a Antiguidade" << "Antiguidade" << "Kurchatóvio (Ku)"
                            << "[Rn] 5f14 6d2 7s2 (prevista)";
    }

    void propertiesWindowShowsTheLanguagesData()
    {
        QFETCH(Language, language);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, discoverer);
        QFETCH(QString, year);
        QFETCH(QString, former);
        QFETCH(QString, configuration);
        SessionIn s(language);
        QVERIFY(s.started);

        QTest::mouseClick(s.main->chart()->el[25], Qt::LeftButton);
        frmprop *w = test::openWindow();
        QVERIFY(w);
        QCOMPARE(w->lprop[elements::Name]->text(), name);
        QVERIFY(w->windowTitle().endsWith(name));
        QCOMPARE(w->lprop[elements::Symbol]->text(), QStringLiteral("Fe"));
        QCOMPARE(w->lprop[elements::AtomicWeight]->text(), QStringLiteral("55.845"));
        QCOMPARE(w->lprop[elements::Configuration]->text(), QStringLiteral("[Ar] 3d6 4s2"));
        QCOMPARE(w->lprop[elements::Discoverer]->text(), discoverer);
        QCOMPARE(w->lprop[elements::Year]->text(), year);
        QVERIFY2(w->txtprop->toPlainText().startsWith(description), qPrintable(w->txtprop->toPlainText().left(80)));
        QVERIFY(w->formerLabel()->isHidden());

        s.main->showElement(104);
        w = test::openWindow();
        QVERIFY(w);
        QVERIFY(!w->formerLabel()->isHidden());
        QCOMPARE(w->formerLabel()->text(), former);
        QCOMPARE(w->lprop[elements::Configuration]->text(), configuration);

        const ColourButton *iron = s.main->chart()->el[25];
        QCOMPARE(iron->toolTip(), name);
        QCOMPARE(iron->accessibleName(), name + QStringLiteral(", 26"));
    }

    // The list offers the language's field names, and FindMaxY finds the field by that name.
    void graphListsAndFindsTheLanguagesFields_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("density");
        QTest::newRow("en") << Language::English << "Density";
        QTest::newRow("es") << Language::Spanish << "Densidad";
        QTest::newRow("pt") << Language::Portuguese << "Densidade";
    }

    void graphListsAndFindsTheLanguagesFields()
    {
        QFETCH(Language, language);
        QFETCH(QString, density);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QVERIFY(folder.useLanguage(language));
        frmgraph w;
        QCOMPARE(w.cmby->count(), 7);
        QCOMPARE(w.cmby->itemText(6), density);
        w.cmby->setCurrentIndex(6);
        w.FindMaxY();
        QCOMPARE(w.plot().fieldKey(), int(elements::Density));
        QCOMPARE(w.plot().plotMaximum(), 22587.0); // osmium, in every language
    }

    void calculatorNamesTheElementsInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("en") << Language::English << QStringList{"Iron", "Oxygen"};
        QTest::newRow("es") << Language::Spanish << QStringList{"Hierro", "Oxígeno"};
        QTest::newRow("pt") << Language::Portuguese << QStringList{"Ferro", "Oxigênio"};
    }

    void calculatorNamesTheElementsInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, names);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QVERIFY(folder.useLanguage(language));
        frmmolwt c;
        c.Text1->setText(QStringLiteral("Fe2O3"));
        c.cmdcalculate->click();
        const QTableWidget *t = c.tblComposition;
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(0, 1)->text(), names[0]);
        QCOMPARE(t->item(1, 1)->text(), names[1]);
        QCOMPARE(c.lblDisplay->text(), QStringLiteral("159.687"));
    }

    void searchFindsTheLanguagesNameAndTheEnglish_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::newRow("es hierro") << Language::Spanish << "hierro" << 26;
        QTest::newRow("es iron") << Language::Spanish << "IRON" << 26;
        QTest::newRow("pt nitrogenio") << Language::Portuguese << "nitrogenio" << 7;
        QTest::newRow("en hierro") << Language::English << "hierro" << 0;
    }

    void searchFindsTheLanguagesNameAndTheEnglish()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QFETCH(int, found);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QVERIFY(folder.useLanguage(language));
        test::MessageLog log;
        frmfind d;
        d.cbseacrh->setCurrentIndex(d.cbseacrh->findText(QStringLiteral("Name")));
        d.tsearch->setText(text);
        d.cmdsearch->click();
        QCOMPARE(d.foundElement(), found);
        QCOMPARE(log.messages.size(), found ? 0 : 1);
    }

    // A change of language shows at the next read, and the close removes every language's copies.
    void languageChangesWhileRunning()
    {
        SessionIn s(Language::Spanish);
        QVERIFY(s.started);
        const QString spanish = ProgramFolder::file(ProgramFolder::File::Zarth, Language::Spanish);
        const QString portuguese = ProgramFolder::file(ProgramFolder::File::Zarth, Language::Portuguese);
        QVERIFY(QFileInfo::exists(spanish));
        QVERIFY(!QFileInfo::exists(portuguese));
        s.main->showElement(26);
        frmprop *w = test::openWindow();
        QVERIFY(w);
        QCOMPARE(w->lprop[elements::Name]->text(), QStringLiteral("Hierro"));

        QVERIFY(workingcopies::use(Language::Portuguese).ok);
        QCOMPARE(language::current(), Language::Portuguese);
        s.main->chart()->LoadElementTooltips();
        QCOMPARE(s.main->chart()->el[25]->toolTip(), QStringLiteral("Ferro"));
        s.main->showElement(26);
        w = test::openWindow();
        QVERIFY(w);
        QCOMPARE(w->lprop[elements::Name]->text(), QStringLiteral("Ferro"));
        QVERIFY(w->txtprop->toPlainText().startsWith(QStringLiteral("O ferro")));

        // A language whose data is missing leaves the language as it was.
        QFile::remove(ProgramFolder::file(ProgramFolder::File::PropSource, Language::Spanish));
        QVERIFY(!workingcopies::use(Language::Spanish).ok);
        QCOMPARE(language::current(), Language::Portuguese);
        QVERIFY(!QFileInfo::exists(spanish));

        s.main->close();
        for (Language each : language::All) {
            QVERIFY(!QFileInfo::exists(ProgramFolder::file(ProgramFolder::File::Zarth, each)));
            QVERIFY(!QFileInfo::exists(ProgramFolder::file(ProgramFolder::File::Prop, each)));
        }
    }

    // A start in a language whose data is missing runs in English.
    void missingLanguageDataStartsInEnglish()
    {
        test::TestFolder folder;
        QFile::remove(ProgramFolder::file(ProgramFolder::File::ZarthSource, Language::Portuguese));
        language::setCurrent(Language::Portuguese);
        frmmain main;
        test::MessageLog log;
        QVERIFY(main.Form_Load());
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(main.chart()->el[25]->toolTip(), QStringLiteral("Iron"));
        QCOMPARE(elementtext::name(26), QStringLiteral("Iron"));
        main.close();
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
