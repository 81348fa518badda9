#pragma once

#include <QtGlobal>

#include <optional>
#include <span>

// A field's known values on a colour scale. Colours are whole numbers laid out 0x00BBGGRR, red in
// the low byte, as everywhere in the program.
namespace velmora::colourscale {

// Where the values of a field lie: from the smallest to the largest known value, on a
// logarithmic scale where they span more than two decades.
struct Scale {
    double lowest = 0;
    double highest = 0;
    bool logarithmic = false;
};

// The scale of the known values (std::nullopt among them is unknown and left out); std::nullopt
// when none is known. It is logarithmic when the largest is more than 100 times the smallest and
// every known value is above 0: a value of 0 or below has no place on a logarithmic scale, and
// calling it unknown would hide a value that is known, so a field that holds one is linear.
std::optional<Scale> scaleOf(std::span<const std::optional<double>> values);

// Where a value lies on the scale: 0 at the smallest, 1 at the largest, held within; 0.5 on a
// scale of one value. On a logarithmic scale a value of 0 or below lies at 0.
double position(const Scale &scale, double value);
// The value at a position from 0 to 1: on a logarithmic scale the geometric mean at 0.5.
double valueAt(const Scale &scale, double position);

// The viridis colour map at a position from 0 (dark blue-violet) to 1 (yellow), held within:
// perceptually uniform, readable with the common colour-vision deficiencies and in grey, its
// lightness rising all the way.
quint32 viridis(double position);

// The face of an element whose value is unknown: a neutral grey, off the viridis map.
inline constexpr quint32 UnknownColour = 0x00D0D0D0;

// WCAG relative luminance (0 black to 1 white) and the contrast ratio of two colours (1 to 21).
double luminance(quint32 colour);
double contrast(quint32 a, quint32 b);

// `amount` (0 to 1) of the way from `colour` to `towards`, channel by channel.
quint32 mix(quint32 colour, quint32 towards, double amount);

// The grey nearest to `face` that still reads on it with a contrast of at least 4.5 to 1 (WCAG AA
// for text), black or white where no grey does: a faded caption that stays readable.
quint32 readableGreyOn(quint32 face);

} // namespace velmora::colourscale
