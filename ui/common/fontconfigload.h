#pragma once

#include <thread>

namespace velmora {

// Reading the desktop's font configuration (its XML files and font caches) is the largest single
// cost of a start, and the first text measured waits for it. It needs no window system, so this
// starts it on a thread of its own while the application connects to the display.
class FontConfigLoad final
{
public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad &) = delete;
    FontConfigLoad &operator=(const FontConfigLoad &) = delete;

    // Waits until the configuration is loaded. Call before any text is measured: a lookup made
    // meanwhile would load a second copy (correctly, but for nothing).
    void wait();

private:
    std::thread m_thread;
};

} // namespace velmora
