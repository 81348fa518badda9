#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The language the element data is read in: the element names, former names, field names, word
// values and descriptions. Numbers, symbols and everything a stored file depends on are the same in
// every language.
namespace velmora::language {

enum class Language { English, Spanish, Portuguese };

inline constexpr std::array All = {Language::English, Language::Spanish, Language::Portuguese};

// "en", "es" or "pt": the language's folder and file suffix, and its stored preference.
QString code(Language language);

// The language a locale or language name stands for: "es", "es_AR", "es-MX.UTF-8" and "ES" all give
// Spanish; one catalogue serves every country of a language. Nothing for any other language.
std::optional<Language> fromName(QStringView name);

// The choice: the preference when it names a language ("en", "es" or "pt"), else the first of the
// desktop's languages (most wanted first) that is one of ours, else English. An empty preference,
// or one that names no language of ours, is the desktop's default.
Language choose(const QString &preference, const QStringList &desktopLanguages);

// choose() with the stored preference and the desktop's languages as Qt gives them, from the
// environment's LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order.
Language preferred();

// The language every reader of element text asks for, at each read. Until set, preferred() as it
// was at the first call.
Language current();
void setCurrent(Language language);

} // namespace velmora::language
