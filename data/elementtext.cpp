#include "elementtext.h"

#include "description.h"
#include "elements.h"
#include "profile.h"
#include "programfolder.h"

namespace velmora::elementtext {
namespace {

using language::Language;
using File = ProgramFolder::File;

constexpr int NameBuffer = 255;

// The value the search reads for a missing name, as it always has.
QString missingName() { return QStringLiteral("ERROR"); }

// Field `key` of section `section` in the current language's own copy; empty for English, and
// when the copy lacks it.
QString ownValue(const QString &section, int key, int bufferSize)
{
    const Language language = language::current();
    if (language == Language::English)
        return {};
    return profile::read(ProgramFolder::file(File::Zarth, language), section, QString::number(key), QString(),
                         bufferSize);
}

QString ownValue(int n, int key, int bufferSize)
{
    const Language language = language::current();
    if (language == Language::English)
        return {};
    return elements::readFrom(ProgramFolder::file(File::Zarth, language), n, key, QString(), bufferSize);
}

} // namespace

bool isTextField(int key)
{
    switch (key) {
    case elements::Name:
    case elements::Configuration:
    case elements::Discoverer:
    case elements::Year:
    case elements::FormerName:
        return true;
    default:
        return false;
    }
}

QString value(int n, int key, const QString &defaultValue, int bufferSize)
{
    if (isTextField(key)) {
        QString own = ownValue(n, key, bufferSize);
        if (!own.isEmpty())
            return own;
    }
    return elements::read(n, key, defaultValue, bufferSize);
}

QString name(int n) { return value(n, elements::Name, QString(), NameBuffer); }

QString formerName(int n)
{
    return elements::formerSymbol(n).isEmpty() ? QString() : value(n, elements::FormerName, QString(), NameBuffer);
}

QString fieldName(int key)
{
    const QString info = QStringLiteral("Info");
    QString own = ownValue(info, key, NameBuffer);
    return own.isEmpty() ? elements::read(info, key, QString(), NameBuffer) : own;
}

QString description(int n)
{
    const Language language = language::current();
    if (language != Language::English) {
        QString own = elementDescription(ProgramFolder::file(File::Prop, language), n);
        if (!own.isEmpty())
            return own;
    }
    return elementDescription(ProgramFolder::file(File::Prop), n);
}

QString searchKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    }
    return bare.toCaseFolded();
}

int findByName(const QString &text)
{
    const QString wanted = searchKey(text);
    const auto matches = [&wanted](const QString &candidate) {
        return !candidate.isEmpty() && searchKey(candidate) == wanted;
    };
    profile::ReadBatch batch;
    if (language::current() != Language::English) {
        for (int n = 1; n <= elements::Count; ++n) {
            if (matches(value(n, elements::Name, missingName(), NameBuffer)))
                return n;
        }
    }
    for (int n = 1; n <= elements::Count; ++n) {
        if (matches(elements::read(n, elements::Name, missingName(), NameBuffer)))
            return n;
    }
    for (int n = 1; n <= elements::Count; ++n) {
        if (elements::formerSymbol(n).isEmpty())
            continue;
        if (matches(formerName(n)) || matches(elements::formerName(n)))
            return n;
    }
    return 0;
}

} // namespace velmora::elementtext
