#include "languagedata.h"

#include "elements.h"
#include "scrambled.h"
#include "textcodec.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <vector>

namespace velmora::languagedata {
namespace {

bool comesBack(const QByteArray &bytes)
{
    QByteArray scrambled = bytes;
    scramble(scrambled);
    const std::vector<QByteArray> items = readItems(scrambled + "\r\n");
    if (items.size() != 1)
        return false;
    QByteArray back = items.front();
    scramble(back);
    return back == bytes;
}

// A section or key name as the data writes numbers: decimal, no sign, no leading zero.
int numberIn(const QString &text, int last)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > last || QString::number(n) != text)
        return 0;
    return n;
}

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// One "key=value" line or "[section]" line of a plain profile text.
struct Line {
    enum class Kind { Other, Comment, Section, Key } kind = Kind::Other;
    QString name;  // the section's or the key's, trimmed
    QString value; // the key's, trimmed
};

Line parse(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes).trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')))
        return {Line::Kind::Comment, {}, {}};
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
        return {Line::Kind::Section, text.mid(1, close < 0 ? -1 : close - 1).trimmed(), {}};
    }
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    return {Line::Kind::Key, text.left(equals).trimmed(), text.mid(equals + 1).trimmed()};
}

struct Phrase {
    QString english;
    QString own;
    bool used = false;
};

// The language's words, as its plain source gives them.
struct Words {
    QMap<int, QString> info;
    std::vector<Phrase> phrases;
    QHash<int, QMap<int, QString>> fields; // element -> field -> value
};

QString atLine(int number, const QString &what) { return QStringLiteral("line %1: %2").arg(number).arg(what); }

QString readWords(const QList<QByteArray> &lines, Words &words)
{
    QString section;
    int element = 0;
    QHash<QString, bool> sectionsSeen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        const Line line = parse(lines[i]);
        switch (line.kind) {
        case Line::Kind::Comment:
            continue;
        case Line::Kind::Other:
            return atLine(number, QStringLiteral("neither a section nor a key"));
        case Line::Kind::Section:
            section = line.name;
            element = numberIn(section, elements::Count);
            if (element == 0 && section != QLatin1String("Info") && section != QLatin1String("Phrases"))
                return atLine(number, QStringLiteral("section \"%1\" is no element, \"Info\" or \"Phrases\"").arg(section));
            if (sectionsSeen.contains(section))
                return atLine(number, QStringLiteral("section \"%1\" comes twice").arg(section));
            sectionsSeen.insert(section, true);
            continue;
        case Line::Kind::Key:
            break;
        }
        if (section.isEmpty())
            return atLine(number, QStringLiteral("a key before any section"));
        if (line.value.isEmpty())
            return atLine(number, QStringLiteral("key \"%1\" has no value").arg(line.name));
        if (section == QLatin1String("Phrases")) {
            const bool twice = std::any_of(words.phrases.begin(), words.phrases.end(),
                                           [&](const Phrase &p) { return p.english == line.name; });
            if (line.name.isEmpty() || twice)
                return atLine(number, QStringLiteral("phrase \"%1\" is empty or comes twice").arg(line.name));
            words.phrases.push_back({line.name, line.value});
            continue;
        }
        const int key = numberIn(line.name, element ? elements::FormerName : 10);
        QMap<int, QString> &target = element ? words.fields[element] : words.info;
        if (key == 0 || (element && !isOwnField(key))) {
            return atLine(number, QStringLiteral("key \"%1\" of section \"%2\" is not a text field of the "
                                                 "language's own (numbers and symbols come from the English data)")
                                      .arg(line.name, section));
        }
        if (target.contains(key))
            return atLine(number, QStringLiteral("key \"%1\" of section \"%2\" comes twice").arg(line.name, section));
        target.insert(key, line.value);
    }
    return {};
}

// The English value with the phrases replaced where they stand as whole words, the longer first.
QString withPhrases(const QString &value, std::vector<Phrase> &phrases)
{
    QString out;
    qsizetype i = 0;
    while (i < value.size()) {
        const bool startsWord = i == 0 || !isWordCharacter(value[i - 1]);
        Phrase *match = nullptr;
        for (Phrase &p : phrases) {
            const qsizetype end = i + p.english.size();
            if (startsWord && QStringView(value).sliced(i).startsWith(p.english)
                && (end == value.size() || !isWordCharacter(value[end]))) {
                match = &p;
                break;
            }
        }
        if (match) {
            match->used = true;
            out += match->own;
            i += match->english.size();
        } else {
            out += value[i++];
        }
    }
    return out;
}

} // namespace

std::optional<QByteArray> storedLine(const QString &text)
{
    QByteArray latin1;
    if (!encodeLatin1(text, latin1))
        return std::nullopt;
    if (comesBack(latin1) && decodeText(latin1) == text)
        return latin1;
    const QByteArray utf8 = text.toUtf8();
    if (comesBack(utf8) && decodeText(utf8) == text)
        return utf8;
    return std::nullopt;
}

bool isOwnField(int key)
{
    return key == elements::Name || key == elements::Discoverer || key == elements::FormerName;
}

bool isPhraseField(int key)
{
    return key == elements::Configuration || key == elements::Discoverer || key == elements::Year;
}

QList<QByteArray> splitLines(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(1);
    QList<QByteArray> lines = text.isEmpty() ? QList<QByteArray>() : text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

Overlay overlay(const QByteArray &english, const QByteArray &language)
{
    Words words;
    if (QString error = readWords(splitLines(language), words); !error.isEmpty())
        return {{}, error};
    for (int key = 1; key <= 10; ++key) {
        if (!words.info.contains(key))
            return {{}, QStringLiteral("section \"Info\" lacks the name of field %1").arg(key)};
    }
    std::stable_sort(words.phrases.begin(), words.phrases.end(),
                     [](const Phrase &a, const Phrase &b) { return a.english.size() > b.english.size(); });

    QByteArray out;
    QHash<int, QMap<int, bool>> englishFields;
    QString section;
    int element = 0;
    for (const QByteArray &bytes : splitLines(english)) {
        const Line line = parse(bytes);
        if (line.kind == Line::Kind::Section) {
            section = line.name;
            element = numberIn(section, elements::Count);
        }
        QByteArray written = bytes;
        if (line.kind == Line::Kind::Key) {
            const int key = line.name.toInt();
            std::optional<QString> value;
            if (element) {
                englishFields[element].insert(key, true);
                if (words.fields.value(element).contains(key))
                    value = words.fields.value(element).value(key);
                else if (isPhraseField(key))
                    value = withPhrases(line.value, words.phrases);
            } else if (section == QLatin1String("Info") && words.info.contains(key)) {
                value = words.info.value(key);
            }
            if (value && *value != line.value)
                written = bytes.left(bytes.indexOf('=') + 1) + value->toUtf8();
        }
        out += written;
        out += '\n';
    }

    for (int n = 1; n <= elements::Count; ++n) {
        const QMap<int, QString> own = words.fields.value(n);
        if (!own.contains(elements::Name))
            return {{}, QStringLiteral("element %1 has no name").arg(n)};
        if (englishFields.value(n).contains(elements::FormerName) && !own.contains(elements::FormerName))
            return {{}, QStringLiteral("element %1 has no former name").arg(n)};
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            if (!englishFields.value(n).contains(it.key()))
                return {{}, QStringLiteral("element %1: the English data has no field %2").arg(n).arg(it.key())};
        }
    }
    for (const Phrase &p : words.phrases) {
        if (!p.used)
            return {{}, QStringLiteral("phrase \"%1\" stands nowhere in the English data").arg(p.english)};
    }
    return {out, {}};
}

QString compareParagraphs(const QList<QByteArray> &english, const QList<QByteArray> &language, int perElement)
{
    if (english.size() != language.size())
        return QStringLiteral("%1 lines, the English has %2").arg(language.size()).arg(english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (english[i].trimmed().isEmpty() != language[i].trimmed().isEmpty()) {
            return QStringLiteral("line %1: element %2, paragraph %3: %4")
                .arg(i + 1)
                .arg(i / perElement + 1)
                .arg(i % perElement + 1)
                .arg(english[i].trimmed().isEmpty() ? QStringLiteral("a paragraph the English does not have")
                                                    : QStringLiteral("the paragraph is missing"));
        }
    }
    return {};
}

} // namespace velmora::languagedata
