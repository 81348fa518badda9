#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QProcess;

// Running another program without waiting for it, with a seam so that tests see the commands
// without running them.
namespace velmora {

struct ProcessResult {
    bool started = false; // false: the program is not there or could not be started
    int exitCode = -1;    // -1 when it crashed or was ended
    QByteArray output;    // what it wrote to its standard output
};

// Runs one program at a time while the event loop goes on. finished() follows every start once,
// from the event loop: when the program ends, when it could not start, and when kill() ended it.
// The arguments reach the program as they stand; no shell ever reads them.
class ProcessRunner final : public QObject
{
    Q_OBJECT

public:
    explicit ProcessRunner(QObject *parent = nullptr);
    // Ends a program still running, without a finished().
    ~ProcessRunner() override;
    Q_DISABLE_COPY_MOVE(ProcessRunner)

    // False, and nothing starts, while another program runs.
    bool start(const QString &program, const QStringList &arguments);
    bool isRunning() const;
    // Ends the running program at once; its finished() follows.
    void kill();

    // Stands in for every program started from now on: answers at once with the result the
    // program would give, or with nothing for one that never ends by itself. An empty stand-in
    // puts the real programs back.
    using StandIn = std::function<std::optional<ProcessResult>(const QString &program, const QStringList &arguments)>;
    static void setStandIn(StandIn standIn);

Q_SIGNALS:
    void finished(const velmora::ProcessResult &result);

private:
    // Ends the current run with result, unless the run `run` is over already.
    void finish(quint64 run, const ProcessResult &result);

    QProcess *m_process = nullptr;
    quint64 m_run = 0;
    bool m_running = false;
};

} // namespace velmora
