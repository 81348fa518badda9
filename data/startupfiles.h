#pragma once

#include "instancechannel.h"
#include "instancelock.h"
#include "scrambled.h"
#include "workingcopies.h"

#include <QString>

#include <thread>
#include <vector>

namespace velmora {

// The file work of a start: making the data folder, claiming it, opening the channel that later
// starts reach this copy by, carrying over the notes of an earlier install, decoding the element
// data into its working copies and checking that every element has a name and a symbol. None of
// it needs a window, so it runs on a thread of its own while the window is built; the window's
// load step waits for it and reports what went wrong.
//
// A start that fails after claiming the folder removes the working copies again: none is left
// behind, nor one that an earlier run left. A start that finds the folder claimed by a running
// copy touches nothing there and asks that copy to come to the front.
class StartupFiles final
{
public:
    struct Outcome {
        InstanceLock::Result lock = InstanceLock::Result::Failed;
        QString lockReason;  // why the data folder could not be made or its lock file opened
        // With the lock held elsewhere: the running copy took the request to come to the front.
        bool handedOver = false;
        DecodeResult decode; // ok once both working copies are written; not tried without the lock
        bool sourceFailed = false; // decode.file is a source that could not be read
        // The first element with no name or symbol in the decoded data; 0 when none.
        int damagedElement = 0;
        // The working copies of the language in use, besides English's (language::current() when
        // the work started): not ok when its data could not be decoded, and the program then reads
        // English. Not tried for English.
        DecodeResult languageDecode{true, {}, {}};
    };

    // Starts the work. Every path is taken here, on the caller's thread, so the work shares
    // nothing with the rest of the program until wait() returns.
    StartupFiles();
    ~StartupFiles();
    Q_DISABLE_COPY_MOVE(StartupFiles)

    // Waits for the work; the lock and the channel, when acquired, pass to the caller.
    Outcome wait(InstanceLock &lock, InstanceChannel &channel);

private:
    void run();
    bool prepareWorkingCopies();
    void carryOverNotes() const;

    QString m_dataFolder;
    QString m_lockFile;
    QString m_channelFile;
    QString m_notes;
    QString m_earlierNotes;
    std::vector<workingcopies::Copy> m_english;
    std::vector<workingcopies::Copy> m_language;
    InstanceLock m_lock;
    InstanceChannel m_channel;
    Outcome m_outcome;
    std::thread m_thread;
};

} // namespace velmora
