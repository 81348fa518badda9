#include "atomicfile.h"

#include <cerrno>
#include <mutex>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace velmora::atomicfile {
namespace {

// As the kernel allows for a path: a longer chain is taken for a loop.
constexpr int MaxLinks = 40;

StepHook &stepHook()
{
    static StepHook hook;
    return hook;
}

// 0 when the step may go on, else the errno value a test makes it fail with.
int injected(Step step)
{
    const StepHook &hook = stepHook();
    return hook ? hook(step) : 0;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(qMax<qsizetype>(slash, 1));
}

// The file a write to `path` reaches: the end of its chain of links, or `path` itself. A missing
// end is fine (the write creates it); std::nullopt with *error set when the chain cannot be
// followed.
std::optional<QByteArray> followLinks(QByteArray path, int *error)
{
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            if (errno == ENOENT)
                return path;
            *error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode))
            return path;
        if (hops == MaxLinks) {
            *error = ELOOP;
            return std::nullopt;
        }
        QByteArray target(qMax<qsizetype>(st.st_size, 255) + 1, '\0');
        const ssize_t got = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (got < 0 || got >= target.size()) {
            *error = got < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        target.truncate(got);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, p, size_t(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        p += put;
        left -= put;
    }
    return true;
}

std::mutex lockFileMutex;
QByteArray chosenLockFile;

QByteArray lockFileFor(const QByteArray &folder)
{
    std::lock_guard guard(lockFileMutex);
    return chosenLockFile.isEmpty() ? folder + "/.profile.lock" : chosenLockFile;
}

// Holds the lock file of a folder for the life of the object.
class FolderLock
{
public:
    explicit FolderLock(const QByteArray &folder)
    {
        m_fd = ::open(lockFileFor(folder).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            m_error = errno;
            return;
        }
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                m_error = errno;
                return;
            }
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // closing lets the lock go
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

// The file's present text; its permissions in *mode and whether it exists in *existed. 0 or an
// errno value.
int readCurrent(const QByteArray &path, QByteArray &text, mode_t *mode, bool *existed)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    *existed = true;
    int error = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL; // a device or a pipe is not rewritten by a rename
    else if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        error = errno; // a file made read-only is not replaced behind its owner's back
    else if (!readAll(fd, text, st.st_size))
        error = errno;
    *mode = st.st_mode & 07777;
    ::close(fd);
    return error;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes `text` to the temporary file and puts it in place of `path`.
Outcome putInPlace(const QByteArray &path, const QByteArray &text, mode_t mode)
{
    Outcome out;
    // One fixed temporary name: writers take turns under the lock, and a writer that died
    // half-way leaves one stale file that the next write replaces, never a growing heap.
    const QByteArray temporary = path + ".tmp";
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        out.error = errno;
        return out;
    }
    // Each step runs only while the ones before it succeeded; the first failure is kept.
    const auto step = [&out](Step point, auto &&operation) {
        if (out.error == 0)
            out.error = injected(point);
        if (out.error != 0)
            return;
        errno = 0;
        if (!operation())
            out.error = errno != 0 ? errno : EIO;
    };
    step(Step::Write, [&] { return writeAll(fd, text); });
    if (out.error == 0 && ::fchmod(fd, mode) != 0)
        out.error = errno;
    step(Step::Flush, [&] { return ::fsync(fd) == 0; });
    step(Step::Rename, [&] { return ::rename(temporary.constData(), path.constData()) == 0; });
    if (out.error != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        return out;
    }
    out.replaced = true;
    out.text = text;
    if (::fstat(fd, &out.identity) != 0)
        out.identity = {};
    ::close(fd);
    step(Step::FolderFlush, [&] {
        const int dirFd = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0)
            return false;
        const bool flushed = ::fsync(dirFd) == 0;
        ::close(dirFd);
        return flushed;
    });
    return out;
}

} // namespace

bool readAll(int fd, QByteArray &out, qsizetype sizeHint)
{
    out.clear();
    out.reserve(sizeHint + 1);
    char buf[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        out.append(buf, got);
    }
}

void setLockFile(const QByteArray &path)
{
    std::lock_guard guard(lockFileMutex);
    chosenLockFile = path;
}

Outcome replace(const QByteArray &path, const Edit &edit)
{
    Outcome out;
    // Refused before anything is touched: an empty path would name the current folder's ".tmp".
    if (path.isEmpty() || path.endsWith('/')) {
        out.error = path.isEmpty() ? EINVAL : EISDIR;
        return out;
    }
    const std::optional<QByteArray> target = followLinks(path, &out.error);
    if (!target)
        return out;

    FolderLock lock(folderOf(*target));
    if ((out.error = lock.error()) != 0)
        return out;

    QByteArray old;
    mode_t mode = 0;
    bool existed = false;
    if ((out.error = readCurrent(*target, old, &mode, &existed)) != 0)
        return out;
    const std::optional<QByteArray> edited = edit(old, existed);
    if (!edited) {
        out.error = EINVAL;
        return out;
    }
    if (existed ? *edited == old : edited->isEmpty())
        return out; // nothing changes
    return putInPlace(*target, *edited, existed ? mode : newFileMode());
}

void setStepHook(StepHook hook) { stepHook() = std::move(hook); }

} // namespace velmora::atomicfile
