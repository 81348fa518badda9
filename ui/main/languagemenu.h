#pragma once

#include "language.h"

#include <QString>

#include <optional>

class QMenu;
class QWidget;

namespace velmora {

// Help > Language: "System Default" and each language named in itself, one checked, the choice
// kept in the preferences. A choice applies at once: the language's element data is made ready,
// its catalogues are installed, the main window reads its menus and chart anew, and a message in
// the new language says so. Windows open meanwhile show the new language when opened again.
void buildLanguageMenu(QMenu *menu, QWidget *window);

// What a choice does without the menu and the message: `language` made the one in use, its
// element data first. Empty when it is; else why the element data could not be made ready, and
// the language stays as it was. The windows have read their texts anew when it returns.
std::optional<QString> changeLanguage(language::Language language);

} // namespace velmora
