#include "profile.h"

#include "atomicfile.h"
#include "textcodec.h"

#include <QFile>
#include <QHash>

#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora::profile {
namespace {

bool isBlank(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x09 && u <= 0x0D) || u == 0x1A || u == 0x20;
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// A name asked for as text is trimmed by the same rule as the bytes of the file.
bool isBlank(QChar c) { return c.unicode() < 0x80 && isBlank(char(c.unicode())); }

// QByteArrayView or QStringView without the blanks around it.
template <typename View>
View trimmed(View v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

std::string lowered(QByteArrayView v)
{
    std::string s(size_t(v.size()), '\0');
    for (qsizetype i = 0; i < v.size(); ++i)
        s[size_t(i)] = lowerAscii(v[i]);
    return s;
}

bool sameIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

enum class Kind { Other, Section, Key };

// One line of a profile file. Offsets index the file's bytes: the line's text runs from begin
// to end, its line break (a run of CR and LF) from end to next.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
    Kind kind = Kind::Other;
    QByteArrayView name;  // section name or key, trimmed
    QByteArrayView value; // key lines: the value, trimmed, quotes not yet stripped
};

std::vector<Line> splitLines(const QByteArray &text)
{
    std::vector<Line> lines;
    const qsizetype n = text.size();
    const char *d = text.constData();
    qsizetype pos = 0;
    while (pos < n) {
        Line line;
        line.begin = pos;
        while (pos < n && !isLineBreak(d[pos]))
            ++pos;
        line.end = pos;
        while (pos < n && isLineBreak(d[pos]))
            ++pos;
        line.next = pos;

        const QByteArrayView body = trimmed(QByteArrayView(d + line.begin, line.end - line.begin));
        if (body.startsWith('[')) {
            const QByteArrayView inner = body.sliced(1);
            const qsizetype close = inner.lastIndexOf(']');
            line.kind = Kind::Section;
            line.name = trimmed(close < 0 ? inner : inner.first(close));
        } else if (!body.startsWith(';')) {
            const qsizetype eq = body.indexOf('=');
            if (eq >= 0) {
                line.kind = Kind::Key;
                line.name = trimmed(body.first(eq));
                line.value = trimmed(body.sliced(eq + 1));
            }
        }
        lines.push_back(line);
    }
    return lines;
}

QByteArrayView stripQuotes(QByteArrayView v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

// The first section named `section`: the index of its header line and of the line after its last.
std::optional<std::pair<size_t, size_t>> findSection(const std::vector<Line> &lines,
                                                     QByteArrayView section)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Kind::Section || !sameIgnoringCase(lines[i].name, section))
            continue;
        size_t j = i + 1;
        while (j < lines.size() && lines[j].kind != Kind::Section)
            ++j;
        return std::make_pair(i, j);
    }
    return std::nullopt;
}

// The read side's index of a file: the first section of each name, the first key of each name.
// The read side's index of a file: one table from (section, key), both lowered, to the value of
// the first key of that name in the first section of that name.
struct Index {
    struct Span {
        qsizetype offset;
        qsizetype size;
    };
    // Looked up by std::string_view, so that a read builds its key on the stack.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view v) const { return std::hash<std::string_view>()(v); }
    };
    std::unordered_map<std::string, Span, Hash, std::equal_to<>> entries;

    // Section and key in one table key; a NUL cannot stand in a name read from a line.
    static std::string entryKey(std::string_view section, std::string_view key)
    {
        std::string k;
        k.reserve(section.size() + 1 + key.size());
        k.append(section).push_back('\0');
        k.append(key);
        return k;
    }

    static Index build(const QByteArray &text)
    {
        Index index;
        std::unordered_set<std::string> sectionsSeen;
        std::string current;
        bool searched = false; // only the first section of each name is ever searched
        for (const Line &line : splitLines(text)) {
            if (line.kind == Kind::Section) {
                current = lowered(line.name);
                searched = sectionsSeen.insert(current).second;
            } else if (line.kind == Kind::Key && searched) {
                const QByteArrayView v = stripQuotes(line.value);
                index.entries.try_emplace(entryKey(current, lowered(line.name)),
                                          Span{v.data() - text.constData(), v.size()});
            }
        }
        return index;
    }

    const Span *find(QByteArrayView section, QByteArrayView key) const
    {
        return find(entryKey(lowered(trimmed(section)), lowered(trimmed(key))));
    }

    // An entry key made by entryKey() or its like.
    const Span *find(std::string_view entry) const
    {
        const auto it = entries.find(entry);
        return it == entries.end() ? nullptr : &it->second;
    }
};

// What identifies one version of a file on disk.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    static Identity of(const struct stat &st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const Identity &o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
            && mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec
            && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

struct Snapshot {
    Identity identity;
    QByteArray bytes;
    Index index;
};

struct CacheEntry {
    QByteArray nativePath;
    std::optional<Snapshot> snapshot;
    // The batch in which the snapshot was last found current on disk; 0 for none.
    quint64 checkedInBatch = 0;
};

// Each outermost batch gets a number of its own, so that an entry checked in one batch (of this
// thread or another) is never trusted in a later one.
std::atomic<quint64> lastBatch{0};
thread_local int batchDepth = 0;
thread_local quint64 currentBatch = 0;

// Enough for every file the program reads; a program that reads more paths starts over.
constexpr qsizetype MaxCachedPaths = 64;

struct PathHash {
    size_t operator()(const QString &path) const { return qHash(path); }
};

std::mutex cacheMutex;
// Node-based, so that an entry stays where it is while others come and go.
std::unordered_map<QString, CacheEntry, PathHash> cache;
// The windows read one file many times in a row: the last entry is found without hashing.
const QString *lastPath = nullptr;
CacheEntry *lastEntry = nullptr;

// Reads a file into a snapshot whose identity is that of the descriptor actually read.
std::optional<Snapshot> load(const char *nativePath)
{
    const int fd = ::open(nativePath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<Snapshot> result;
    struct stat st {};
    QByteArray bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && atomicfile::readAll(fd, bytes, st.st_size)) {
        result.emplace();
        result->identity = Identity::of(st);
        result->index = Index::build(bytes);
        result->bytes = std::move(bytes);
    }
    ::close(fd);
    return result;
}

CacheEntry &entryFor(const QString &path)
{
    if (lastEntry && *lastPath == path)
        return *lastEntry;
    auto it = cache.find(path);
    if (it == cache.end()) {
        if (qsizetype(cache.size()) >= MaxCachedPaths)
            cache.clear();
        it = cache.emplace(path, CacheEntry{QFile::encodeName(path), std::nullopt}).first;
    }
    lastPath = &it->first;
    lastEntry = &it->second;
    return it->second;
}

// The raw value (quotes stripped, not cut) as a view into the cached file, or nullopt. The entry
// key is made by Index::entryKey or entryKeyOf. The view is valid while the caller holds
// cacheMutex.
std::optional<QByteArrayView> cachedLookup(const QString &path, std::string_view entryKey)
{
    CacheEntry &entry = entryFor(path);
    const bool trusted = batchDepth > 0 && entry.snapshot && entry.checkedInBatch == currentBatch;
    if (!trusted) {
        struct stat st {};
        if (::stat(entry.nativePath.constData(), &st) != 0) {
            entry.snapshot.reset();
            return std::nullopt;
        }
        if (!entry.snapshot || !(entry.snapshot->identity == Identity::of(st)))
            entry.snapshot = load(entry.nativePath.constData());
        if (!entry.snapshot)
            return std::nullopt;
        entry.checkedInBatch = batchDepth > 0 ? currentBatch : 0;
    }
    const Index::Span *span = entry.snapshot->index.find(entryKey);
    if (!span)
        return std::nullopt;
    return QByteArrayView(entry.snapshot->bytes.constData() + span->offset, span->size);
}

// The index key of a section and key asked for as text: each trimmed and lowered as the index
// keeps names, joined by a NUL. The usual short ASCII names are written into `buffer` without
// touching the heap; anything else goes through `spill`.
std::string_view entryKeyOf(QStringView section, QStringView key, std::array<char, 64> &buffer,
                            std::string &spill)
{
    const QStringView s = trimmed(section);
    const QStringView k = trimmed(key);
    const bool ascii = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; })
                    && std::all_of(k.begin(), k.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii || size_t(s.size() + 1 + k.size()) > buffer.size()) {
        spill = Index::entryKey(lowered(s.toUtf8()), lowered(k.toUtf8()));
        return spill;
    }
    char *o = buffer.data();
    for (QChar c : s)
        *o++ = lowerAscii(char(c.unicode()));
    *o++ = '\0';
    for (QChar c : k)
        *o++ = lowerAscii(char(c.unicode()));
    return std::string_view(buffer.data(), size_t(o - buffer.data()));
}

QByteArray withoutTrailingBlanks(QByteArrayView v)
{
    qsizetype e = v.size();
    while (e > 0 && isBlank(v[e - 1]))
        --e;
    return v.first(e).toByteArray();
}

QString cutText(const QString &text, int bufferSize)
{
    if (bufferSize < 1)
        return {};
    const qsizetype limit = qsizetype(bufferSize) - 1;
    if (text.size() <= limit)
        return text;
    qsizetype n = limit;
    // Never leave half of a surrogate pair behind.
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

bool hasLineBreak(QByteArrayView v) { return v.contains('\r') || v.contains('\n'); }

bool needsQuotes(QByteArrayView v)
{
    if (v.isEmpty())
        return false;
    if (isBlank(v.front()) || isBlank(v.back()))
        return true;
    return stripQuotes(v).size() != v.size();
}

// The line break style new lines get: the file's first one, CR LF for a file without any.
QByteArray lineBreakOf(const QByteArray &text)
{
    const qsizetype at = text.indexOf('\n');
    const qsizetype cr = text.indexOf('\r');
    if (cr >= 0 && (at < 0 || cr < at))
        return (cr + 1 < text.size() && text[cr + 1] == '\n') ? QByteArrayLiteral("\r\n")
                                                              : QByteArrayLiteral("\r");
    if (at >= 0)
        return QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

// Where a line's own first line break ends: blank lines after it stay where they are.
qsizetype afterFirstBreak(const QByteArray &text, const Line &line)
{
    if (line.end == line.next)
        return line.end;
    if (text[line.end] == '\r' && line.end + 1 < line.next && text[line.end + 1] == '\n')
        return line.end + 2;
    return line.end + 1;
}

} // namespace

QByteArray readBytes(const QString &path, QByteArrayView section, QByteArrayView key,
                     QByteArrayView defaultValue, int bufferSize)
{
    std::optional<QByteArray> value;
    {
        std::lock_guard lock(cacheMutex);
        const std::string entry = Index::entryKey(lowered(trimmed(section)), lowered(trimmed(key)));
        if (const auto view = cachedLookup(path, entry))
            value = view->toByteArray();
    }
    QByteArray text = value ? *value : withoutTrailingBlanks(defaultValue);
    if (bufferSize < 1)
        return {};
    if (text.size() > qsizetype(bufferSize) - 1)
        text.truncate(qsizetype(bufferSize) - 1);
    return text;
}

QString read(const QString &path, const QString &section, const QString &key,
             const QString &defaultValue, int bufferSize)
{
    std::array<char, 64> buffer;
    std::string spill;
    const std::string_view entry = entryKeyOf(section, key, buffer, spill);
    std::optional<QString> value;
    {
        std::lock_guard lock(cacheMutex);
        if (const auto view = cachedLookup(path, entry))
            value = decodeText(*view);
    }
    if (!value) {
        qsizetype e = defaultValue.size();
        while (e > 0 && defaultValue.at(e - 1).unicode() < 0x80
               && isBlank(char(defaultValue.at(e - 1).unicode())))
            --e;
        return cutText(defaultValue.left(e), bufferSize);
    }
    return cutText(*value, bufferSize);
}

std::optional<QByteArray> lookup(const QByteArray &text, QByteArrayView section, QByteArrayView key)
{
    const Index index = Index::build(text);
    const Index::Span *span = index.find(section, key);
    if (!span)
        return std::nullopt;
    return text.mid(span->offset, span->size);
}

std::optional<QByteArray> edit(const QByteArray &text, QByteArrayView rawSection,
                               QByteArrayView rawKey, std::optional<QByteArrayView> value)
{
    const QByteArrayView section = trimmed(rawSection);
    const QByteArrayView key = trimmed(rawKey);
    if (hasLineBreak(section) || hasLineBreak(key) || key.isEmpty() || key.contains('=')
        || key.startsWith('[') || key.startsWith(';') || (value && hasLineBreak(*value)))
        return std::nullopt;

    QByteArray stored;
    if (value) {
        stored = needsQuotes(*value) ? '"' + value->toByteArray() + '"' : value->toByteArray();
    }
    const QByteArray eol = lineBreakOf(text);
    const std::vector<Line> lines = splitLines(text);
    const auto found = findSection(lines, section);

    if (!found) {
        if (!value)
            return text;
        QByteArray out = text;
        if (!out.isEmpty() && !isLineBreak(out.back()))
            out += eol;
        out += '[' + section.toByteArray() + ']' + eol + key.toByteArray() + '=' + stored + eol;
        return out;
    }

    const auto [header, after] = *found;
    std::vector<size_t> matches;
    for (size_t i = header + 1; i < after; ++i) {
        if (lines[i].kind == Kind::Key && sameIgnoringCase(lines[i].name, key))
            matches.push_back(i);
    }

    if (!value) {
        if (matches.empty())
            return text;
        QByteArray out;
        out.reserve(text.size());
        qsizetype copied = 0;
        for (size_t i : matches) {
            out.append(text.constData() + copied, lines[i].begin - copied);
            copied = afterFirstBreak(text, lines[i]);
        }
        out.append(text.constData() + copied, text.size() - copied);
        return out;
    }

    if (!matches.empty()) {
        const Line &line = lines[matches.front()];
        QByteArray out = text.left(line.begin);
        out += line.name.toByteArray() + '=' + stored;
        out += text.mid(line.end);
        return out;
    }

    // A new key goes after the last non-blank line of its section.
    const Line &last = lines[after - 1];
    QByteArray entry = key.toByteArray() + '=' + stored + eol;
    QByteArray out = text;
    if (last.end == last.next) {
        if (last.next == text.size())
            out.insert(last.end, eol + entry);
        else
            out.insert(last.end, entry);
        return out;
    }
    out.insert(afterFirstBreak(text, last), entry);
    return out;
}

namespace {

// One crash-safe write of the file at `path`, the cache brought up to date with what is on disk.
WriteResult rewrite(const QString &path, const atomicfile::Edit &change)
{
    const atomicfile::Outcome outcome = atomicfile::replace(QFile::encodeName(path), change);
    if (outcome.replaced) {
        std::lock_guard lock(cacheMutex);
        CacheEntry &entry = entryFor(path);
        if (outcome.identity.st_ino != 0) {
            entry.snapshot.emplace();
            entry.snapshot->identity = Identity::of(outcome.identity);
            entry.snapshot->index = Index::build(outcome.text);
            entry.snapshot->bytes = outcome.text;
        } else {
            entry.snapshot.reset();
        }
    }
    return WriteResult{outcome.error};
}

} // namespace

WriteResult writeBytes(const QString &path, QByteArrayView section, QByteArrayView key,
                       std::optional<QByteArrayView> value)
{
    return rewrite(path, [&](const QByteArray &old, bool) { return edit(old, section, key, value); });
}

WriteResult write(const QString &path, const QString &section, const QString &key,
                  const std::optional<QString> &value)
{
    if (!value)
        return writeBytes(path, section.toUtf8(), key.toUtf8(), std::nullopt);
    const QByteArray bytes = value->toUtf8();
    return writeBytes(path, section.toUtf8(), key.toUtf8(), QByteArrayView(bytes));
}

void setLockFile(const QString &path) { atomicfile::setLockFile(QFile::encodeName(path)); }

WriteResult writeEntries(const QString &path, const QString &section, const QList<Entry> &entries)
{
    const QByteArray sectionBytes = section.toUtf8();
    return rewrite(path, [&](const QByteArray &old, bool) {
        std::optional<QByteArray> text = old;
        for (const Entry &entry : entries) {
            const QByteArray value = entry.second.value_or(QString()).toUtf8();
            text = edit(*text, sectionBytes, entry.first.toUtf8(),
                        entry.second ? std::optional<QByteArrayView>(value) : std::nullopt);
            if (!text)
                break;
        }
        return text;
    });
}

ReadBatch::ReadBatch()
{
    if (batchDepth++ == 0)
        currentBatch = ++lastBatch;
}

ReadBatch::~ReadBatch() { --batchDepth; }

QString WriteResult::reason() const { return error == 0 ? QString() : qt_error_string(error); }

void clearCache()
{
    std::lock_guard lock(cacheMutex);
    cache.clear();
    lastPath = nullptr;
    lastEntry = nullptr;
}

} // namespace velmora::profile
