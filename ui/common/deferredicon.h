#pragma once

#include <QIcon>

#include <functional>

namespace velmora {

// An icon whose pictures are made the first time it is shown or measured, not when it is made.
// Reading an icon's picture files costs a menu's worth of start-up time, and most menu pictures
// are not seen before the window is.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace velmora
