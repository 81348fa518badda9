#include "statecolouring.h"

#include "colours.h"
#include "legendparts.h"
#include "temperatureunit.h"

#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace velmora {
namespace {

using legendparts::px;
using trends::State;

constexpr std::array<State, 4> Shown = {State::Solid, State::Liquid, State::Gas, State::Unknown};

} // namespace

StateLegend::StateLegend(QWidget *frame)
    : LegendContent(frame)
    , temperature(new legendparts::ValueSlider(QString(), this))
{
    for (State state : Shown) {
        auto *swatch = new legendparts::Swatch(this);
        swatch->setColours(fromBgr(trends::stateColour(state)));
        swatches[size_t(state)] = swatch;
        names[size_t(state)] = legendparts::label(QString(), this);
    }
    retranslate();
}

void StateLegend::retranslate()
{
    temperature->setCaption(tr("Te&mperature:"));
    for (State state : Shown) {
        swatches[size_t(state)]->setLetter(StateColouring::letter(state));
        names[size_t(state)]->setText(StateColouring::name(state));
    }
}

void StateLegend::place(int percent)
{
    const QFontMetrics metrics = fontMetrics();
    const int pad = px(120, percent);
    int y = qMax(px(240, percent), metrics.height() + px(30, percent));
    const QSize slider = temperature->place(percent);
    temperature->move(pad, y);
    y += slider.height() + px(90, percent);

    const int side = qMax(px(255, percent), metrics.height() + px(30, percent));
    int x = pad;
    for (State state : Shown) {
        swatches[size_t(state)]->setGeometry(x, y, side, side);
        x += side + px(90, percent);
        const QSize text = legendparts::textSize(names[size_t(state)]);
        names[size_t(state)]->setGeometry(QRect(QPoint(x, y + (side - text.height()) / 2), text));
        x += text.width() + px(240, percent);
    }
    y += side;
    const int right = std::max(temperature->geometry().right() + 1, x - px(240, percent));
    m_size = QSize(right + pad, y + px(120, percent));
}

QSize StateLegend::frameSize(int) const { return m_size; }

QList<QWidget *> StateLegend::controls() const { return {temperature->slider, temperature->spinBox}; }

StateColouring::StateColouring(QWidget &frame)
    : TrendColouring(frame)
    , m_kelvin(prefs::chartTemperature())
    , m_legend(new StateLegend(&frame))
    , m_stored(new RestingPreference(prefs::ChartTemperature, frame.window(), this))
{
    showUnit();
    connect(m_legend->temperature, &legendparts::ValueSlider::valueChanged, this, &StateColouring::chosen);
    connect(&TemperatureUnit::instance(), &TemperatureUnit::changed, this, [this] {
        showUnit();
        Q_EMIT changed();
    });
}

StateColouring::~StateColouring() { delete m_legend; }

void StateColouring::showUnit()
{
    const temperature::Unit unit = TemperatureUnit::instance().unit();
    m_legend->temperature->setRange(temperature::fromKelvin(trends::TemperatureMinimum, unit),
                                    temperature::fromKelvin(trends::TemperatureMaximum, unit), 2,
                                    QLatin1Char(' ') + temperature::symbol(unit), 100);
    m_legend->temperature->setValue(temperature::fromKelvin(m_kelvin, unit));
    const QString unitName = unit == temperature::Unit::Celsius      ? tr("degrees Celsius")
                             : unit == temperature::Unit::Fahrenheit ? tr("degrees Fahrenheit")
                                                                     : tr("kelvin");
    m_legend->temperature->spinBox->setAccessibleDescription(unitName);
}

void StateColouring::chosen(double shownValue)
{
    const double kelvin = temperature::toKelvin(shownValue, TemperatureUnit::instance().unit());
    m_kelvin = std::clamp(kelvin, trends::TemperatureMinimum, trends::TemperatureMaximum);
    m_stored->set(prefs::chartTemperatureText(m_kelvin));
    Q_EMIT changed();
}

double StateColouring::kelvin() const { return m_kelvin; }

void StateColouring::setKelvin(double kelvin)
{
    kelvin = std::clamp(kelvin, trends::TemperatureMinimum, trends::TemperatureMaximum);
    m_legend->temperature->setValue(temperature::fromKelvin(kelvin, TemperatureUnit::instance().unit()));
    m_kelvin = kelvin;
    m_stored->set(prefs::chartTemperatureText(m_kelvin));
    Q_EMIT changed();
}

trends::State StateColouring::state(int n) const { return m_states[size_t(n - 1)]; }

QString StateColouring::name(State state)
{
    switch (state) {
    case State::Solid:
        return tr("solid");
    case State::Liquid:
        return tr("liquid");
    case State::Gas:
        return tr("gas");
    case State::Unknown:
        break;
    }
    return tr("unknown");
}

QString StateColouring::letter(State state)
{
    switch (state) {
    case State::Solid:
        return tr("s", "the letter of a solid");
    case State::Liquid:
        return tr("l", "the letter of a liquid");
    case State::Gas:
        return tr("g", "the letter of a gas");
    case State::Unknown:
        break;
    }
    return QStringLiteral("?");
}

void StateColouring::refresh()
{
    readPaper();
    const temperature::Unit unit = TemperatureUnit::instance().unit();
    const QString at = tr("%1 %2", "a temperature and its unit").arg(shownTemperature(m_kelvin, unit), temperature::symbol(unit));
    for (int n = 1; n <= elements::Count; ++n) {
        const State state = trends::stateAt(m_kelvin, trends::read(n, elements::MeltingPoint).number,
                                            trends::read(n, elements::BoilingPoint).number);
        m_states[size_t(n - 1)] = state;
        const QString said = state == State::Unknown ? tr("state at %1 unknown").arg(at)
                                                     : tr("%1 at %2", "a state at a temperature").arg(name(state), at);
        m_looks[size_t(n - 1)] = {fromBgr(trends::stateColour(state)), QColor(), said, said, letter(state)};
    }
}

ButtonLook StateColouring::element(int n) const { return m_looks[size_t(n - 1)]; }

LegendContent &StateColouring::legend() { return *m_legend; }

} // namespace velmora
