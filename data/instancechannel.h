#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QObject;
class QSocketNotifier;

namespace velmora {

// How a later start reaches the running copy: a Unix socket in the data folder, beside the
// instance lock. The lock decides who runs; only its holder listens, and a later start's
// connection is in itself the request to bring the running copy's windows to the front. The
// socket only its user may reach, and no data passes through it.
class InstanceChannel final
{
public:
    InstanceChannel();
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel &) = delete;
    InstanceChannel &operator=(const InstanceChannel &) = delete;
    InstanceChannel(InstanceChannel &&other) noexcept;
    InstanceChannel &operator=(InstanceChannel &&other) noexcept;

    // For the holder of the instance lock, on any thread. A socket already at path was left by
    // a copy that ended without closing, since that copy no longer holds the lock: it is removed.
    // False, with *reason, when no socket can be made there (then later starts cannot reach this
    // copy, which still runs); anything else than a socket at path is never removed.
    bool listen(const QString &path, QString *reason = nullptr);

    // Calls onRequest on context's thread whenever later starts have connected. Connections
    // made before this are answered too. The channel stays where it is from then on: a moved
    // channel no longer serves.
    void serve(QObject *context, std::function<void()> onRequest);

    // Stops listening and removes the socket. Call it before the lock is released: afterwards
    // the path may belong to a copy started later.
    void close();

    bool isListening() const;

    // For a later start: connects to the running copy's socket, trying again while that copy,
    // which holds the lock already, is still making it. False when nobody answered within
    // patience, or the path cannot name a socket.
    static bool request(const QString &path, std::chrono::milliseconds patience);

private:
    void acceptWaiting();

    int m_fd = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onRequest;
};

} // namespace velmora
