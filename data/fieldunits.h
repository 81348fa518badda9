#pragma once

#include "elements.h"

#include <QCoreApplication>
#include <QString>

// The unit of each element field, one table for every window that names one: the properties
// window shows it beside the value, the graphs in the axis caption and the readout.
namespace velmora::elements {

struct Unit {
    // As written on the line; nullptr for a field without a unit.
    const char *text = nullptr;
    // Written raised right after it (the "3" of cubic metres); nullptr when nothing is.
    const char *raised = nullptr;
};

constexpr Unit unit(int key)
{
    switch (key) {
    case AtomicWeight:
        return {QT_TRANSLATE_NOOP("velmora::units", "g/mole")};
    case BoilingPoint:
    case MeltingPoint:
        return {"K"};
    case Ionisation:
    case Ionisation2:
        return {"eV"};
    case AtomicRadius:
        return {QT_TRANSLATE_NOOP("velmora::units", "Angstroms")};
    case Density:
        return {"kg/m", "3"};
    default:
        return {};
    }
}

// The unit in plain text, the raised part on the line ("kg/m3"); empty for a field without one.
// Always English: stored files and the export must not change with the language.
inline QString unitText(int key)
{
    const Unit u = unit(key);
    return QString::fromLatin1(u.text) + QString::fromLatin1(u.raised);
}

// The unit's words as a reader sees them, in the language in use (es "g/mol"); without the
// raised part, which windows that can raise it draw themselves. Empty for a field without one.
inline QString shownUnitWords(int key)
{
    const char *text = unit(key).text;
    return text ? QCoreApplication::translate("velmora::units", text) : QString();
}

// As unitText, in the language in use: what windows, graphs and legends write.
inline QString shownUnitText(int key)
{
    const Unit u = unit(key);
    return shownUnitWords(key) + QString::fromLatin1(u.raised);
}

} // namespace velmora::elements
