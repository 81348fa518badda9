#include "sharedpalettes.h"

#include <algorithm>

namespace velmora {

QPalette SharedPalettes::shared(const QPalette &palette)
{
    // Equality compares the brushes of every group and role, not the cache key.
    auto it = std::find_if(m_palettes.begin(), m_palettes.end(),
                           [&palette](const QPalette &kept) { return kept.isCopyOf(palette) || kept == palette; });
    if (it == m_palettes.end()) {
        if (int(m_palettes.size()) >= Capacity)
            m_palettes.pop_back();
        m_palettes.insert(m_palettes.begin(), palette);
    } else if (it != m_palettes.begin()) {
        std::rotate(m_palettes.begin(), it, it + 1);
    }
    QPalette copy = m_palettes.front();
    // The current group is a property of the copy, not of the shared data: it keeps the key.
    copy.setCurrentColorGroup(palette.currentColorGroup());
    return copy;
}

} // namespace velmora
