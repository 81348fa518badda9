#pragma once

#include <QString>

namespace velmora {

// One running copy per data folder: the copy that holds the lock owns the working copies.
// The lock is an flock() on a file, so the system drops it when the process ends in any way.
class InstanceLock final
{
public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    InstanceLock(InstanceLock &&other) noexcept;
    InstanceLock &operator=(InstanceLock &&other) noexcept;

    // Failed: the lock file could not be opened; *reason says why.
    Result acquire(const QString &lockFile, QString *reason = nullptr);
    void release();

private:
    int m_fd = -1;
};

} // namespace velmora
