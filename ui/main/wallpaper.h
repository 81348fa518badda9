#pragma once

#include "processrunner.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

// Setting a picture as the desktop background. Each desktop keeps its background in a setting of
// its own, written by its own tool.
namespace velmora::wallpaper {

enum class Tool {
    Gnome,    // gsettings, GNOME's background schema (also Unity and Budgie)
    Cinnamon, // gsettings, Cinnamon's background schema
    Plasma,   // plasma-apply-wallpaperimage
    Xfce,     // xfconf-query, every monitor's and workspace's picture
};

// The tools to ask, in order, on the desktop named by currentDesktop (XDG_CURRENT_DESKTOP: names
// separated by colons, the first one known counts, in any case): the desktop's own tool; for a
// desktop not known or not named, each of the tools that `installed` finds, by program name.
QList<Tool> toolsFor(const QString &currentDesktop, const std::function<bool(const QString &program)> &installed);

// A text as a GVariant string literal, the form gsettings reads its values in.
QString gvariantString(const QString &text);

// Sets the background without holding up the event loop: the tools run one after another, and a
// run not over after the time limit is given up and its tool ended. A missing picture is handed
// to no tool, so the background stays as it was. finished() follows every start, from the event
// loop, whatever came of it.
class Setter final : public QObject
{
    Q_OBJECT

public:
    static constexpr int TimeLimitMs = 5000;

    explicit Setter(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(Setter)

    // Starts showing picture, an absolute path, on the desktop named by currentDesktop, with the
    // tools installed on the PATH. False, and nothing starts, while a run is under way.
    bool start(const QString &picture, const QString &currentDesktop);
    bool isRunning() const;

Q_SIGNALS:
    // accepted: at least one tool took the picture in time.
    void finished(bool accepted);

private:
    struct Step {
        QString program;
        QStringList arguments;
        // What comes of the result: whether the picture was taken, and the steps that follow
        // at once.
        std::function<void(const ProcessResult &, bool &accepted, std::deque<Step> &next)> then;
    };

    static std::deque<Step> stepsFor(Tool tool, const QString &picture);
    void runNext();
    void stepDone(const ProcessResult &result);
    void giveUp();

    ProcessRunner m_runner;
    QTimer m_limit;
    std::deque<Step> m_steps;
    Step m_current;
    bool m_running = false;
    bool m_accepted = false;
    bool m_givenUp = false;
};

} // namespace velmora::wallpaper
