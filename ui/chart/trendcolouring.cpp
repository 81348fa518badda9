#include "trendcolouring.h"

#include "categorycolours.h"
#include "elements.h"
#include "colours.h"
#include "preferencenotice.h"

#include <QLocale>
#include <QTimer>

#include <cmath>

namespace velmora {
namespace {

// Light enough for a black caption, and no colour of any scale.
constexpr quint32 PlaceholderFace = 0x00F0F0F0;
constexpr int RestMilliseconds = 500;

} // namespace

TrendColouring::TrendColouring(QWidget &frame)
    : m_frame(frame)
{
}

std::optional<QColor> TrendColouring::paper() const { return m_paper; }

ButtonLook TrendColouring::placeholder() const { return {fromBgr(PlaceholderFace), QColor(), QString(), QString(), QString()}; }

void TrendColouring::readPaper()
{
    const std::optional<quint32> stored = categorycolours::stored(int(elements::Category::Background));
    m_paper = stored ? std::optional<QColor>(fromBgr(*stored)) : std::nullopt;
}

QWidget &TrendColouring::frame() const { return m_frame; }

QWidget *TrendColouring::window() const { return m_frame.window(); }

RestingPreference::RestingPreference(const prefs::Key &key, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_window(window)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(RestMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &RestingPreference::write);
}

// No notice while the window goes: the value is written, or holds for the rest of the run.
RestingPreference::~RestingPreference()
{
    if (m_timer->isActive())
        prefs::save(m_key, m_value);
}

void RestingPreference::set(const QString &value)
{
    m_value = value;
    m_timer->start();
}

void RestingPreference::write() { savePreference(m_window, m_key, m_value); }

QString shownTemperature(double kelvin, temperature::Unit unit)
{
    const double value = std::round(temperature::fromKelvin(kelvin, unit) * 100) / 100;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value == 0 ? 0.0 : value, 'f', 2);
    const QString point = locale.decimalPoint();
    while (text.endsWith(locale.zeroDigit()))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(point.size());
    return text;
}

// The stored digits as they are, no more and no fewer: the conversion to kelvin shows a number
// exactly as stored with the language's decimal mark.
QString shownNumber(const QString &stored) { return temperature::display(stored, temperature::Unit::Kelvin); }

} // namespace velmora
