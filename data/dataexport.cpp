#include "dataexport.h"

#include "atomicfile.h"
#include "elements.h"
#include "fieldvalues.h"
#include "numbers.h"
#include "profile.h"

#include <QFile>

namespace velmora::dataexport {
namespace {

// The field names by key, as the properties window captions them (without the blanks that
// indent two of its labels).
constexpr const char *FieldNames[elements::FieldCount + 1] = {
    nullptr,
    "Name",
    "Symbol",
    "Atomic Weight",
    "Boiling Point",
    "Ionisation Potential",
    "Electronegativity",
    "Atomic Radius",
    "Electronic Configuration",
    "Melting Point",
    "Density",
    "Discoverer",
    "Year of Discovery",
    "2nd Ionisation Potential",
};

const QLocale &numberLocale()
{
    static const QLocale c = QLocale::c();
    return c;
}

bool startsLikeAFormula(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
               || c == QLatin1Char('\t') || c == QLatin1Char('\r');
    }
    return false;
}

bool needsQuotes(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    }
    return text.front().isSpace() || text.back().isSpace();
}

void appendRow(QString &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += cell(cells[i]);
    }
    out += QLatin1StringView("\r\n");
}

} // namespace

QString cell(const QString &text)
{
    QString safe = text;
    if (startsLikeAFormula(text) && !numbers::parse(text))
        safe.prepend(QLatin1Char('\''));
    if (!needsQuotes(safe))
        return safe;
    safe.replace(QLatin1Char('"'), QLatin1StringView("\"\""));
    return QLatin1Char('"') + safe + QLatin1Char('"');
}

QStringList header(temperature::Unit unit)
{
    QStringList names{QStringLiteral("Atomic Number")};
    for (int key = 1; key <= elements::FieldCount; ++key) {
        const QString name = QString::fromLatin1(FieldNames[key]);
        const QString unitText = elements::unitText(key, unit);
        names << (unitText.isEmpty() ? name : name + QStringLiteral(" (") + unitText + QLatin1Char(')'));
    }
    return names;
}

QByteArray table(temperature::Unit unit)
{
    const profile::ReadBatch batch;
    QString text;
    appendRow(text, header(unit));
    for (int n = 1; n <= elements::Count; ++n) {
        QStringList cells{QString::number(n)};
        for (int key = 1; key <= elements::FieldCount; ++key) {
            const QString stored = elements::read(n, key, QString(), profile::Unlimited);
            cells << elements::shownIn(key, stored, unit, numberLocale());
        }
        appendRow(text, cells);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

int save(const QString &path, temperature::Unit unit)
{
    const QByteArray bytes = table(unit);
    return atomicfile::replace(QFile::encodeName(path), [&bytes](const QByteArray &, bool) {
               return std::optional<QByteArray>(bytes);
           }).error;
}

} // namespace velmora::dataexport
