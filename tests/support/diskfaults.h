#pragma once

// Faults of the disk for the tests: a step of the crash-safe write made to fail, and real
// read-only folders and small full disks made with mounts. The mounts live in a private mount
// namespace of the test process, so they are never seen outside it and vanish with it.

#include "atomicfile.h"

#include <QString>

#include <memory>

namespace velmora::test {

// Makes one step of every profile write fail with `error` (ENOSPC, EIO...) while it lives.
class InjectedFault final
{
public:
    InjectedFault(atomicfile::Step step, int error);
    ~InjectedFault();
    InjectedFault(const InjectedFault &) = delete;
    InjectedFault &operator=(const InjectedFault &) = delete;
};

// A mount over a folder, taken away when the object goes. Root ignores file permissions, so a
// read-only folder made with chmod proves nothing for a root test; a read-only mount does.
class Mount final
{
public:
    // The folder, or the file, made read-only in place, its content still there. nullptr, with the
    // reason in *why, where mounts cannot be made (not root, or no mount namespace to be had).
    static std::unique_ptr<Mount> readOnly(const QString &path, QString *why);

    // An empty tmpfs of `bytes` over the folder, hiding what it held.
    static std::unique_ptr<Mount> smallDisk(const QString &folder, qsizetype bytes, QString *why);

    ~Mount();
    Mount(const Mount &) = delete;
    Mount &operator=(const Mount &) = delete;

    // Fills the disk of a smallDisk() with the file `name` until no byte more fits; false when it
    // did not fill.
    bool fill(const QString &name) const;

private:
    explicit Mount(const QString &path);
    QString m_path;
};

} // namespace velmora::test
