#include "wallpaper.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace velmora::wallpaper {
namespace {

bool succeeded(const ProcessResult &r) { return r.started && r.exitCode == 0; }

QString program(Tool tool)
{
    switch (tool) {
    case Tool::Gnome:
    case Tool::Cinnamon:
        return QStringLiteral("gsettings");
    case Tool::Plasma:
        return QStringLiteral("plasma-apply-wallpaperimage");
    case Tool::Xfce:
        return QStringLiteral("xfconf-query");
    }
    return {};
}

const QString XfceChannel = QStringLiteral("xfce4-desktop");

} // namespace

QList<Tool> toolsFor(const QString &currentDesktop, const std::function<bool(const QString &program)> &installed)
{
    static const struct {
        const char *name;
        Tool tool;
    } Known[] = {
        {"GNOME", Tool::Gnome},         {"GNOME-Classic", Tool::Gnome}, {"GNOME-Flashback", Tool::Gnome},
        {"Unity", Tool::Gnome},         {"Budgie", Tool::Gnome},        {"X-Cinnamon", Tool::Cinnamon},
        {"Cinnamon", Tool::Cinnamon},   {"KDE", Tool::Plasma},          {"XFCE", Tool::Xfce},
    };
    for (const QString &name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const auto &known : Known) {
            if (name.trimmed().compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
                return {known.tool};
        }
    }
    QList<Tool> tools;
    for (const Tool tool : {Tool::Gnome, Tool::Plasma, Tool::Xfce}) {
        if (installed(program(tool)))
            tools.append(tool);
    }
    return tools;
}

QString gvariantString(const QString &text)
{
    QString quoted = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('\'');
}

Setter::Setter(QObject *parent)
    : QObject(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &Setter::giveUp);
    connect(&m_runner, &ProcessRunner::finished, this, &Setter::stepDone);
}

bool Setter::start(const QString &picture, const QString &currentDesktop)
{
    if (m_running)
        return false;
    m_running = true;
    m_accepted = false;
    m_givenUp = false;
    m_steps.clear();
    if (QFileInfo(picture).isFile()) {
        const auto installed = [](const QString &name) { return !QStandardPaths::findExecutable(name).isEmpty(); };
        for (const Tool tool : toolsFor(currentDesktop, installed)) {
            for (Step &step : stepsFor(tool, picture))
                m_steps.push_back(std::move(step));
        }
    }
    m_limit.start(TimeLimitMs);
    // From the event loop, also when there is nothing to run.
    QTimer::singleShot(0, this, &Setter::runNext);
    return true;
}

bool Setter::isRunning() const { return m_running; }

std::deque<Setter::Step> Setter::stepsFor(Tool tool, const QString &picture)
{
    const auto accept = [](const ProcessResult &r, bool &accepted, std::deque<Step> &) { accepted |= succeeded(r); };
    switch (tool) {
    case Tool::Gnome:
    case Tool::Cinnamon: {
        const QString schema = tool == Tool::Gnome ? QStringLiteral("org.gnome.desktop.background")
                                                   : QStringLiteral("org.cinnamon.desktop.background");
        const QString uri = gvariantString(QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
        const auto set = [&](const char *key) {
            return QStringList{QStringLiteral("set"), schema, QLatin1String(key), uri};
        };
        // Newer versions show a second picture in their dark style; older ones lack the key,
        // which is fine.
        Step dark{program(tool), set("picture-uri-dark"), {}};
        return {Step{program(tool), set("picture-uri"),
                     [dark](const ProcessResult &r, bool &accepted, std::deque<Step> &next) {
                         if (succeeded(r)) {
                             accepted = true;
                             next.push_front(dark);
                         }
                     }}};
    }
    case Tool::Plasma:
        return {Step{program(tool), {picture}, accept}};
    case Tool::Xfce:
        // Xfce keeps one picture per monitor and workspace, under property names that depend on
        // the monitors connected: every one there is gets it.
        return {Step{program(tool), {QStringLiteral("-c"), XfceChannel, QStringLiteral("-l")},
                     [picture, accept](const ProcessResult &r, bool &, std::deque<Step> &next) {
                         if (!succeeded(r))
                             return;
                         std::deque<Step> sets;
                         for (const QByteArray &line : r.output.split('\n')) {
                             const QString property = QString::fromUtf8(line).trimmed();
                             if (property.startsWith(QLatin1Char('/')) && property.endsWith(QStringLiteral("/last-image")))
                                 sets.push_back(Step{program(Tool::Xfce),
                                                     {QStringLiteral("-c"), XfceChannel, QStringLiteral("-p"), property,
                                                      QStringLiteral("-s"), picture},
                                                     accept});
                         }
                         next.insert(next.begin(), sets.begin(), sets.end());
                     }}};
    }
    return {};
}

void Setter::runNext()
{
    if (m_steps.empty()) {
        m_limit.stop();
        m_running = false;
        Q_EMIT finished(m_accepted);
        return;
    }
    m_current = std::move(m_steps.front());
    m_steps.pop_front();
    m_runner.start(m_current.program, m_current.arguments);
}

void Setter::stepDone(const ProcessResult &result)
{
    if (m_current.then && !m_givenUp)
        m_current.then(result, m_accepted, m_steps);
    runNext();
}

// The tool running is ended; its end finishes the run.
void Setter::giveUp()
{
    m_givenUp = true;
    m_steps.clear();
    m_runner.kill();
}

} // namespace velmora::wallpaper
