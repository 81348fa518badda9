#include "colourscale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::colourscale {
namespace {

// Viridis (van der Walt and Smith, 2015) at eleven even steps from 0 to 1, as 0xRRGGBB; between
// two steps the channels run straight from one to the next, which keeps within a unit or two of
// the published map.
constexpr std::array<quint32, 11> Viridis = {
    0x440154, 0x482576, 0x414487, 0x35608D, 0x2A788E, 0x21908C,
    0x22A884, 0x43BF71, 0x7AD151, 0xBBDF27, 0xFDE725,
};

int channel(quint32 colour, int shift) { return int((colour >> shift) & 0xFF); }

quint32 bgr(int red, int green, int blue) { return quint32(red) | (quint32(green) << 8) | (quint32(blue) << 16); }

// A channel's share of the light, worked out once for each of its levels: a repaint asks for
// tens of thousands of these.
double linear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            const double c = double(i) / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[size_t(channel)];
}

} // namespace

std::optional<Scale> scaleOf(std::span<const std::optional<double>> values)
{
    std::optional<Scale> scale;
    for (const std::optional<double> &v : values) {
        if (!v || !std::isfinite(*v))
            continue;
        if (!scale) {
            scale = Scale{*v, *v, false};
            continue;
        }
        scale->lowest = std::min(scale->lowest, *v);
        scale->highest = std::max(scale->highest, *v);
    }
    if (scale)
        scale->logarithmic = scale->lowest > 0 && scale->highest > 100 * scale->lowest;
    return scale;
}

double position(const Scale &scale, double value)
{
    if (!(scale.highest > scale.lowest))
        return 0.5;
    double p = 0;
    if (scale.logarithmic) {
        if (value <= 0)
            return 0;
        p = std::log(value / scale.lowest) / std::log(scale.highest / scale.lowest);
    } else {
        p = (value - scale.lowest) / (scale.highest - scale.lowest);
    }
    return std::isnan(p) ? 0 : std::clamp(p, 0.0, 1.0);
}

double valueAt(const Scale &scale, double position)
{
    position = std::clamp(position, 0.0, 1.0);
    if (scale.logarithmic)
        return scale.lowest * std::pow(scale.highest / scale.lowest, position);
    return scale.lowest + (scale.highest - scale.lowest) * position;
}

quint32 viridis(double position)
{
    if (std::isnan(position))
        position = 0;
    const double at = std::clamp(position, 0.0, 1.0) * double(Viridis.size() - 1);
    const size_t below = std::min(size_t(at), Viridis.size() - 2);
    const double t = at - double(below);
    const auto between = [&](int shift) {
        const int a = channel(Viridis[below], shift);
        const int b = channel(Viridis[below + 1], shift);
        return int(std::lround(a + (b - a) * t));
    };
    return bgr(between(16), between(8), between(0));
}

double luminance(quint32 colour)
{
    return 0.2126 * linear(channel(colour, 0)) + 0.7152 * linear(channel(colour, 8))
           + 0.0722 * linear(channel(colour, 16));
}

double contrast(quint32 a, quint32 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

quint32 mix(quint32 colour, quint32 towards, double amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    const auto blend = [&](int shift) {
        const int a = channel(colour, shift);
        return int(std::lround(a + (channel(towards, shift) - a) * amount));
    };
    return bgr(blend(0), blend(8), blend(16));
}

quint32 readableGreyOn(quint32 face)
{
    // The grey of least contrast that still reaches 4.5 to 1, darker or lighter than the face.
    quint32 best = 0;
    double bestContrast = 0;
    bool reached = false;
    for (int level = 0; level <= 255; ++level) {
        const quint32 grey = bgr(level, level, level);
        const double c = contrast(grey, face);
        const bool reaches = c >= 4.5;
        if ((reaches && (!reached || c < bestContrast)) || (!reached && !reaches && c > bestContrast)) {
            best = grey;
            bestContrast = c;
            reached = reaches;
        }
    }
    return best;
}

} // namespace velmora::colourscale
