#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Temperatures are stored in kelvin and shown in the unit the user chose. A stored value keeps its
// precision in every unit: it is shown with as many decimals as it is stored with, converted
// exactly in decimal and rounded only once (halves to the even neighbour), so that 1811.15 K
// reads 1538 °C and 2800.4 °F, never 1537.9999.
namespace velmora::temperature {

enum class Unit { Kelvin, Celsius, Fahrenheit };

// "K", "°C", "°F".
QString symbol(Unit unit);

// The plain value in the unit, for scales and colours; no rounding.
double fromKelvin(double kelvin, Unit unit);
double toKelvin(double value, Unit unit);

// A stored kelvin text converted: its digits (with "." as the decimal point, as stored files
// write numbers) and its value. std::nullopt for a text that is no plain decimal number
// (optional sign, digits, an optional point and fraction, blanks around): an unknown stays unknown.
struct Converted {
    QString text;
    double value = 0;
};
std::optional<Converted> convert(QStringView kelvinText, Unit unit);

// The same for showing: the locale's decimal mark, trailing zeros of the fraction dropped.
// The stored text itself when it is no number.
QString display(QStringView kelvinText, Unit unit, const QLocale &locale = QLocale());

// The preference's text ("K", "C", "F") and back; anything else reads as kelvin.
QString code(Unit unit);
Unit fromCode(QStringView code);

} // namespace velmora::temperature
