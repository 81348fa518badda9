#pragma once

#include "elements.h"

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
        return {"g/mole"};
    case BoilingPoint:
    case MeltingPoint:
        return {"K"};
    case Ionisation:
    case Ionisation2:
        return {"eV"};
    case AtomicRadius:
        return {"Angstroms"};
    case Density:
        return {"kg/m", "3"};
    default:
        return {};
    }
}

// The unit in plain text, the raised part on the line ("kg/m3"); empty for a field without one.
inline QString unitText(int key)
{
    const Unit u = unit(key);
    return QString::fromLatin1(u.text) + QString::fromLatin1(u.raised);
}

} // namespace velmora::elements
