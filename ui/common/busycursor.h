#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace velmora {

// The busy pointer for work the user waits on, for as long as this lives.
class BusyCursor final
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

} // namespace velmora
