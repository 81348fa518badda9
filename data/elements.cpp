#include "elements.h"

#include "profile.h"
#include "programfolder.h"

#include <array>

namespace velmora::elements {
namespace {

constexpr std::array<const char *, Count> Symbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
    "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",
    "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo",
    "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba",
    "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb",
    "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po",
    "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf",
    "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn",
    "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

struct Renamed {
    int element;
    const char *symbol;
};
constexpr Renamed FormerSymbols[] = {{104, "Ku"}, {105, "Ha"}, {110, "Uun"}, {111, "Uuu"}, {112, "Uub"}};

// Groups 17 and 18 count by their group: tennessine with the halogens, as astatine, and
// oganesson with the rare gases, whatever their predicted properties. The metalloids are the
// staircase from boron to polonium, so 113 to 116, left of it, are metals.
constexpr int NonMetals[] = {1, 6, 7, 8, 9, 15, 16, 17, 34, 35, 53, 85, 117};
constexpr int Metalloids[] = {5, 14, 32, 33, 51, 52, 84};
constexpr int RareGases[] = {2, 10, 18, 36, 54, 86, 118};

bool valid(int n) { return n >= 1 && n <= Count; }

template <size_t N>
bool contains(const int (&list)[N], int n)
{
    for (int x : list) {
        if (x == n)
            return true;
    }
    return false;
}

// Group (1-18) and period (1-7) of the main chart; 0 for the lanthanide and actinide rows.
struct Cell {
    int group;
    int period;
};

Cell cellOf(int n)
{
    if (n <= 2)
        return {n == 1 ? 1 : 18, 1};
    // Periods 2 and 3: two s-block elements, then six p-block elements in groups 13-18.
    for (int period = 2; period <= 3; ++period) {
        const int first = period == 2 ? 3 : 11;
        if (n < first + 8)
            return {n - first < 2 ? n - first + 1 : n - first + 11, period};
    }
    if (n <= 36)
        return {n - 18, 4};
    if (n <= 54)
        return {n - 36, 5};
    if (n <= 56)
        return {n - 54, 6};
    if (n <= 71)
        return {0, 0};
    if (n <= 86)
        return {n - 68, 6};
    if (n <= 88)
        return {n - 86, 7};
    if (n <= 103)
        return {0, 0};
    return {n - 100, 7};
}

} // namespace

QString symbol(int n) { return valid(n) ? QString::fromLatin1(Symbols[size_t(n - 1)]) : QString(); }

Category category(int n)
{
    if (contains(NonMetals, n))
        return Category::NonMetal;
    if (contains(Metalloids, n))
        return Category::Metalloid;
    if (contains(RareGases, n))
        return Category::RareGas;
    return Category::Metal;
}

QPoint buttonPosition(int n)
{
    if (!valid(n))
        return {};
    if (n >= 57 && n <= 71)
        return {2280 + 600 * (n - 57), 5040};
    if (n >= 89 && n <= 103)
        return {2280 + 600 * (n - 89), 5520};
    const Cell c = cellOf(n);
    return {480 + 600 * (c.group - 1), 1200 + 480 * (c.period - 1)};
}

QString caption(int n)
{
    if (!valid(n))
        return {};
    // Enough blanks that number and symbol never share a line of a 615-twip button.
    return QString::number(n) + QStringLiteral("          ") + symbol(n);
}

namespace {
// Section and key names of the usual numbers, made once: a calculation asks for thousands.
constexpr int NamedNumbers = Count + 1;
const QString &numberName(int n)
{
    static const std::array<QString, NamedNumbers> names = [] {
        std::array<QString, NamedNumbers> all;
        for (int i = 0; i < int(all.size()); ++i)
            all[size_t(i)] = QString::number(i);
        return all;
    }();
    return names[size_t(n)];
}
QString name(int n) { return n >= 0 && n < NamedNumbers ? numberName(n) : QString::number(n); }
} // namespace

QString formerSymbol(int n)
{
    for (const Renamed &r : FormerSymbols) {
        if (r.element == n)
            return QString::fromLatin1(r.symbol);
    }
    return {};
}

QString formerName(int n) { return formerSymbol(n).isEmpty() ? QString() : read(n, FormerName, QString(), 255); }

int formerlyCalled(const QString &text, Field field)
{
    for (const Renamed &r : FormerSymbols) {
        const QString former = field == Symbol ? QString::fromLatin1(r.symbol)
                               : field == Name ? formerName(r.element)
                                               : QString();
        if (!former.isEmpty() && former.compare(text, Qt::CaseInsensitive) == 0)
            return r.element;
    }
    return 0;
}

QString read(const QString &section, int key, const QString &defaultValue, int bufferSize)
{
    return profile::read(ProgramFolder::file(ProgramFolder::File::Zarth), section, name(key),
                         defaultValue, bufferSize);
}


QString read(int element, int key, const QString &defaultValue, int bufferSize)
{
    return readFrom(ProgramFolder::file(ProgramFolder::File::Zarth), element, key, defaultValue,
                    bufferSize);
}

QString readFrom(const QString &workingCopy, int element, int key, const QString &defaultValue,
                 int bufferSize)
{
    return profile::read(workingCopy, name(element), name(key), defaultValue, bufferSize);
}

} // namespace velmora::elements
