#include "chartmodes.h"

#include "elementchart.h"
#include "elements.h"
#include "elementtext.h"
#include "propertycolouring.h"
#include "statecolouring.h"
#include "temperatureunit.h"
#include "trendcolouring.h"
#include "trends.h"
#include "yearcolouring.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>

namespace velmora {
namespace {

QAction *checkable(QAction *action, QActionGroup *group)
{
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

ChartModes::ChartModes(ElementChart &chart)
    : QObject(&chart)
    , byCategory(new QAction(tr("By &Category"), this))
    , byProperty(new QMenu(tr("By &Property"), &chart))
    , byState(new QAction(tr("By &State of Matter"), this))
    , byYear(new QAction(tr("By &Year of Discovery"), this))
    , temperatureUnit(new QMenu(tr("Temperature &Unit"), &chart))
    , kelvin(new QAction(tr("&Kelvin"), this))
    , celsius(new QAction(tr("&Celsius"), this))
    , fahrenheit(new QAction(tr("&Fahrenheit"), this))
    , m_chart(chart)
    , m_modes(new QActionGroup(this))
    , m_fields(new QActionGroup(this))
    , m_units(new QActionGroup(this))
    , m_field(prefs::chartField())
    , m_storedMode(new RestingPreference(prefs::ChartMode, chart.window(), this))
    , m_storedField(new RestingPreference(prefs::ChartField, chart.window(), this))
{
    for (QAction *mode : {byCategory, byProperty->menuAction(), byState, byYear})
        checkable(mode, m_modes);
    byCategory->setChecked(true);
    connect(byCategory, &QAction::triggered, this, [this] { choose(prefs::Colouring::Category); });
    connect(byState, &QAction::triggered, this, [this] { choose(prefs::Colouring::State); });
    connect(byYear, &QAction::triggered, this, [this] { choose(prefs::Colouring::Year); });

    for (size_t i = 0; i < trends::NumericFields.size(); ++i) {
        const int key = trends::NumericFields[i];
        QAction *item = checkable(byProperty->addAction(QString()), m_fields);
        item->setChecked(key == m_field);
        connect(item, &QAction::triggered, this, [this, key] { choose(prefs::Colouring::Property, key); });
        fields[i] = item;
    }

    const std::array<std::pair<QAction *, temperature::Unit>, 3> units = {{
        {kelvin, temperature::Unit::Kelvin},
        {celsius, temperature::Unit::Celsius},
        {fahrenheit, temperature::Unit::Fahrenheit},
    }};
    for (const auto &[item, unit] : units) {
        temperatureUnit->addAction(checkable(item, m_units));
        connect(item, &QAction::triggered, this,
                [this, unit] { TemperatureUnit::instance().choose(unit, m_chart.window()); });
    }
    connect(&TemperatureUnit::instance(), &TemperatureUnit::changed, this, &ChartModes::checkUnit);
    checkUnit();
}

void ChartModes::addTo(QMenu &view)
{
    view.addAction(byCategory);
    view.addMenu(byProperty);
    view.addAction(byState);
    view.addAction(byYear);
    view.addSeparator();
    view.addMenu(temperatureUnit);
    view.addSeparator();
    const ElementChart::ZoomActions zoom = m_chart.zoomActions();
    nameZoom();
    view.addActions({zoom.in, zoom.out, zoom.fit});
}

void ChartModes::nameZoom()
{
    const ElementChart::ZoomActions zoom = m_chart.zoomActions();
    zoom.in->setText(tr("Zoom &In"));
    zoom.out->setText(tr("Zoom &Out"));
    zoom.fit->setText(tr("&Fit to Window"));
}

void ChartModes::retranslate()
{
    byCategory->setText(tr("By &Category"));
    byProperty->setTitle(tr("By &Property"));
    byState->setText(tr("By &State of Matter"));
    byYear->setText(tr("By &Year of Discovery"));
    temperatureUnit->setTitle(tr("Temperature &Unit"));
    kelvin->setText(tr("&Kelvin"));
    celsius->setText(tr("&Celsius"));
    fahrenheit->setText(tr("&Fahrenheit"));
    nameZoom();
    nameFields();
}

void ChartModes::nameFields()
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const int key = trends::NumericFields[i];
        QString name = elementtext::fieldName(key).trimmed();
        if (name.isEmpty())
            name = PropertyColouring::tr("Field %1").arg(QLocale().toString(key));
        // A name is shown as it stands: an "&" in it is no mnemonic.
        fields[i]->setText(name.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
}

void ChartModes::load()
{
    nameFields();
    const prefs::Colouring stored = prefs::chartMode();
    if (stored != prefs::Colouring::Category)
        show(stored, m_field);
}

prefs::Colouring ChartModes::mode() const { return m_mode; }

int ChartModes::field() const { return m_field; }

void ChartModes::choose(prefs::Colouring mode, int field)
{
    if (mode == prefs::Colouring::Property && trends::isNumericField(field)) {
        m_field = field;
        m_storedField->set(QString::number(field));
    }
    m_storedMode->set(prefs::chartModeText(mode));
    show(mode, m_field);
}

void ChartModes::show(prefs::Colouring mode, int field)
{
    m_mode = mode;
    QWidget &frame = *m_chart.Frame2;
    switch (mode) {
    case prefs::Colouring::Category:
        m_chart.setColouring(nullptr);
        byCategory->setChecked(true);
        return;
    case prefs::Colouring::Property:
        m_chart.setColouring(std::make_unique<PropertyColouring>(frame, field));
        byProperty->menuAction()->setChecked(true);
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i]->setChecked(trends::NumericFields[i] == field);
        return;
    case prefs::Colouring::State:
        m_chart.setColouring(std::make_unique<StateColouring>(frame));
        byState->setChecked(true);
        return;
    case prefs::Colouring::Year:
        m_chart.setColouring(std::make_unique<YearColouring>(frame));
        byYear->setChecked(true);
        return;
    }
}

void ChartModes::checkUnit()
{
    switch (TemperatureUnit::instance().unit()) {
    case temperature::Unit::Kelvin:
        kelvin->setChecked(true);
        break;
    case temperature::Unit::Celsius:
        celsius->setChecked(true);
        break;
    case temperature::Unit::Fahrenheit:
        fahrenheit->setChecked(true);
        break;
    }
}

} // namespace velmora
