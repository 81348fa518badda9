#pragma once

#include "temperature.h"

#include <QObject>

class QWidget;

namespace velmora {

// The unit temperatures are shown and typed in, one for the whole program. Windows read it when
// they show a temperature and follow `changed` while they are open; the choice is kept in the
// preferences, and the data keeps kelvin whatever the unit.
class TemperatureUnit final : public QObject
{
    Q_OBJECT

public:
    static TemperatureUnit &instance();
    Q_DISABLE_COPY_MOVE(TemperatureUnit)

    temperature::Unit unit() const;
    // Keeps the choice (a preferences file that cannot be written is reported once, over
    // `parent`) and tells every open window.
    void choose(temperature::Unit unit, QWidget *parent = nullptr);

signals:
    void changed(temperature::Unit unit);

private:
    TemperatureUnit() = default;
};

} // namespace velmora
