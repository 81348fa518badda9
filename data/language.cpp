#include "language.h"

#include "preferences.h"

#include <QLocale>

#include <atomic>

namespace velmora::language {
namespace {

// -1 until the language is first asked for or set. The start-up thread takes the language before
// it starts; the readers ask on the window's thread.
std::atomic<int> chosen{-1};

} // namespace

QString code(Language language)
{
    switch (language) {
    case Language::English: return QStringLiteral("en");
    case Language::Spanish: return QStringLiteral("es");
    case Language::Portuguese: return QStringLiteral("pt");
    }
    return QStringLiteral("en");
}

std::optional<Language> fromName(QStringView name)
{
    // The language part of "ll", "ll_CC", "ll-CC" and "ll_CC.UTF-8@variant".
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter())
        ++end;
    const QStringView part = name.first(end);
    for (Language language : All) {
        if (part.compare(code(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

Language choose(const QString &preference, const QStringList &desktopLanguages)
{
    if (const std::optional<Language> stored = fromName(preference); stored)
        return *stored;
    for (const QString &name : desktopLanguages) {
        if (const std::optional<Language> language = fromName(name))
            return *language;
    }
    return Language::English;
}

Language preferred()
{
    return choose(prefs::get(prefs::Language).trimmed(), QLocale::system().uiLanguages());
}

Language current()
{
    int value = chosen.load();
    if (value < 0) {
        int expected = -1;
        chosen.compare_exchange_strong(expected, int(preferred()));
        value = chosen.load();
    }
    return Language(value);
}

void setCurrent(Language language) { chosen.store(int(language)); }

} // namespace velmora::language
