#include "categorycolours.h"

#include "numbers.h"
#include "preferences.h"

namespace velmora::categorycolours {

std::optional<quint32> parse(QStringView text)
{
    const std::optional<double> number = numbers::parse(text);
    if (!number)
        return std::nullopt;
    const double whole = numbers::roundHalfEven(*number);
    if (!(whole >= 0 && whole <= 0xFFFFFF))
        return std::nullopt;
    return quint32(whole);
}

quint32 defaultColour(int code)
{
    return parse(QString::fromLatin1(prefs::Colours[code].defaultValue)).value_or(0);
}

std::optional<quint32> stored(int code)
{
    return parse(prefs::get(prefs::Colours[code]));
}

bool store(int code, quint32 colour)
{
    return prefs::save(prefs::Colours[code], QString::number(colour));
}

} // namespace velmora::categorycolours
