#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What the encoder makes of the plain sources: the bytes of each line in the working copy, and
// a language's element data laid over the English data.
namespace velmora::languagedata {

// The bytes a line of text is stored as, such that scrambled and read back by the item reader
// and the text rule (textcodec.h) it gives the text again: Latin-1, as the English data is, where
// that comes back; else UTF-8, for a line holding a letter whose Latin-1 byte the scrambled form
// reads as a delimiter (Ó ò õ ß Ý), or whose Latin-1 bytes would read as UTF-8. Nothing for a
// text with a character outside Latin-1, which the data does not use.
std::optional<QByteArray> storedLine(const QString &text);

// The fields a language gives element by element: whole words, names of its own.
bool isOwnField(int key);
// The fields whose English words a language's phrases replace, among numbers and symbols that
// stay as they are: the configuration ("(predicted)"), the discoverer and the year ("Ancient").
bool isPhraseField(int key);

// A language's element data: the English data (the plain source, UTF-8) with the language's words
// laid over it, every other byte the same, so that its numbers and symbols cannot differ. The
// language's plain source is a profile text of
//   [Info]     keys 1 to 10: the display names of the fields, all ten;
//   [Phrases]  English words = the language's, replaced wherever they stand as whole words in a
//              phrase field of the English data, the longer first; each must be found somewhere;
//   [n]        for each element n: 1 (its name, required), 14 (its former name, required where
//              the English data has one) and 11 (its discoverer, in place of the phrases), each
//              only where the English data has the field.
// Blank lines and lines starting with ";" are comments. Anything else (another section or key,
// a key twice, an empty value, an element or field left out) is refused: the error names the
// line or the element.
struct Overlay {
    QByteArray text;
    QString error; // empty when the overlay was made
};
Overlay overlay(const QByteArray &english, const QByteArray &language);

// A language's descriptions against the English ones, both plain sources of one paragraph a line:
// the same number of lines, and a paragraph exactly where the English has one. The first
// difference, naming the line, or empty.
QString compareParagraphs(const QList<QByteArray> &english, const QList<QByteArray> &language, int perElement);

// The lines of a plain source: split at LF, a CR before it dropped, no line after a last LF.
QList<QByteArray> splitLines(QByteArray text);

} // namespace velmora::languagedata
