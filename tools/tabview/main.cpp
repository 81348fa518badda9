// velmora_tabview: writes the tabular view, one printable HTML table of every element and its
// properties with their units, from the plain element data the scrambled files are made of.
//
//   velmora_tabview <plain element data> <tabview.html>
//
// Ends with status 1, naming the file, when the data cannot be read or the page written.

#include "categorycolours.h"
#include "elements.h"
#include "profile.h"

#include <QFileInfo>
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
QString formerly(const QString &dataPath, int n)
{
    const QString name = profile::read(dataPath, QString::number(n), QString::number(elements::FormerName),
                                       QString(), profile::Unlimited);
    if (name.isEmpty())
        return {};
    return QStringLiteral("<span class=\"former\">formerly %1 (%2)</span>")
        .arg(name.toHtmlEscaped(), elements::formerSymbol(n).toHtmlEscaped());
}

QString page(const QString &dataPath)
{
    QString html;
    html += QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Velmora - Tabular View of the Elements</title>\n<style>\n"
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
        "}\n</style>\n</head>\n<body>\n"
        "<h1>Velmora: the elements in a table</h1>\n"
        "<p class=\"note\">All ");
    html += QString::number(elements::Count);
    html += QStringLiteral(" elements in order of atomic number, each row in the colour of its category: ");
    for (int code = 1; code <= 4; ++code) {
        html += QStringLiteral("<span style=\"background: %1; padding: 0 .3em;\">%2</span>%3")
                    .arg(cssColour(code), QLatin1StringView(CategoryNames[code]),
                         code < 4 ? QStringLiteral(", ") : QStringLiteral("."));
    }
    html += QStringLiteral(" A dash (&mdash;) marks a value that is not known.</p>\n"
                           "<table>\n<thead>\n<tr>");
    for (const Column &c : Columns) {
        html += QStringLiteral("<th>%1").arg(QLatin1StringView(c.heading));
        if (*c.unit)
            html += QStringLiteral("<span class=\"unit\">(%1)</span>").arg(QLatin1StringView(c.unit));
        html += QStringLiteral("</th>");
    }
    html += QStringLiteral("<th>Category</th></tr>\n</thead>\n<tbody>\n");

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
            value = value.isEmpty() ? QStringLiteral("&mdash;") : value.toHtmlEscaped();
            if (c.key == elements::Name)
                value += formerly(dataPath, n);
            const QString cls = c.key == elements::Symbol ? QStringLiteral(" class=\"sym\"")
                                : c.number                ? QStringLiteral(" class=\"num\"")
                                                          : QString();
            html += QStringLiteral("<td%1>%2</td>").arg(cls, value);
        }
        html += QStringLiteral("<td>%1</td></tr>\n").arg(QLatin1StringView(CategoryNames[code]));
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
    if (argc != 3)
        return fail(QStringLiteral("usage: velmora_tabview <plain element data> <tabview.html>"));
    const QString dataPath = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    if (!QFileInfo(dataPath).isReadable())
        return fail(QStringLiteral("cannot read \"%1\"").arg(dataPath));
    for (int n = 1; n <= elements::Count; ++n) {
        if (profile::read(dataPath, QString::number(n), QStringLiteral("1"), QString(), 255).isEmpty())
            return fail(QStringLiteral("\"%1\": element %2 has no name").arg(dataPath).arg(n));
    }
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(page(dataPath).toUtf8()) < 0 || !out.commit())
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(outPath, out.errorString()));
    return 0;
}
