#include "preferences.h"

#include "numbers.h"
#include "trends.h"

#include <QHash>
#include <QByteArray>
#include <QSettings>

#include <array>
#include <utility>

namespace velmora::prefs {
namespace {
QString path(const Key &key)
{
    return QLatin1StringView(key.section) + QLatin1Char('/') + QLatin1StringView(key.key);
}

QSettings store() { return QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")); }

// Choices the store could not keep on disk, by file and path: they hold until the program ends.
QHash<QString, QString> &keptInMemory()
{
    static QHash<QString, QString> values;
    return values;
}

QString memoryKey(const QSettings &settings, const QString &path)
{
    return settings.fileName() + QLatin1Char('\n') + path;
}
} // namespace

QString get(const Key &key) { return get(key, QString::fromLatin1(key.defaultValue)); }

QString get(const Key &key, const QString &defaultValue)
{
    const QSettings settings = store();
    const QString p = path(key);
    const auto kept = keptInMemory().constFind(memoryKey(settings, p));
    if (kept != keptInMemory().cend())
        return *kept;
    const QVariant v = settings.value(p);
    return v.isValid() ? v.toString() : defaultValue;
}

bool save(const Key &key, const QString &value)
{
    QSettings settings = store();
    const QString p = path(key);
    settings.setValue(p, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        keptInMemory().insert(memoryKey(settings, p), value);
        return false;
    }
    keptInMemory().remove(memoryKey(settings, p));
    return true;
}

std::optional<int> chartZoom()
{
    QString text = get(ChartZoom).trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const int percent = text.toInt(&ok);
    if (!ok || percent < ZoomMinimum || percent > ZoomMaximum)
        return std::nullopt;
    return percent;
}

void saveChartZoom(std::optional<int> percent)
{
    save(ChartZoom, percent ? QString::number(*percent) : QString::fromLatin1(ChartZoom.defaultValue));
}

namespace {

constexpr std::array<std::pair<Colouring, const char *>, 4> ChartModes = {{
    {Colouring::Category, "Category"},
    {Colouring::Property, "Property"},
    {Colouring::State, "State"},
    {Colouring::Year, "Year"},
}};

// A whole number within the range, or std::nullopt.
std::optional<int> wholeWithin(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace

Colouring chartMode()
{
    const QString text = get(ChartMode).trimmed();
    for (const auto &[mode, name] : ChartModes) {
        if (text.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return Colouring::Category;
}

QString chartModeText(Colouring mode)
{
    for (const auto &[each, name] : ChartModes) {
        if (each == mode)
            return QLatin1StringView(name);
    }
    return QLatin1StringView(ChartMode.defaultValue);
}

int chartField()
{
    const std::optional<int> key = wholeWithin(get(ChartField), 1, 99);
    return key && trends::isNumericField(*key) ? *key : QByteArray(ChartField.defaultValue).toInt();
}

double chartTemperature()
{
    const std::optional<double> kelvin = numbers::parse(get(ChartTemperature));
    if (!kelvin || !(*kelvin >= trends::TemperatureMinimum && *kelvin <= trends::TemperatureMaximum))
        return trends::RoomTemperature;
    return *kelvin;
}

QString chartTemperatureText(double kelvin)
{
    QString text = QString::number(kelvin, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

int chartYear()
{
    return wholeWithin(get(ChartYear), trends::YearMinimum, trends::YearMaximum).value_or(trends::DefaultYear);
}

QString fileName() { return store().fileName(); }

} // namespace velmora::prefs
