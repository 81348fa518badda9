// velmora_tabview: writes the tabular view, one printable HTML table of every element and its
// properties with their units, from the plain element data the scrambled files are made of.
//
//   velmora_tabview <plain element data> <tabview.html> [<page texts>]
//
// The page is in English unless the page texts of a language are given: a profile text whose
// section "Page" holds Language (its code), Title, Heading, Note ("%1" the number of elements,
// "%2" the categories), Unknown, Formerly ("%1" the former name, "%2" its symbol) and Category;
// "Columns" the heading of each column by its field key ("0" the atomic number); "Units" keys
// "3" and "7" (HTML); "Categories" keys "1" to "4". Numbers are written with the language's
// decimal mark. Ends with status 1, naming the file, when the data or the texts cannot be read,
// a text is missing, or the page cannot be written.

#include "categorycolours.h"
#include "elements.h"
#include "profile.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QString>

#include <cstdio>

using namespace velmora;

namespace {

struct Column {
    int key; // field key in the element data; 0 for the atomic number
    const char *heading;
    const char *unit; // HTML, empty for none
    bool number;
};

// The order of the properties window: its Physical Properties page, then Other Information.
constexpr Column Columns[] = {
    {0, "No.", "", true},
    {elements::Name, "Name", "", false},
    {elements::Symbol, "Symbol", "", false},
    {elements::AtomicWeight, "Atomic Weight", "g/mole", true},
    {elements::AtomicRadius, "Atomic Radius", "&Aring;ngstr&ouml;ms", true},
    {elements::BoilingPoint, "Boiling Point", "K", true},
    {elements::MeltingPoint, "Melting Point", "K", true},
    {elements::Density, "Density", "kg/m<sup>3</sup>", true},
    {elements::Ionisation, "Ionisation Potential", "eV", true},
    {elements::Ionisation2, "2nd Ionisation Potential", "eV", true},
    {elements::Electronegativity, "Electronegativity", "", true},
    {elements::Configuration, "Electronic Configuration", "", false},
    {elements::Discoverer, "Discoverer", "", false},
    {elements::Year, "Year of Discovery", "", true},
};

const char *const CategoryNames[] = {"", "Metal", "Non-Metal", "Metalloid", "Rare Gas"};

// The page's words, English unless a language's page texts replace them.
struct Texts {
    QString language = QStringLiteral("en");
    QString title = QStringLiteral("Velmora - Tabular View of the Elements");
    QString heading = QStringLiteral("Velmora: the elements in a table");
    QString note = QStringLiteral("All %1 elements in order of atomic number, each row in the colour of its category: %2.");
    QString unknown = QStringLiteral("A dash (\u2014) marks a value that is not known.");
    QString formerly = QStringLiteral("formerly %1 (%2)");
    QString category = QStringLiteral("Category");
    QHash<int, QString> headings;   // by field key; the English of Columns where missing
    QHash<int, QString> units;      // HTML, by field key; the English of Columns where missing
    QString categories[5];
    QChar decimalMark = QLatin1Char('.');
};

// Reads the page texts of a language; the error names the first text missing.
QString readTexts(const QString &path, Texts &texts)
{
    QString missing;
    const auto text = [&](const char *section, const QString &key) {
        const QString value = profile::read(path, QLatin1StringView(section), key, QString(), profile::Unlimited);
        if (value.isEmpty() && missing.isEmpty())
            missing = QStringLiteral("[%1] %2").arg(QLatin1StringView(section), key);
        return value;
    };
    texts.language = text("Page", QStringLiteral("Language"));
    texts.title = text("Page", QStringLiteral("Title"));
    texts.heading = text("Page", QStringLiteral("Heading"));
    texts.note = text("Page", QStringLiteral("Note"));
    texts.unknown = text("Page", QStringLiteral("Unknown"));
    texts.formerly = text("Page", QStringLiteral("Formerly"));
    texts.category = text("Page", QStringLiteral("Category"));
    for (const Column &c : Columns)
        texts.headings.insert(c.key, text("Columns", QString::number(c.key)));
    for (int key : {int(elements::AtomicWeight), int(elements::AtomicRadius)})
        texts.units.insert(key, text("Units", QString::number(key)));
    for (int code = 1; code <= 4; ++code)
        texts.categories[code] = text("Categories", QString::number(code));
    texts.decimalMark = QLocale(texts.language).decimalPoint().at(0);
    return missing.isEmpty() ? QString() : QStringLiteral("\"%1\" lacks the text %2").arg(path, missing);
}

QString headingOf(const Texts &texts, const Column &c)
{
    return texts.headings.value(c.key, QLatin1StringView(c.heading)).toHtmlEscaped();
}

QString unitOf(const Texts &texts, const Column &c) { return texts.units.value(c.key, QLatin1StringView(c.unit)); }

QString categoryOf(const Texts &texts, int code)
{
    const QString own = texts.categories[code];
    return (own.isEmpty() ? QString::fromLatin1(CategoryNames[code]) : own).toHtmlEscaped();
}
const char *const CategoryClasses[] = {"", "metal", "nonmetal", "metalloid", "raregas"};

QString cssColour(int code)
{
    const quint32 bgr = categorycolours::defaultColour(code);
    return QStringLiteral("#%1%2%3")
        .arg(bgr & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// For a renamed element, the name and symbol it went by before, under its name.
QString formerly(const QString &dataPath, const Texts &texts, int n)
{
    const QString name = profile::read(dataPath, QString::number(n), QString::number(elements::FormerName),
                                       QString(), profile::Unlimited);
    if (name.isEmpty())
        return {};
    return QStringLiteral("<span class=\"former\">%1</span>")
        .arg(texts.formerly.toHtmlEscaped().arg(name.toHtmlEscaped(), elements::formerSymbol(n).toHtmlEscaped()));
}

QString page(const QString &dataPath, const Texts &texts)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%2</title>\n")
                .arg(texts.language.toHtmlEscaped(), texts.title.toHtmlEscaped());
    html += QStringLiteral(
        "<style>\n"
        "body { font-family: \"Liberation Sans\", Arial, sans-serif; margin: 1.5em; color: #000; }\n"
        "h1 { color: #800000; font-size: 1.5em; margin: 0 0 .3em; }\n"
        "p.note { margin: 0 0 1em; font-size: .9em; }\n"
        "table { border-collapse: collapse; font-size: .85em; }\n"
        "th, td { border: 1px solid #888; padding: .2em .4em; vertical-align: top; }\n"
        "th { background: #800000; color: #fff; position: sticky; top: 0; }\n"
        "th .unit { display: block; font-weight: normal; font-size: .85em; }\n"
        "td.num { text-align: right; white-space: nowrap; }\n"
        "td.sym { font-weight: bold; text-align: center; }\n"
        ".former { display: block; font-size: .85em; font-style: italic; }\n");
    for (int code = 1; code <= 4; ++code) {
        html += QStringLiteral("tr.%1 td { background: %2; }\n")
                    .arg(QLatin1StringView(CategoryClasses[code]), cssColour(code));
    }
    html += QStringLiteral(
        "@media print {\n"
        "  @page { size: A4 landscape; margin: 1cm; }\n"
        "  body { margin: 0; }\n"
        "  table { font-size: 7pt; }\n"
        "  thead { display: table-header-group; }\n"
        "  th { position: static; -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
        "  tr { break-inside: avoid; }\n"
        "  tr td { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
        "}\n</style>\n</head>\n<body>\n");
    html += QStringLiteral("<h1>%1</h1>\n").arg(texts.heading.toHtmlEscaped());
    QString categories;
    for (int code = 1; code <= 4; ++code) {
        categories += QStringLiteral("<span style=\"background: %1; padding: 0 .3em;\">%2</span>%3")
                          .arg(cssColour(code), categoryOf(texts, code), code < 4 ? QStringLiteral(", ") : QString());
    }
    html += QStringLiteral("<p class=\"note\">%1 %2</p>\n<table>\n<thead>\n<tr>")
                .arg(texts.note.toHtmlEscaped().arg(QString::number(elements::Count), categories),
                     texts.unknown.toHtmlEscaped());
    for (const Column &c : Columns) {
        html += QStringLiteral("<th>%1").arg(headingOf(texts, c));
        if (const QString unit = unitOf(texts, c); !unit.isEmpty())
            html += QStringLiteral("<span class=\"unit\">(%1)</span>").arg(unit);
        html += QStringLiteral("</th>");
    }
    html += QStringLiteral("<th>%1</th></tr>\n</thead>\n<tbody>\n").arg(texts.category.toHtmlEscaped());

    for (int n = 1; n <= elements::Count; ++n) {
        const int code = int(elements::category(n));
        html += QStringLiteral("<tr class=\"%1\" id=\"e%2\">")
                    .arg(QLatin1StringView(CategoryClasses[code]))
                    .arg(n);
        for (const Column &c : Columns) {
            QString value = c.key == 0 ? QString::number(n)
                                       : profile::read(dataPath, QString::number(n),
                                                       QString::number(c.key), QString(),
                                                       profile::Unlimited);
            if (c.number && c.key != 0)
                value.replace(QLatin1Char('.'), texts.decimalMark);
            value = value.isEmpty() ? QStringLiteral("&mdash;") : value.toHtmlEscaped();
            if (c.key == elements::Name)
                value += formerly(dataPath, texts, n);
            const QString cls = c.key == elements::Symbol ? QStringLiteral(" class=\"sym\"")
                                : c.number                ? QStringLiteral(" class=\"num\"")
                                                          : QString();
            html += QStringLiteral("<td%1>%2</td>").arg(cls, value);
        }
        html += QStringLiteral("<td>%1</td></tr>\n").arg(categoryOf(texts, code));
    }
    html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return html;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "velmora_tabview: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4)
        return fail(QStringLiteral("usage: velmora_tabview <plain element data> <tabview.html> [<page texts>]"));
    const QString dataPath = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    if (!QFileInfo(dataPath).isReadable())
        return fail(QStringLiteral("cannot read \"%1\"").arg(dataPath));
    for (int n = 1; n <= elements::Count; ++n) {
        if (profile::read(dataPath, QString::number(n), QStringLiteral("1"), QString(), 255).isEmpty())
            return fail(QStringLiteral("\"%1\": element %2 has no name").arg(dataPath).arg(n));
    }
    Texts texts;
    if (argc == 4) {
        const QString textsPath = QString::fromLocal8Bit(argv[3]);
        if (!QFileInfo(textsPath).isReadable())
            return fail(QStringLiteral("cannot read \"%1\"").arg(textsPath));
        if (const QString error = readTexts(textsPath, texts); !error.isEmpty())
            return fail(error);
    }
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(page(dataPath, texts).toUtf8()) < 0 || !out.commit())
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(outPath, out.errorString()));
    return 0;
}
