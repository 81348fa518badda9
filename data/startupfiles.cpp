#include "startupfiles.h"

#include "elements.h"
#include "programfolder.h"

#include <utility>

namespace velmora {

StartupFiles::StartupFiles()
    : m_lockFile(ProgramFolder::file(ProgramFolder::File::Lock))
    , m_sources{ProgramFolder::file(ProgramFolder::File::ZarthSource),
                ProgramFolder::file(ProgramFolder::File::PropSource)}
    , m_targets{ProgramFolder::file(ProgramFolder::File::Zarth),
                ProgramFolder::file(ProgramFolder::File::Prop)}
    , m_thread([this] { run(); })
{
}

StartupFiles::~StartupFiles()
{
    if (m_thread.joinable())
        m_thread.join();
}

void StartupFiles::run()
{
    m_outcome.lock = m_lock.acquire(m_lockFile, &m_outcome.lockReason);
    // Without the folder, the working copies belong to the copy of the program that holds it.
    if (m_outcome.lock != InstanceLock::Result::Acquired)
        return;
    for (int i = 0; i < 2; ++i) {
        m_outcome.decode = DecodeDataFile(m_sources[i], m_targets[i]);
        if (!m_outcome.decode.ok) {
            m_outcome.sourceFailed = m_outcome.decode.file == m_sources[i];
            return;
        }
    }
    // A scrambled source that decodes to something else than element data would give a chart
    // of nameless buttons and windows full of "-------". The reads fill the read cache that the
    // window's first reads find.
    for (int n = 1; n <= elements::Count; ++n) {
        if (elements::readFrom(m_targets[0], n, elements::Name, QString(), 255).isEmpty()
            || elements::readFrom(m_targets[0], n, elements::Symbol, QString(), 255).isEmpty()) {
            m_outcome.damagedElement = n;
            return;
        }
    }
}

StartupFiles::Outcome StartupFiles::wait(InstanceLock &lock)
{
    if (m_thread.joinable())
        m_thread.join();
    lock = std::move(m_lock);
    return m_outcome;
}

} // namespace velmora
