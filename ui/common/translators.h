#pragma once

#include "language.h"

#include <QLocale>

// The windows' language: the program's own catalogue and Qt's (the standard buttons, the text
// boxes' context menus, the file dialogs) for language::current(), and the locale numbers are
// shown in. English needs no catalogue: the texts in the code are English.
namespace velmora::translators {

// The numbers of a language as the windows show them: its decimal mark ("55,845" in Spanish and
// Portuguese, "55.845" in English) and no group separator, so that "22587" never reads as
// "22.587". Stored files never use it.
QLocale locale(language::Language language);

// Makes `language` the language of the windows and of the element data: installs its catalogues
// in place of those of an earlier call, makes locale(language) the default locale and
// language::setCurrent(language). Installing sends every widget a LanguageChange event. A
// catalogue of ours that cannot be loaded leaves the windows in English (Qt's own is optional:
// the desktop may lack it); false then.
bool use(language::Language language);

// A typed number in the language in use: "." always reads as the decimal mark, and so does the
// language's own mark ("2,5" in Spanish). The text otherwise follows numbers::parse.
QString typedNumber(const QString &text);

// A number of the element data ("55.845", "-7.2", "1.5E-05") with the language's decimal mark;
// any other text (a word, a configuration) as it is.
QString shownNumber(const QString &dataText);

} // namespace velmora::translators
