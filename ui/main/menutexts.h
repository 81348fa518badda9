#pragma once

class QMenuBar;

namespace velmora {

// The main menu's texts are written in English in the code, marked with QT_TR_NOOP, and
// translated here: once when the menu is built, and again at each change of language. Each item
// keeps its English text, so that a change of language needs no list of the items and a new item
// needs nothing but its QT_TR_NOOP. `context` is the class the texts were marked in. Only the
// items a menu made itself (addAction, addMenu with a text) are translated here: an item made
// elsewhere and added to a menu has its texts set by its maker.
void translateMenus(QMenuBar *menuBar, const char *context);

} // namespace velmora
