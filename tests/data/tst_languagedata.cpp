#include "description.h"
#include "elements.h"
#include "elementtext.h"
#include "languagedata.h"
#include "profile.h"
#include "programfolder.h"
#include "scrambled.h"
#include "testfolder.h"
#include "textcodec.h"

#include <QFile>
#include <QTest>

using namespace velmora;
using language::Language;
using File = ProgramFolder::File;

Q_DECLARE_METATYPE(velmora::language::Language)

namespace {

QString ownCopy(Language language) { return ProgramFolder::file(File::Zarth, language); }

QString readOwn(Language language, int n, int key)
{
    return elements::readFrom(ownCopy(language), n, key, QString(), profile::Unlimited);
}

// English data of every element, in the layout of resources/zarth.txt, small enough to read.
QByteArray englishFixture()
{
    QByteArray text = "[Info]\n";
    for (int key = 1; key <= 10; ++key)
        text += QByteArray::number(key) + "=Field " + QByteArray::number(key) + "\n";
    for (int n = 1; n <= elements::Count; ++n) {
        text += "[" + QByteArray::number(n) + "]\n1=Element " + QByteArray::number(n) + "\n2=E\n3=1.5\n";
        text += "8=[Xe] 6s2 (predicted)\n11=Known since antiquity\n12=Ancient\n";
        if (n == 104)
            text += "14=Kurchatovium\n";
    }
    return text;
}

// The language's words for the fixture, with `extra` lines at the end.
QByteArray wordsFixture(const QByteArray &extra = {})
{
    QByteArray text = "; a comment\n[Info]\n";
    for (int key = 1; key <= 10; ++key)
        text += QByteArray::number(key) + "=Campo " + QByteArray::number(key) + "\n";
    text += "[Phrases]\n(predicted)=(predicha)\nKnown since antiquity=Conocido desde la Antigüedad\nAncient=Antigüedad\n";
    for (int n = 1; n <= elements::Count; ++n) {
        text += "[" + QByteArray::number(n) + "]\n1=Elemento " + QByteArray::number(n) + "\n";
        if (n == 104)
            text += "14=Kurchatovio\n";
    }
    return text + extra;
}

} // namespace

// The element data in Spanish and Portuguese: what the build makes of the plain sources, and the
// readers that read it.
class TestLanguageData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyElementHasItsTextsInEachLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("es") << Language::Spanish;
        QTest::newRow("pt") << Language::Portuguese;
    }

    void everyElementHasItsTextsInEachLanguage()
    {
        QFETCH(Language, language);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QVERIFY(folder.useLanguage(language));
        for (int key = 1; key <= 10; ++key) {
            const QString own = profile::read(ownCopy(language), QStringLiteral("Info"), QString::number(key), QString(), 255);
            QVERIFY2(!own.isEmpty() && own != elements::read(QStringLiteral("Info"), key, QString(), 255),
                     qPrintable(QString::number(key)));
        }
        for (int n = 1; n <= elements::Count; ++n) {
            const QByteArray element = QByteArray::number(n);
            QVERIFY2(!readOwn(language, n, elements::Name).isEmpty(), element);
            QCOMPARE(elementtext::name(n), readOwn(language, n, elements::Name));
            const QString english = elementDescription(ProgramFolder::file(File::Prop), n);
            const QString own = elementDescription(ProgramFolder::file(File::Prop, language), n);
            QVERIFY2(!own.isEmpty() && own != english, element);
            // Paragraph for paragraph: as many gaps between them as the English has.
            QCOMPARE(own.count(QStringLiteral("\n\n")), english.count(QStringLiteral("\n\n")));
            QCOMPARE(elementtext::description(n), own);
            if (!elements::formerSymbol(n).isEmpty()) {
                QVERIFY2(!readOwn(language, n, elements::FormerName).isEmpty(), element);
                QVERIFY(elementtext::formerName(n) != elements::formerName(n));
            }
        }
    }

    void overlayCannotChangeANumber_data() { everyElementHasItsTextsInEachLanguage_data(); }

    // Every field but the words is the English field, byte for byte, and the word fields keep
    // the English numbers and symbols in them.
    void overlayCannotChangeANumber()
    {
        QFETCH(Language, language);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QVERIFY(folder.useLanguage(language));
        const QStringList englishWords = {QStringLiteral("predicted"), QStringLiteral("Known"), QStringLiteral("Ancient"),
                                          QStringLiteral("Teams"), QStringLiteral(" with "), QStringLiteral(" and ")};
        for (int n = 1; n <= elements::Count; ++n) {
            for (int key = 1; key <= elements::FormerName; ++key) {
                const QString english = elements::read(n, key, QStringLiteral("<none>"), profile::Unlimited);
                const QString own = elements::readFrom(ownCopy(language), n, key, QStringLiteral("<none>"), profile::Unlimited);
                const QByteArray where = QByteArray::number(n) + "/" + QByteArray::number(key);
                QCOMPARE((own == QLatin1String("<none>")), (english == QLatin1String("<none>")));
                if (!elementtext::isTextField(key)) {
                    QVERIFY2(own == english, where);
                    QCOMPARE(elementtext::value(n, key, QString(), profile::Unlimited), english == QLatin1String("<none>") ? QString() : english);
                } else if (key == elements::Configuration) {
                    QVERIFY2(own.startsWith(english.section(QStringLiteral(" ("), 0, 0)), where);
                }
                if (key == elements::Configuration || key == elements::Discoverer || key == elements::Year) {
                    for (const QString &word : englishWords)
                        QVERIFY2(!own.contains(word), where + " " + word.toUtf8());
                }
            }
        }
    }

    // What a language's copy lacks comes from English; numbers never come from it.
    void readersFallBackToEnglish()
    {
        test::TestFolder folder;
        QVERIFY(folder.decode());
        folder.write(QStringLiteral("zarth-es.per"), "[Info]\r\n3=Masa\r\n[26]\r\n3=99\r\n11=\r\n[104]\r\n1=Rutherfordio\r\n");
        language::setCurrent(Language::Spanish);
        QCOMPARE(elementtext::name(104), QStringLiteral("Rutherfordio"));
        QCOMPARE(elementtext::name(26), QStringLiteral("Iron"));
        QCOMPARE(elementtext::formerName(104), QStringLiteral("Kurchatovium"));
        QCOMPARE(elementtext::formerName(26), QString());
        QCOMPARE(elementtext::value(26, elements::AtomicWeight, QString(), 100), QStringLiteral("55.845"));
        QCOMPARE(elementtext::value(26, elements::Discoverer, QString(), 100), QStringLiteral("Known since antiquity"));
        QCOMPARE(elementtext::value(27, 15, QStringLiteral("-------"), 100), QStringLiteral("-------"));
        QCOMPARE(elementtext::fieldName(3), QStringLiteral("Masa"));
        QCOMPARE(elementtext::fieldName(4), QStringLiteral("Boiling Point"));
        // No Spanish descriptions at all.
        QVERIFY(elementtext::description(26).startsWith(QStringLiteral("Iron is")));
    }

    // The help and the tabular view of the language when the program has them, else English's.
    void documentsOfTheLanguageWhereTheyExist()
    {
        test::TestFolder folder;
        language::setCurrent(Language::Spanish);
        const QString english = ProgramFolder::file(File::Help);
        const QString spanish = ProgramFolder::file(File::Help, Language::Spanish);
        QCOMPARE(spanish, folder.path(ProgramFolder::Folder::Program) + QStringLiteral("/es/Velmora Help.html"));
        QCOMPARE(ProgramFolder::localised(File::Help), english);
        QFile help(spanish);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QCOMPARE(ProgramFolder::localised(File::Help), spanish);
        language::setCurrent(Language::Portuguese);
        QCOMPARE(ProgramFolder::localised(File::Help), english);
        // The notes are the same file in every language.
        QCOMPARE(ProgramFolder::file(File::Notes, Language::Portuguese), ProgramFolder::file(File::Notes));
    }

    void searchByNameInTheLanguageAndInEnglish_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        const Language es = Language::Spanish, pt = Language::Portuguese, en = Language::English;
        QTest::newRow("es hierro") << es << "hierro" << 26;
        QTest::newRow("es Hierro") << es << "Hierro" << 26;
        QTest::newRow("es HIERRO") << es << "HIERRO" << 26;
        QTest::newRow("es iron") << es << "iron" << 26;
        QTest::newRow("es nitrogeno") << es << "nitrogeno" << 7;
        QTest::newRow("es Nitrógeno") << es << "Nitrógeno" << 7;
        QTest::newRow("es estano") << es << "estano" << 50;
        QTest::newRow("es wolframio") << es << "Wolframio" << 74;
        QTest::newRow("es former Kurchatovio") << es << "kurchatovio" << 104;
        QTest::newRow("es former English Unununium") << es << "Unununium" << 111;
        QTest::newRow("es Portuguese name") << es << "Ferro" << 0;
        QTest::newRow("es part of a name") << es << "hierr" << 0;
        QTest::newRow("es blank added") << es << "hierro " << 0;
        QTest::newRow("es empty") << es << "" << 0;
        QTest::newRow("pt nitrogenio") << pt << "nitrogenio" << 7;
        QTest::newRow("pt Nitrogênio") << pt << "Nitrogênio" << 7;
        QTest::newRow("pt NITROGÊNIO") << pt << "NITROGÊNIO" << 7;
        QTest::newRow("pt ferro") << pt << "ferro" << 26;
        QTest::newRow("pt iron") << pt << "Iron" << 26;
        QTest::newRow("pt tungstenio") << pt << "tungstenio" << 74;
        QTest::newRow("pt former Unúnbio") << pt << "ununbio" << 112;
        QTest::newRow("pt former English Ununbium") << pt << "UNUNBIUM" << 112;
        QTest::newRow("pt Spanish name") << pt << "Hierro" << 0;
        QTest::newRow("en iron") << en << "iron" << 26;
        QTest::newRow("en accents ignored") << en << "Hélium" << 2;
        QTest::newRow("en former Hahnium") << en << "hahnium" << 105;
        QTest::newRow("en Spanish name") << en << "hierro" << 0;
        QTest::newRow("en symbol is no name") << en << "Fe" << 0;
    }

    void searchByNameInTheLanguageAndInEnglish()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QFETCH(int, expected);
        test::TestFolder folder;
        QVERIFY(folder.decode());
        QVERIFY(folder.useLanguage(language));
        QCOMPARE(elementtext::findByName(text), expected);
    }

    void overlayLaysWordsOverTheEnglish()
    {
        const languagedata::Overlay made = languagedata::overlay(englishFixture(), wordsFixture());
        QCOMPARE(made.error, QString());
        const QString text = QString::fromUtf8(made.text);
        QVERIFY(text.startsWith(QStringLiteral("[Info]\n1=Campo 1\n")));
        QVERIFY(text.contains(QStringLiteral("[26]\n1=Elemento 26\n2=E\n3=1.5\n8=[Xe] 6s2 (predicha)\n"
                                             "11=Conocido desde la Antigüedad\n12=Antigüedad\n[27]")));
        QVERIFY(text.contains(QStringLiteral("14=Kurchatovio\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), englishFixture().count('\n'));
    }

    void overlayRefusesMoreThanWords_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QString>("error");
        const QByteArray all = wordsFixture();
        QTest::newRow("an element beyond the last") << wordsFixture("[200]\n") << "section \"200\" is no element";
        QTest::newRow("a weight") << QByteArray(all).replace("1=Elemento 26\n", "1=Elemento 26\n3=2.5\n")
                                  << "key \"3\" of section \"26\" is not a text field";
        QTest::newRow("a symbol") << QByteArray(all).replace("1=Elemento 26\n", "1=Elemento 26\n2=Hx\n")
                                  << "key \"2\" of section \"26\" is not a text field";
        QTest::newRow("a configuration") << QByteArray(all).replace("1=Elemento 26\n", "1=Elemento 26\n8=[Xe]\n")
                                         << "key \"8\" of section \"26\" is not a text field";
        QTest::newRow("Info beyond 10") << QByteArray(all).replace("10=Campo 10\n", "10=Campo 10\n11=Campo 11\n")
                                        << "key \"11\" of section \"Info\" is not a text field";
        QTest::newRow("a name missing") << QByteArray(all).replace("1=Elemento 7\n", "") << "element 7 has no name";
        QTest::newRow("a former name missing") << QByteArray(all).replace("14=Kurchatovio\n", "")
                                               << "element 104 has no former name";
        QTest::newRow("a former name English lacks") << QByteArray(all).replace("1=Elemento 26\n", "1=Elemento 26\n14=Ferrum\n")
                                                     << "element 26: the English data has no field 14";
        QTest::newRow("a field name missing") << QByteArray(all).replace("5=Campo 5\n", "") << "lacks the name of field 5";
        QTest::newRow("a phrase found nowhere") << QByteArray(all).replace("[Phrases]\n", "[Phrases]\nTeams at=Equipos de\n")
                                                << "phrase \"Teams at\" stands nowhere";
        QTest::newRow("a phrase inside a word") << QByteArray(all).replace("[Phrases]\n", "[Phrases]\nnown=sabido\n")
                                                << "phrase \"nown\" stands nowhere";
        QTest::newRow("a key twice") << QByteArray(all).replace("1=Elemento 26\n", "1=Elemento 26\n1=Hierro\n")
                                     << "key \"1\" of section \"26\" comes twice";
        QTest::newRow("a section twice") << wordsFixture("[26]\n") << "section \"26\" comes twice";
        QTest::newRow("an empty value") << QByteArray(all).replace("1=Elemento 26\n", "1=\n") << "key \"1\" has no value";
        QTest::newRow("another section") << wordsFixture("[Units]\n") << "section \"Units\" is no element";
        QTest::newRow("not a key") << wordsFixture("Hierro\n") << "neither a section nor a key";
    }

    void overlayRefusesMoreThanWords()
    {
        QFETCH(QByteArray, words);
        QFETCH(QString, error);
        const languagedata::Overlay made = languagedata::overlay(englishFixture(), words);
        QVERIFY2(made.error.contains(error), qPrintable(made.error));
        QVERIFY(made.text.isEmpty());
    }

    void descriptionsMatchTheEnglishParagraphs_data()
    {
        QTest::addColumn<QList<QByteArray>>("language");
        QTest::addColumn<QString>("error");
        const QList<QByteArray> english = {"One.", "", "Three.", "Four.", ""};
        QTest::newRow("same") << QList<QByteArray>{"Uno.", "", "Tres.", "Cuatro.", ""} << "";
        QTest::newRow("a line short") << QList<QByteArray>{"Uno.", "", "Tres.", "Cuatro."} << "4 lines, the English has 5";
        QTest::newRow("a paragraph missing") << QList<QByteArray>{"Uno.", "", " ", "Cuatro.", ""}
                                             << "line 3: element 2, paragraph 1: the paragraph is missing";
        QTest::newRow("a paragraph too many") << QList<QByteArray>{"Uno.", "Dos.", "Tres.", "Cuatro.", ""}
                                              << "line 2: element 1, paragraph 2: a paragraph the English does not have";
    }

    void descriptionsMatchTheEnglishParagraphs()
    {
        QFETCH(QList<QByteArray>, language);
        QFETCH(QString, error);
        QCOMPARE(languagedata::compareParagraphs({"One.", "", "Three.", "Four.", ""}, language, 2), error);
    }

    // Latin-1 where it comes back, so that the English data keeps its bytes; UTF-8 where a letter's
    // Latin-1 byte scrambles into a delimiter, or Latin-1 bytes would read as UTF-8.
    void linesAreStoredSoThatTheyComeBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("latin1");
        QTest::newRow("ASCII") << "Iron" << true;
        QTest::newRow("accents") << "Gottfried Münzenberg, Hélio, Torbjørn" << true;
        QTest::newRow("Ó scrambles to a comma") << "ÓXIDOS" << false;
        QTest::newRow("õ scrambles to a line end") << "as ligações" << false;
        QTest::newRow("ò scrambles to a line end") << "però" << false;
        QTest::newRow("ß at the start scrambles to a blank") << "ßeta" << false;
        QTest::newRow("Ý at the start scrambles to a quote") << "Ýrr" << false;
        QTest::newRow("Latin-1 that reads as UTF-8") << "Ã©" << false;
        QTest::newRow("empty") << "" << true;
    }

    void linesAreStoredSoThatTheyComeBack()
    {
        QFETCH(QString, text);
        QFETCH(bool, latin1);
        const std::optional<QByteArray> stored = languagedata::storedLine(text);
        QVERIFY(stored);
        QCOMPARE(*stored, latin1 ? text.toLatin1() : text.toUtf8());
        QByteArray scrambled = *stored;
        scramble(scrambled);
        // Through the item reader of the start-up's decoding, and the text rule of every reader.
        QCOMPARE(decodeScrambled(scrambled + "\r\n"), *stored + "\r\n");
        QCOMPARE(decodeText(*stored), text);
    }

    void linesOutsideLatin1AreRefused() { QVERIFY(!languagedata::storedLine(QStringLiteral("Ir\u2014on"))); }
};

QTEST_GUILESS_MAIN(TestLanguageData)
#include "tst_languagedata.moc"
