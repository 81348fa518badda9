#include "language.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace velmora;

namespace {

// Run as a program of its own, it prints the language a start would choose: Qt takes the
// desktop's languages from the environment once per process.
constexpr const char *PrintOption = "--print-preferred-language";

int printPreferredLanguage(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fputs(qPrintable(language::code(language::preferred())), stdout);
    return 0;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The environment's variables are given as "NAME=value" blanks between; the others are unset.
    void choiceFollowsPreferenceThenDesktop_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("preference"); // "-" for none stored
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANGUAGE=pt") << "LANGUAGE=pt LANG=C" << "-" << "pt";
        QTest::newRow("LANG=es_ES.UTF-8") << "LANG=es_ES.UTF-8" << "-" << "es";
        QTest::newRow("LANG=es_AR") << "LANG=es_AR.UTF-8" << "-" << "es";
        QTest::newRow("LANG=pt_PT.UTF-8") << "LANG=pt_PT.UTF-8" << "-" << "pt";
        QTest::newRow("LANG=pt_BR.UTF-8") << "LANG=pt_BR.UTF-8" << "-" << "pt";
        QTest::newRow("LANGUAGE=fr:es") << "LANGUAGE=fr:es LANG=fr_FR.UTF-8" << "-" << "es";
        QTest::newRow("LANGUAGE=fr:en:es, English first") << "LANGUAGE=fr:en:es LANG=fr_FR.UTF-8" << "-" << "en";
        QTest::newRow("LANG=C") << "LANG=C" << "-" << "en";
        QTest::newRow("nothing set") << "" << "-" << "en";
        QTest::newRow("LANG=de_DE") << "LANG=de_DE.UTF-8" << "-" << "en";
        QTest::newRow("LC_ALL over LANG") << "LC_ALL=es_MX.UTF-8 LANG=pt_BR.UTF-8" << "-" << "es";
        QTest::newRow("LC_MESSAGES over LANG") << "LC_MESSAGES=pt_BR.UTF-8 LANG=es_ES.UTF-8" << "-" << "pt";
        QTest::newRow("LANGUAGE over LC_ALL") << "LANGUAGE=pt LC_ALL=es_ES.UTF-8" << "-" << "pt";
        QTest::newRow("preference over the environment") << "LANGUAGE=es LANG=es_ES.UTF-8" << "pt" << "pt";
        QTest::newRow("preference English over the environment") << "LANG=pt_BR.UTF-8" << "en" << "en";
        QTest::newRow("preference over an unknown language") << "LANG=de_DE.UTF-8" << "es" << "es";
        QTest::newRow("empty preference: the desktop's") << "LANG=es_ES.UTF-8" << "" << "es";
        QTest::newRow("unknown preference: the desktop's") << "LANG=pt_BR.UTF-8" << "fr" << "pt";
    }

    void choiceFollowsPreferenceThenDesktop()
    {
        QFETCH(QString, environment);
        QFETCH(QString, preference);
        QFETCH(QString, expected);

        QTemporaryDir config;
        QVERIFY(config.isValid());
        if (preference != QLatin1String("-")) {
            QSettings stored(config.filePath(QStringLiteral("Velmora/Velmora.conf")), QSettings::IniFormat);
            stored.setValue(QStringLiteral("Custom Data/Language"), preference);
            stored.sync();
            QCOMPARE(stored.status(), QSettings::NoError);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QLatin1StringView(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        for (const QString &setting : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1StringView(PrintOption)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), expected);
    }

    void namesOfLocalesGiveTheirLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // "" for none of ours
        QTest::newRow("es") << "es" << "es";
        QTest::newRow("es-419") << "es-419" << "es";
        QTest::newRow("pt_BR.UTF-8@euro") << "pt_BR.UTF-8@euro" << "pt";
        QTest::newRow("EN-gb") << "EN-gb" << "en";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("esperanto's eo") << "eo" << "";
        QTest::newRow("a longer word") << "español" << "";
        QTest::newRow("empty") << "" << "";
    }

    void namesOfLocalesGiveTheirLanguage()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const std::optional<language::Language> found = language::fromName(name);
        QCOMPARE(found ? language::code(*found) : QString(), expected);
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], PrintOption) == 0)
        return printPreferredLanguage(argc, argv);
    QCoreApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
