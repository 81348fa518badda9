#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <utility>

// Profile files: text files of "[section]" headers and "key=value" lines.
//
// Reading (never fails, never reports):
//  - lines end at any run of CR and/or LF; blanks (0x09-0x0D, 0x1A, 0x20) are trimmed around
//    section names, keys and values, and around the section and key asked for;
//  - a section header is a line starting with "[", named by what lies between it and the last
//    "]" of the line (or the line's end when there is none); a key line splits at its first "=";
//    lines without "=" and lines starting with ";" are never keys;
//  - sections and keys compare without regard to ASCII case; only the first matching section
//    is searched and the first matching key in it wins; the empty section name means an explicit
//    "[]" header, never the lines before the first header;
//  - one matching pair of enclosing '"' or '\'' is stripped from the value, then the value is cut
//    to bufferSize - 1 characters (bufferSize < 1 gives an empty text);
//  - a missing file, section or key gives the default, with its trailing blanks dropped and cut
//    the same way.
//
// Writing:
//  - a new section goes at the end of the file, a new key at the end of its section (before the
//    blank lines that close it); an existing key keeps its spelling and only its value changes;
//    keys are stored without surrounding blanks; no value deletes the key (every copy of it in
//    the first matching section); every byte outside the edited entry is kept;
//  - a value whose blanks or enclosing quotes a read would drop is stored inside one pair of '"'
//    so that it reads back exactly;
//  - what cannot be stored so that it reads back is refused, not cut: a value, section or key
//    holding CR or LF, a key holding "=", an empty key, or a key starting with "[" or ";".
//    A refused or failed write reports its error and leaves the file as it was;
//  - the write is crash-safe and follows symbolic links: under a lock file (the one set by
//    setLockFile(), else ".profile.lock" in the folder of the file written) the file a link points
//    to is rewritten and the link stays (atomicfile.h). Nothing is written when nothing changes. An
//    empty path is refused before anything is touched.
//
// Speed: reads are served from a per-path copy of the file and an index, validated on every
// read by one stat() of the path (once per file in a ReadBatch).
namespace velmora::profile {

// Buffer size for a read that is never cut.
inline constexpr int Unlimited = std::numeric_limits<int>::max();

// Byte-level read; bufferSize counts bytes.
QByteArray readBytes(const QString &path, QByteArrayView section, QByteArrayView key,
                     QByteArrayView defaultValue, int bufferSize);

// Text read: the value is decoded by the text rule (valid UTF-8 is UTF-8, anything else is
// Latin-1) and bufferSize counts characters. Section and key are matched as UTF-8.
QString read(const QString &path, const QString &section, const QString &key,
             const QString &defaultValue, int bufferSize);

// What became of a write: true when the file holds the entry as asked. It converts to bool so
// that a caller that only needs to know whether the write held can test it as one.
struct WriteResult {
    // 0, or the errno value of the step that failed (EINVAL for a refused entry or an empty path,
    // EISDIR for a folder where the file should be, ENOSPC for a full disk, EROFS, EACCES...).
    int error = 0;
    operator bool() const { return error == 0; }
    // The system's text for the error ("No space left on device"); empty on success.
    QString reason() const;
};

// Byte-level write; std::nullopt deletes the key.
WriteResult writeBytes(const QString &path, QByteArrayView section, QByteArrayView key,
                       std::optional<QByteArrayView> value);

// Text write: section, key and value are stored as UTF-8.
WriteResult write(const QString &path, const QString &section, const QString &key,
                  const std::optional<QString> &value);

// Entries of one section written together, in order, in one crash-safe write: all of them or,
// when one is refused or the write fails, none. std::nullopt deletes the key.
using Entry = std::pair<QString, std::optional<QString>>;
WriteResult writeEntries(const QString &path, const QString &section, const QList<Entry> &entries);

// The pure edit behind writeBytes: the new file text, or std::nullopt when the entry is refused.
std::optional<QByteArray> edit(const QByteArray &text, QByteArrayView section, QByteArrayView key,
                               std::optional<QByteArrayView> value);

// The pure lookup behind readBytes, on a file's text (no cache, no cut): the raw value with its
// quotes stripped, or std::nullopt when the section or key is missing.
std::optional<QByteArray> lookup(const QByteArray &text, QByteArrayView section, QByteArrayView key);

// The lock file that every write takes its turn under, wherever the file written lies, so that
// the program leaves no lock in the folders of the user's own files (the exports). Empty, the
// default: ".profile.lock" in the folder of each file written.
void setLockFile(const QString &path);

// Forgets every cached file; the next read of each path reads it from disk.
void clearCache();

// While a batch is open on a thread, that thread's reads check each file on disk once, at the
// first read of the file in the batch, and the later ones trust that check: a change made to the
// file by another program meanwhile is seen once the batch closes. Writes made through this
// interface are seen at once, as always. For work that reads one file hundreds of times in a
// moment (one weighing reads every symbol of the element data). Batches nest; the outermost one
// counts.
class ReadBatch
{
public:
    ReadBatch();
    ~ReadBatch();
    ReadBatch(const ReadBatch &) = delete;
    ReadBatch &operator=(const ReadBatch &) = delete;
};

} // namespace velmora::profile
