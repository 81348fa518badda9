/*
 * Holds an exclusive, non-blocking flock() on an open file descriptor. acquire() first gives up
 * any lock already held, then opens or creates the file and keeps the descriptor only once the
 * lock is taken. release(), the destructor and move assignment close the descriptor, which drops
 * the lock.
 */
#include "instancelock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace velmora {

InstanceLock::~InstanceLock() { release(); }

InstanceLock::InstanceLock(InstanceLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

InstanceLock &InstanceLock::operator=(InstanceLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

InstanceLock::Result InstanceLock::acquire(const QString &lockFile, QString *reason)
{
    release();
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno));
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // Another open file already holds the lock. This is the expected outcome for a second
        // copy, not an error, so no reason is set.
        if (err == EWOULDBLOCK)
            return Result::HeldElsewhere;
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(err));
        return Result::Failed;
    }
    m_fd = fd;
    return Result::Acquired;
}

void InstanceLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace velmora
