#include "chartzoom.h"

#include "charttable.h"
#include "preferences.h"
#include "twips.h"

#include <algorithm>
#include <cmath>

namespace velmora::chartzoom {

static_assert(Minimum == prefs::ZoomMinimum && Maximum == prefs::ZoomMaximum,
              "the stored zoom takes the range of the steps");

int toPixels(double twips, int percent) { return twips::toPixels(twips * percent / 100.0); }

QPoint point(int left, int top, int percent) { return {toPixels(left, percent), toPixels(top, percent)}; }

// Each edge and size rounded on its own, as at 100%, so that 100% is the design to the pixel.
QRect rect(int left, int top, int width, int height, int percent)
{
    return {point(left, top, percent), QSize(toPixels(width, percent), toPixels(height, percent))};
}

double toTwips(int pixels, int percent) { return twips::fromPixels(pixels) * 100.0 / percent; }

int fit(QSize shown)
{
    // Rounded down, so that the table's rounded size never exceeds the space.
    const auto largest = [](int pixels, int twips) {
        return int(std::floor(twips::fromPixels(pixels) * 100.0 / twips));
    };
    const int percent = std::min(largest(shown.width(), chart::TableWidth),
                                 largest(shown.height(), chart::TableHeight));
    return std::clamp(percent, 100, Maximum);
}

int stepIn(int percent)
{
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.end() ? std::max(percent, Maximum) : *next;
}

int stepOut(int percent)
{
    const auto next = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.begin() ? std::min(percent, Minimum) : *(next - 1);
}

QPoint scrolledTo(int horizontal, int vertical, int percent)
{
    return {-toPixels(horizontal, percent), -toPixels(vertical, percent)};
}

// Counted in the table's pixels as drawn, so that a table that shows whole at the zoom gets no
// range at all; rounded up, so that the far edge can always be reached.
int scrollRange(int tableTwips, int shownPixels, int percent)
{
    const int hidden = toPixels(tableTwips, percent) - shownPixels;
    return hidden > 0 ? int(std::ceil(toTwips(hidden, percent))) : 0;
}

int valueKeeping(double twips, int screen, int percent) { return int(std::lround(twips - toTwips(screen, percent))); }

} // namespace velmora::chartzoom
