#pragma once

#include "instancelock.h"
#include "scrambled.h"

#include <QString>

#include <thread>

namespace velmora {

// The file work of a start: claiming the program folder, decoding the element data into its
// working copies and checking that every element has a name and a symbol. None of it needs a
// window, so it runs on a thread of its own while the window is built; the window's load step
// waits for it and reports what went wrong.
class StartupFiles final
{
public:
    struct Outcome {
        InstanceLock::Result lock = InstanceLock::Result::Failed;
        QString lockReason;  // why the lock file could not be opened
        DecodeResult decode; // ok once both working copies are written; not tried without the lock
        bool sourceFailed = false; // decode.file is a source that could not be read
        // The first element with no name or symbol in the decoded data; 0 when none.
        int damagedElement = 0;
    };

    // Starts the work in the program folder. Every path is taken here, on the caller's thread, so
    // the work shares nothing with the rest of the program until wait() returns.
    StartupFiles();
    ~StartupFiles();
    Q_DISABLE_COPY_MOVE(StartupFiles)

    // Waits for the work; the lock, when acquired, passes to the caller.
    Outcome wait(InstanceLock &lock);

private:
    void run();

    QString m_lockFile;
    QString m_sources[2];
    QString m_targets[2];
    InstanceLock m_lock;
    Outcome m_outcome;
    std::thread m_thread;
};

} // namespace velmora
