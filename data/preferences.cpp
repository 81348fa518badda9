#include "preferences.h"

#include <QHash>
#include <QSettings>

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

QString fileName() { return store().fileName(); }

} // namespace velmora::prefs
