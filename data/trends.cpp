#include "trends.h"

#include "colourscale.h"
#include "elements.h"
#include "numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velmora::trends {
namespace {

constexpr int ValueBuffer = 255;

std::optional<double> temperature(std::optional<double> kelvin)
{
    return kelvin && *kelvin >= 0 ? kelvin : std::nullopt;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool antiquity(QStringView text)
{
    for (const char *word : {"ancient", "antiquity", "prehistor"}) {
        if (text.contains(QLatin1StringView(word), Qt::CaseInsensitive))
            return true;
    }
    // "BC" and "B.C." as words of their own, not inside another word.
    const QString squeezed = text.toString().remove(QLatin1Char('.')).toUpper();
    for (const QString &word : squeezed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("BC") || word == QLatin1String("BCE"))
            return true;
    }
    return false;
}

} // namespace

bool isNumericField(int key) { return std::find(NumericFields.begin(), NumericFields.end(), key) != NumericFields.end(); }

bool isTemperatureField(int key) { return key == elements::MeltingPoint || key == elements::BoilingPoint; }

Entry read(int element, int field)
{
    Entry entry;
    entry.text = elements::read(element, field, QString(), ValueBuffer).trimmed();
    const std::optional<double> number = numbers::parse(entry.text);
    if (number && std::isfinite(*number))
        entry.number = number;
    return entry;
}

quint32 stateColour(State state)
{
    switch (state) {
    case State::Solid:
        return 0x00884400; // #004488
    case State::Liquid:
        return 0x006655BB; // #BB5566
    case State::Gas:
        return 0x0033AADD; // #DDAA33
    case State::Unknown:
        break;
    }
    return colourscale::UnknownColour;
}

State stateAt(double kelvin, std::optional<double> melting, std::optional<double> boiling)
{
    melting = temperature(melting);
    boiling = temperature(boiling);
    if (melting && boiling && *boiling <= *melting)
        return kelvin < *boiling ? State::Solid : State::Gas;
    if (melting && kelvin < *melting)
        return State::Solid;
    if (boiling && kelvin >= *boiling)
        return State::Gas;
    if (melting && boiling)
        return State::Liquid;
    return State::Unknown;
}

Discovery discoveryOf(QStringView text)
{
    if (antiquity(text))
        return {Discovery::Kind::Antiquity, 0};
    qsizetype start = 0;
    while (start < text.size() && !isDigit(text[start]))
        ++start;
    qsizetype end = start;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    const qsizetype digits = end - start;
    if (digits == 0 || digits > 4)
        return {};
    return {Discovery::Kind::Year, text.mid(start, digits).toInt()};
}

std::optional<bool> knownIn(const Discovery &discovery, int year)
{
    switch (discovery.kind) {
    case Discovery::Kind::Antiquity:
        return true;
    case Discovery::Kind::Year:
        return discovery.year <= year;
    case Discovery::Kind::Unknown:
        break;
    }
    return std::nullopt;
}

int latestYear()
{
    int latest = YearMinimum + 1;
    for (int n = 1; n <= elements::Count; ++n) {
        const Discovery d = discoveryOf(read(n, elements::Year).text);
        if (d.kind == Discovery::Kind::Year)
            latest = std::max(latest, d.year);
    }
    return std::min(latest, YearMaximum);
}

} // namespace velmora::trends
