#pragma once

#include <QPalette>

#include <vector>

namespace velmora {

// One shared copy of each distinct palette: palettes with the same colours come back as copies of
// one palette, with one cache key. Qt gives every widget that has a palette of its own, or sits
// in a window that has one, a palette with a new cache key when the widget is made; the style
// keys the pictures it caches by that key. Drawn with the shared copy, a control that looks the
// same as one drawn before finds that picture instead of adding a new one.
//
// At most Capacity palettes are kept; the one used longest ago makes room for a new one.
class SharedPalettes final
{
public:
    static constexpr int Capacity = 32;

    SharedPalettes() = default;
    Q_DISABLE_COPY_MOVE(SharedPalettes)

    // A palette equal to `palette` in every colour and brush, with the same current colour group,
    // whose cache key is the same for every equal palette asked for.
    QPalette shared(const QPalette &palette);

    int size() const { return int(m_palettes.size()); }

private:
    // Most recently used first.
    std::vector<QPalette> m_palettes;
};

} // namespace velmora
