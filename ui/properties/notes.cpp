#include "notes.h"

#include "profile.h"
#include "programfolder.h"

#include <QCoreApplication>

#include <optional>

namespace velmora::notes {
namespace {

QString notesFile() { return ProgramFolder::file(ProgramFolder::File::Notes); }

} // namespace

// The hint as a note never typed is stored: in English in every language, so that the notes file
// never depends on the language.
QString storedHint() { return QStringLiteral("Enter custom data here"); }

QString placeholder() { return QCoreApplication::translate("velmora::notes", "Enter custom data here"); }

QString toStored(QStringView text)
{
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            stored += QLatin1Char('|');
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            stored += QLatin1Char('|');
        } else {
            stored += c;
        }
    }
    return stored;
}

QString fromStored(QStringView stored)
{
    QString text = stored.toString();
    text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return text;
}

// The stored form of the note, the English hint when none is stored.
QString storedOrHint(int element)
{
    return profile::read(notesFile(), QString(), QString::number(element), storedHint(), profile::Unlimited);
}

QString load(int element)
{
    const QString stored = storedOrHint(element);
    return stored == storedHint() ? placeholder() : fromStored(stored);
}

QString userNote(int element)
{
    const QString stored = storedOrHint(element);
    return stored == storedHint() ? QString() : fromStored(stored);
}

profile::WriteResult save(int element, const QString &text)
{
    std::optional<QString> value;
    if (text == placeholder())
        value = storedHint();
    else if (!text.isEmpty())
        value = toStored(text);
    return profile::write(notesFile(), QString(), QString::number(element), value);
}

} // namespace velmora::notes
