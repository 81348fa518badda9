#include "translators.h"

#include "programfolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace velmora::translators {
namespace {

using language::Language;

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed i;
    return i;
}

QLocale::Language qtLanguage(Language language)
{
    switch (language) {
    case Language::English: return QLocale::English;
    case Language::Spanish: return QLocale::Spanish;
    case Language::Portuguese: return QLocale::Portuguese;
    }
    return QLocale::English;
}

QLocale::Territory territory(Language language)
{
    // One catalogue per language; Portuguese is written the Brazilian way.
    switch (language) {
    case Language::English: return QLocale::UnitedStates;
    case Language::Spanish: return QLocale::Spain;
    case Language::Portuguese: return QLocale::Brazil;
    }
    return QLocale::UnitedStates;
}

std::unique_ptr<QTranslator> loaded(const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

QLocale locale(Language language)
{
    QLocale l(qtLanguage(language), territory(language));
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

bool use(Language language)
{
    Installed &i = installed();
    // Removed before the new ones come, so that a text is never looked up in the old language.
    i.own.reset();
    i.qt.reset();
    bool ok = true;
    if (language != Language::English) {
        i.own = loaded(ProgramFolder::file(ProgramFolder::File::Catalogue, language));
        ok = i.own != nullptr;
        if (ok) {
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(locale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                i.qt = std::move(qt);
            }
        }
    }
    const Language shown = ok ? language : Language::English;
    QLocale::setDefault(locale(shown));
    language::setCurrent(language);
    return ok;
}

QString typedNumber(const QString &text)
{
    const QString mark = QLocale().decimalPoint();
    if (mark == QLatin1String("."))
        return text;
    QString typed = text;
    return typed.replace(mark, QLatin1String("."));
}

QString shownNumber(const QString &dataText)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]*\\.[0-9]+([eE][+-]?[0-9]+)?$"));
    const QString mark = QLocale().decimalPoint();
    if (mark == QLatin1String(".") || !number.match(dataText).hasMatch())
        return dataText;
    QString shown = dataText;
    return shown.replace(QLatin1Char('.'), mark);
}

} // namespace velmora::translators
