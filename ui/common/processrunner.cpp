#include "processrunner.h"

#include <QProcess>
#include <QTimer>

namespace velmora {
namespace {

ProcessRunner::StandIn &standIn()
{
    static ProcessRunner::StandIn s;
    return s;
}

} // namespace

ProcessRunner::ProcessRunner(QObject *parent)
    : QObject(parent)
{
}

ProcessRunner::~ProcessRunner()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        // After a kill the program is gone at once; this only collects it.
        m_process->waitForFinished(1000);
    }
}

bool ProcessRunner::start(const QString &program, const QStringList &arguments)
{
    if (m_running)
        return false;
    m_running = true;
    const quint64 run = ++m_run;
    if (standIn()) {
        if (const std::optional<ProcessResult> result = standIn()(program, arguments))
            QTimer::singleShot(0, this, [this, run, r = *result] { finish(run, r); });
        return true;
    }
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, [this, run](int exitCode, QProcess::ExitStatus status) {
        ProcessResult result;
        result.started = true;
        if (status == QProcess::NormalExit)
            result.exitCode = exitCode;
        result.output = m_process->readAllStandardOutput();
        finish(run, result);
    });
    // A program that does not start reports no finished() of its own, and may say so before
    // start() returns.
    connect(m_process, &QProcess::errorOccurred, this, [this, run](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            QTimer::singleShot(0, this, [this, run] { finish(run, {}); });
    });
    m_process->start();
    return true;
}

bool ProcessRunner::isRunning() const { return m_running; }

void ProcessRunner::kill()
{
    if (!m_running)
        return;
    if (m_process) {
        m_process->kill();
        return;
    }
    const quint64 run = m_run;
    QTimer::singleShot(0, this, [this, run] { finish(run, ProcessResult{true, -1, {}}); });
}

void ProcessRunner::setStandIn(StandIn s) { standIn() = std::move(s); }

void ProcessRunner::finish(quint64 run, const ProcessResult &result)
{
    if (!m_running || run != m_run)
        return;
    m_running = false;
    if (m_process) {
        // Called from the process's own signal: it goes once that has returned.
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    Q_EMIT finished(result);
}

} // namespace velmora
