// velmora_encode: scrambles a plain UTF-8 source of element data into the form the program
// decodes at start-up, and refuses any line that would not come back as it was.
//
//   velmora_encode profile <plain> <scrambled>           element properties (sections and keys)
//   velmora_encode lines <count> <per-element> <plain> <scrambled> [<English plain>]
//                                                        descriptions; a language's against the
//                                                        English, paragraph for paragraph
//   velmora_encode overlay <English plain> <language's words> <plain out> <scrambled>
//                                                        a language's element properties: its words
//                                                        laid over the English (languagedata.h)
//
// Each line is stored in Latin-1 where that comes back, else in UTF-8 (languagedata.h). Failures
// name the element and the field or paragraph, and end with status 1.

#include "languagedata.h"
#include "scrambled.h"
#include "textcodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

#include <cstdio>

using namespace velmora;

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "velmora_encode: %s\n", qPrintable(message));
    return 1;
}

// Where a line lies, for messages.
class Locator
{
public:
    explicit Locator(int perElement)
        : m_perElement(perElement)
    {
    }

    void see(const QByteArray &line)
    {
        const QByteArray t = line.trimmed();
        if (t.startsWith('[')) {
            m_section = QString::fromUtf8(t.mid(1, t.lastIndexOf(']') - 1)).trimmed();
            m_key.clear();
        } else if (t.contains('=')) {
            m_key = QString::fromUtf8(t.left(t.indexOf('='))).trimmed();
        } else {
            m_key.clear();
        }
    }

    QString where(int lineNumber) const
    {
        if (m_perElement > 0) {
            return QStringLiteral("line %1: element %2, paragraph %3")
                .arg(lineNumber)
                .arg((lineNumber - 1) / m_perElement + 1)
                .arg((lineNumber - 1) % m_perElement + 1);
        }
        const QString field = m_key.isEmpty() ? QStringLiteral("(not a field)") : m_key;
        return QStringLiteral("line %1: section \"%2\" (element %2), field %3")
            .arg(lineNumber)
            .arg(m_section, field);
    }

private:
    int m_perElement;
    QString m_section;
    QString m_key;
};

QByteArray readFile(const QString &path, QString *error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + in.errorString();
        return {};
    }
    const QByteArray all = in.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(all);
    if (utf8.hasError())
        *error = path + QStringLiteral(": not valid UTF-8");
    return all;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly) || save.write(bytes) != bytes.size() || !save.commit()) {
        *error = path + QStringLiteral(": ") + save.errorString();
        return false;
    }
    return true;
}

// The scrambled form of the lines, or an error naming the first line that would not come back.
std::optional<QByteArray> scrambledLines(const QList<QByteArray> &lines, const QString &plainPath, int perElement,
                                         QString *error)
{
    Locator locator(perElement);
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        locator.see(lines[i]);
        const QString where = plainPath + QLatin1Char(':') + locator.where(int(i + 1));
        const QString text = QString::fromUtf8(lines[i]);
        QByteArray latin1;
        if (!encodeLatin1(text, latin1)) {
            *error = where + QStringLiteral(": a character outside Latin-1");
            return std::nullopt;
        }
        const std::optional<QByteArray> stored = languagedata::storedLine(text);
        if (!stored) {
            *error = where + QStringLiteral(": would not come back as it was");
            return std::nullopt;
        }
        QByteArray scrambled = *stored;
        scramble(scrambled);
        out += scrambled;
        out += "\r\n";
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
    QString error;
    QList<QByteArray> lines;
    QString plainPath;
    QString outPath;
    int perElement = 0;
    if (mode == "profile" && argc == 4) {
        plainPath = arg(2);
        outPath = arg(3);
        lines = languagedata::splitLines(readFile(plainPath, &error));
    } else if (mode == "lines" && (argc == 6 || argc == 7)) {
        const int expectedLines = QByteArray(argv[2]).toInt();
        perElement = QByteArray(argv[3]).toInt();
        plainPath = arg(4);
        outPath = arg(5);
        if (expectedLines <= 0 || perElement <= 0)
            return fail(QStringLiteral("bad line counts"));
        lines = languagedata::splitLines(readFile(plainPath, &error));
        if (error.isEmpty() && lines.size() != expectedLines)
            error = QStringLiteral("%1: %2 lines, expected %3").arg(plainPath).arg(lines.size()).arg(expectedLines);
        if (error.isEmpty() && argc == 7) {
            const QList<QByteArray> english = languagedata::splitLines(readFile(arg(6), &error));
            if (const QString difference = languagedata::compareParagraphs(english, lines, perElement);
                error.isEmpty() && !difference.isEmpty())
                error = plainPath + QStringLiteral(": ") + difference;
        }
    } else if (mode == "overlay" && argc == 6) {
        const QByteArray english = readFile(arg(2), &error);
        plainPath = arg(3);
        const QByteArray words = error.isEmpty() ? readFile(plainPath, &error) : QByteArray();
        outPath = arg(5);
        if (error.isEmpty()) {
            const languagedata::Overlay made = languagedata::overlay(english, words);
            if (!made.error.isEmpty())
                error = plainPath + QStringLiteral(": ") + made.error;
            else if (writeFile(arg(4), made.text, &error))
                lines = languagedata::splitLines(made.text);
            plainPath = arg(4);
        }
    } else {
        return fail(QStringLiteral("usage: velmora_encode profile <plain> <out> | "
                                   "lines <count> <per-element> <plain> <out> [<English plain>] | "
                                   "overlay <English plain> <words> <plain out> <out>"));
    }
    if (!error.isEmpty())
        return fail(error);
    const std::optional<QByteArray> out = scrambledLines(lines, plainPath, perElement, &error);
    if (!out || !writeFile(outPath, *out, &error))
        return fail(error);
    return 0;
}
