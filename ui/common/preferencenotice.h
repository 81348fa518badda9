#pragma once

#include "preferences.h"

#include <QString>

class QWidget;

namespace velmora {

// Stores a preference chosen in a window. When the preferences file cannot be written, the choice
// still holds for the rest of the run (prefs::save) and the user is told once per run, in a
// warning over `parent` that names the file. False when it was not written.
bool savePreference(QWidget *parent, const prefs::Key &key, const QString &value);

// The same warning for a save the caller made itself: shown once per run.
void preferencesNotWritten(QWidget *parent);

} // namespace velmora
