#include "preferences.h"

#include <QSettings>

namespace velmora::prefs {
namespace {
QString path(const Key &key)
{
    return QLatin1StringView(key.section) + QLatin1Char('/') + QLatin1StringView(key.key);
}
} // namespace

QString get(const Key &key) { return get(key, QString::fromLatin1(key.defaultValue)); }

QString get(const Key &key, const QString &defaultValue)
{
    const QVariant v = QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).value(path(key));
    return v.isValid() ? v.toString() : defaultValue;
}

void save(const Key &key, const QString &value)
{
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    settings.setValue(path(key), value);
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

} // namespace velmora::prefs
