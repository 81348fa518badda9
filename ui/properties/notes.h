#pragma once

#include "profile.h"

#include <QString>
#include <QStringView>

// The user's notes, one per element, kept in "cd.txt" in the data folder: a profile file whose
// one section has the empty name, keyed by the element number in decimal. A note is stored with
// one "|" per line break, so a "|" in the stored form always means a line break and a "|" the user
// types comes back as one. The file is UTF-8; older Latin-1 files still read.
namespace velmora::notes {

// What the note box shows for an element without a note of the user's, in the language in use.
// A note box closed untouched stores the hint, always in English ("Enter custom data here"), and
// a stored hint, in any language, is no note.
QString placeholder();

// The stored form of the note box's text: each line break (CR LF, a lone CR or LF, U+2028 or
// U+2029) becomes one "|"; every other character stays. The result holds no CR or LF.
QString toStored(QStringView text);

// The note box's text for a stored form: each "|" becomes a line break, "\n".
QString fromStored(QStringView stored);

// The note of `element` as the note box shows it: the whole stored note, or the placeholder when
// there is no note.
QString load(int element);

// The user's note on `element`, for what reads notes rather than shows them (an export, a
// search): empty when none is stored or the stored text is the hint.
QString userNote(int element);

// Stores the note box's text under `element`; an empty text removes the element's key, and the
// placeholder of the language in use is stored as the English hint. Blanks
// and quotes at either end are kept (the profile layer quotes such a value). Fails, with the
// reason, when the notes file could not be written.
profile::WriteResult save(int element, const QString &text);

} // namespace velmora::notes
