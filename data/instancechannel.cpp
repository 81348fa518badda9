#include "instancechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <utility>

namespace velmora {
namespace {

QString errorText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The socket address for path; false when the path does not fit into one.
bool addressFor(const QByteArray &native, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

} // namespace

InstanceChannel::InstanceChannel() = default;

InstanceChannel::~InstanceChannel() { close(); }

// The notifier's connection names the channel it was made for: it stays behind, and goes.
InstanceChannel::InstanceChannel(InstanceChannel &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::exchange(other.m_path, QString()))
{
    other.m_notifier.reset();
}

InstanceChannel &InstanceChannel::operator=(InstanceChannel &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::exchange(other.m_path, QString());
        other.m_notifier.reset();
    }
    return *this;
}

bool InstanceChannel::listen(const QString &path, QString *reason)
{
    close();
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address;
    if (!addressFor(native, address)) {
        if (reason)
            *reason = QCoreApplication::translate("velmora::InstanceChannel", "the path is too long for a socket");
        return false;
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            if (reason)
                *reason = QCoreApplication::translate("velmora::InstanceChannel", "something else than a socket lies there");
            return false;
        }
        ::unlink(native.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        if (reason)
            *reason = errorText(errno);
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        const int err = errno;
        ::close(fd);
        if (reason)
            *reason = errorText(err);
        return false;
    }
    // Connecting takes write permission on the socket: its user's alone. (The umask is the
    // process's, shared with the threads that run meanwhile, so it is left as it is.)
    if (::chmod(native.constData(), 0600) != 0 || ::listen(fd, 16) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(native.constData());
        if (reason)
            *reason = errorText(err);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void InstanceChannel::serve(QObject *context, std::function<void()> onRequest)
{
    if (m_fd < 0)
        return;
    m_onRequest = std::move(onRequest);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, context, [this] { acceptWaiting(); });
}

void InstanceChannel::acceptWaiting()
{
    bool requested = false;
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            break; // EAGAIN: every waiting start is answered
        }
        ::close(client);
        requested = true;
    }
    // Several starts at once ask for the same: one raise answers them all.
    if (requested && m_onRequest)
        m_onRequest();
}

void InstanceChannel::close()
{
    m_notifier.reset();
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(QFile::encodeName(m_path).constData());
    m_path.clear();
}

bool InstanceChannel::isListening() const { return m_fd >= 0; }

bool InstanceChannel::request(const QString &path, std::chrono::milliseconds patience)
{
    sockaddr_un address;
    if (!addressFor(QFile::encodeName(path), address))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        ::close(fd);
        if (connected)
            return true;
        // No socket yet, or the one a crashed copy left: the lock's holder makes its own at once.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace velmora
