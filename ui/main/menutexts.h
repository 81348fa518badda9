#pragma once

class QMenuBar;

namespace velmora {

// The main menu's texts are written in English in the code, marked with QT_TR_NOOP, and
// translated here: once when the menu is built, and again at each change of language. Each item
// keeps its English text, so that a change of language needs no list of the items and a new item
// needs nothing but its QT_TR_NOOP. `context` is the class the texts were marked in.
void translateMenus(QMenuBar *menuBar, const char *context);

} // namespace velmora
