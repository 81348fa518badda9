#include "fontconfigload.h"

#include <fontconfig/fontconfig.h>

namespace velmora {

// FcInit() installs the configuration it loads as the process's current one, the one Qt's font
// database asks for; a configuration already current is kept.
FontConfigLoad::FontConfigLoad()
    : m_thread([] { FcInit(); })
{
}

FontConfigLoad::~FontConfigLoad() { wait(); }

void FontConfigLoad::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace velmora
