#pragma once

#include "preferences.h"

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;

namespace velmora {

class ElementChart;
class RestingPreference;

// What the chart's colours show, as the View menu offers it: the categories (the default), one
// numeric field, the state of matter at a temperature, or the year of discovery; the temperature
// unit; and the chart's zoom commands. Exactly one of the four is checked, and in the submenu of
// the fields the one shown. The choice is kept in the preferences and shown again at the next
// start; the temperature and the year are kept by their colourings.
class ChartModes final : public QObject
{
    Q_OBJECT

public:
    explicit ChartModes(ElementChart &chart);
    Q_DISABLE_COPY_MOVE(ChartModes)

    QAction *const byCategory;
    QMenu *const byProperty;
    QAction *const byState;
    QAction *const byYear;
    // By trends::NumericFields, in their order.
    std::array<QAction *, 7> fields{};
    QMenu *const temperatureUnit;
    QAction *const kelvin;
    QAction *const celsius;
    QAction *const fahrenheit;

    // Adds the items to the window's View menu, the chart's zoom commands last.
    void addTo(QMenu &view);

    // Names the fields as the working copy names them (as the graph window lists them) and shows
    // the stored choice; before it the chart shows the categories.
    void load();
    // The texts anew, in the language in use: the modes, the units, the zoom and the fields.
    void retranslate();

    prefs::Colouring mode() const;
    int field() const;
    // Shows the mode, for Property the field given (or the one chosen last), and keeps the choice.
    void choose(prefs::Colouring mode, int field = 0);

private:
    void nameZoom();
    void nameFields();
    void show(prefs::Colouring mode, int field);
    void checkUnit();

    ElementChart &m_chart;
    QActionGroup *const m_modes;
    QActionGroup *const m_fields;
    QActionGroup *const m_units;
    prefs::Colouring m_mode = prefs::Colouring::Category;
    int m_field;
    // Written once the choice has rested, so that the repaint waits for no disk.
    RestingPreference *const m_storedMode;
    RestingPreference *const m_storedField;
};

} // namespace velmora
