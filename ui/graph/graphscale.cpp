#include "graphscale.h"

#include <algorithm>
#include <cmath>

namespace velmora::graph {
namespace {

double powerOfTen(int exponent) { return std::pow(10.0, std::abs(exponent)); }

// A value read as single precision is off by a few parts in ten million, so a value that reads
// as a tick must still count as on the tick, not beyond it.
constexpr double OnTick = 1e-6;

} // namespace

ValueScale ValueScale::covering(double lowest, double highest, int maxIntervals)
{
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (highest == lowest)
        highest = 1;
    maxIntervals = std::max(maxIntervals, 1);

    ValueScale scale;
    scale.m_exponent = int(std::floor(std::log10((highest - lowest) / maxIntervals)));
    // Each pass tries the next coarser step: 1, 2, 5, 10, 20 ... times the first power of ten.
    for (int pass = 0; pass < 64; ++pass) {
        for (int mantissa : {1, 2, 5}) {
            scale.m_mantissa = mantissa;
            const double step = scale.tick(1) - scale.tick(0);
            const double first = std::floor(lowest / step + OnTick);
            const double last = std::ceil(highest / step - OnTick);
            if (last - first <= maxIntervals) {
                scale.m_first = (long long)first;
                scale.m_last = (long long)last;
                return scale;
            }
        }
        ++scale.m_exponent;
    }
    return scale;
}

double ValueScale::tick(int i) const
{
    const double units = double(m_first + i) * m_mantissa;
    return m_exponent < 0 ? units / powerOfTen(m_exponent) : units * powerOfTen(m_exponent);
}

QRectF centredBox(const QString &text, double x, double top, double right, const TextMetrics &metrics)
{
    const double width = metrics.widthOf(text);
    const double left = std::clamp(x - width / 2, 0.0, std::max(right - width, 0.0));
    return {left, top, width, double(metrics.height)};
}

std::vector<Tick> placeSymbols(const ElementPlaces &x, double top, int rows, double right,
                               const TextMetrics &metrics, int *rowsUsed)
{
    *rowsUsed = 0;
    std::vector<Tick> symbols;
    if (rows < 1 || metrics.height <= 0)
        return symbols;
    const auto boxOf = [&](int n, int row) {
        return centredBox(elements::symbol(n), x[size_t(n)], top + row * (metrics.height + TextGap),
                          right, metrics);
    };
    bool oneRow = true;
    for (int n = 1; n < elements::Count && oneRow; ++n)
        oneRow = boxOf(n, 0).right() + TextGap <= boxOf(n + 1, 0).left();

    const int used = oneRow || rows < 2 ? 1 : 2;
    std::array<double, 2> end = {-TextGap, -TextGap};
    for (int n = 1; n < elements::Count; ++n) {
        const int row = used == 2 && n % 2 == 0 ? 1 : 0;
        const QRectF box = boxOf(n, row);
        if (box.left() < end[size_t(row)] + TextGap)
            continue;
        end[size_t(row)] = box.right();
        symbols.push_back({elements::symbol(n), box, {}, {}});
    }
    // The last element ends the scale and is always named: the symbols before it on its row that
    // it would touch give way to it.
    const QRectF last = boxOf(elements::Count, used == 2 && elements::Count % 2 == 0 ? 1 : 0);
    for (auto it = symbols.end(); it != symbols.begin();) {
        --it;
        if (it->box.top() != last.top())
            continue;
        if (it->box.right() + TextGap <= last.left())
            break;
        it = symbols.erase(it);
    }
    symbols.push_back({elements::symbol(elements::Count), last, {}, {}});
    *rowsUsed = used;
    return symbols;
}

} // namespace velmora::graph
