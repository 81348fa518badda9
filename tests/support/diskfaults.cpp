#include "diskfaults.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velmora::test {
namespace {

// Enters a mount namespace of this process's own, once, with nothing shared back to the one it
// came from. Empty when it is in place, else why not.
QString privateMounts()
{
    static const QString why = [] {
        if (::geteuid() != 0)
            return QStringLiteral("mounts need root");
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts cannot be made private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }();
    return why;
}

QString failure(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

InjectedFault::InjectedFault(atomicfile::Step step, int error)
{
    atomicfile::setStepHook([step, error](atomicfile::Step at) { return at == step ? error : 0; });
}

InjectedFault::~InjectedFault() { atomicfile::setStepHook({}); }

Mount::Mount(const QString &path)
    : m_path(path)
{
}

Mount::~Mount() { ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH); }

std::unique_ptr<Mount> Mount::readOnly(const QString &where, QString *why)
{
    if (!(*why = privateMounts()).isEmpty())
        return nullptr;
    const QByteArray path = QFile::encodeName(where);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
        *why = failure("bind mount");
        return nullptr;
    }
    std::unique_ptr<Mount> mount(new Mount(where));
    if (::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        *why = failure("read-only remount");
        return nullptr;
    }
    return mount;
}

std::unique_ptr<Mount> Mount::smallDisk(const QString &folder, qsizetype bytes, QString *why)
{
    if (!(*why = privateMounts()).isEmpty())
        return nullptr;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        *why = failure("tmpfs mount");
        return nullptr;
    }
    return std::unique_ptr<Mount>(new Mount(folder));
}

bool Mount::fill(const QString &name) const
{
    const int fd = ::open(QFile::encodeName(QDir(m_path).filePath(name)).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    ssize_t put = 0;
    while ((put = ::write(fd, block.constData(), size_t(block.size()))) > 0) {
    }
    // The last pages may be half a block: fill them byte by byte.
    while (put >= 0 && (put = ::write(fd, "f", 1)) == 1) {
    }
    const bool full = put < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace velmora::test
