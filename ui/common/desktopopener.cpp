#include "desktopopener.h"

#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace velmora {
namespace {

class OpenerText
{
    Q_DECLARE_TR_FUNCTIONS(DesktopOpener)
};

DesktopOpener &opener()
{
    static DesktopOpener o;
    return o;
}

// What the user asked to open, in the words a message names it with.
struct Target {
    enum class Kind { File, Web, Mail };
    Kind kind;
    QString shown;    // the path, the web address or the mail address
    QString argument; // what the opener is given
};

Target targetOf(const QString &address)
{
    const QUrl url = desktopUrl(address);
    if (url.isLocalFile())
        return {Target::Kind::File, QDir::toNativeSeparators(url.toLocalFile()), url.toLocalFile()};
    const QString encoded = url.toString(QUrl::FullyEncoded);
    if (url.scheme() == QLatin1StringView("mailto"))
        return {Target::Kind::Mail, url.path(), encoded};
    return {Target::Kind::Web, url.toString(), encoded};
}

QString named(const Target &t)
{
    switch (t.kind) {
    case Target::Kind::File:
        return OpenerText::tr("the file \"%1\"").arg(t.shown);
    case Target::Kind::Web:
        return OpenerText::tr("the web address %1").arg(t.shown);
    case Target::Kind::Mail:
        break;
    }
    return OpenerText::tr("a new mail to %1").arg(t.shown);
}

QString yourself(const Target &t)
{
    switch (t.kind) {
    case Target::Kind::File:
        return OpenerText::tr("You can also open the file yourself: %1").arg(t.shown);
    case Target::Kind::Web:
        return OpenerText::tr("You can also open %1 in your web browser yourself.").arg(t.shown);
    case Target::Kind::Mail:
        break;
    }
    return OpenerText::tr("You can also write to %1 from your mail program yourself.").arg(t.shown);
}

// What could not be opened and why, then what the user can do instead.
void warn(QWidget *owner, const Target &t, const QString &why, const QString &advice)
{
    showMessage(owner, MessageIcon::Warning,
                OpenerText::tr("Velmora could not open %1: %2.").arg(named(t), why) + QStringLiteral("\n\n")
                    + advice);
}

void warn(QWidget *owner, const Target &t, const QString &why)
{
    warn(owner, t, why, yourself(t));
}

void warnMissing(QWidget *owner, const Target &t)
{
    warn(owner, t, OpenerText::tr("it is not there"),
         OpenerText::tr("Installing Velmora again brings back the files it comes with."));
}

// The opener's exit status, as its manual gives them.
void reportFailure(QWidget *owner, const Target &t, int status)
{
    switch (status) {
    case 2:
        warnMissing(owner, t);
        return;
    case 3:
        warn(owner, t, OpenerText::tr("the desktop has no program set up to open it"),
             OpenerText::tr("Choose a program for it in your desktop's settings.") + QLatin1Char(' ') + yourself(t));
        return;
    case 4:
        warn(owner, t, OpenerText::tr("the program that opens it failed"));
        return;
    default:
        warn(owner, t, OpenerText::tr("the desktop's opener, xdg-open, failed (status %1)").arg(status));
    }
}

void launch(QWidget *owner, const Target &t)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        warn(owner, t, OpenerText::tr("the desktop's opener, xdg-open, is not installed"),
             OpenerText::tr("Install the package xdg-utils to open it from Velmora.") + QLatin1Char(' ') + yourself(t));
        return;
    }
    // Not parented, and never deleted while it runs: deleting a QProcess ends its program, and on
    // some desktops the opener waits for the program that shows the document.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments({t.argument});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const QPointer<QWidget> parent(owner);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, parent, t, clock](int status, QProcess::ExitStatus how) {
                         if (clock.elapsed() <= OpenWatchMs) {
                             if (how == QProcess::CrashExit)
                                 warn(parent, t, OpenerText::tr("the desktop's opener, xdg-open, stopped before it was done"));
                             else if (status != 0)
                                 reportFailure(parent, t, status);
                         }
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, parent, t](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        warn(parent, t, OpenerText::tr("the desktop's opener, xdg-open, could not be started (%1)").arg(process->errorString()));
        process->deleteLater();
    });
    process->start();
}

} // namespace

QUrl desktopUrl(const QString &address)
{
    if (QDir::isAbsolutePath(address))
        return QUrl::fromLocalFile(address);
    return QUrl(address, QUrl::TolerantMode);
}

void openOnDesktop(QWidget *owner, const QString &address)
{
    const Target target = targetOf(address);
    if (target.kind == Target::Kind::File && !QFileInfo::exists(target.argument)) {
        warnMissing(owner, target);
        return;
    }
    if (opener()) {
        opener()(owner, address);
        return;
    }
    launch(owner, target);
}

void setDesktopOpener(DesktopOpener o) { opener() = std::move(o); }

} // namespace velmora
