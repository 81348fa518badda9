#include "startupfiles.h"

#include "elements.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <utility>

namespace velmora {
namespace {

// How long a later start waits for the running copy to take its request. The running copy
// listens as soon as it holds the lock, so only a copy that cannot listen at all makes a start
// wait this long.
constexpr std::chrono::milliseconds RequestPatience{3000};

// Makes the folder and each missing folder above it, for their owner alone, as the desktop's
// rules for its per-user folders ask. False, with *reason, when one cannot be made.
bool makeFolder(const QString &folder, QString *reason)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    for (qsizetype end = 1; end <= native.size(); ++end) {
        if (end < native.size() && native[end] != '/')
            continue;
        const QByteArray part = native.left(end);
        if (::stat(part.constData(), &st) == 0)
            continue;
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            *reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *reason = QCoreApplication::translate("velmora::StartupFiles", "it is no folder");
        return false;
    }
    return true;
}

} // namespace

StartupFiles::StartupFiles()
    : m_dataFolder(ProgramFolder::path(ProgramFolder::Folder::Data))
    , m_lockFile(ProgramFolder::file(ProgramFolder::File::Lock))
    , m_channelFile(ProgramFolder::file(ProgramFolder::File::Channel))
    , m_notes(ProgramFolder::file(ProgramFolder::File::Notes))
    , m_earlierNotes(ProgramFolder::file(ProgramFolder::File::EarlierNotes))
    , m_english(workingcopies::of(language::Language::English))
    , m_language(language::current() == language::Language::English
                     ? std::vector<workingcopies::Copy>()
                     : workingcopies::of(language::current()))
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
    if (!makeFolder(m_dataFolder, &m_outcome.lockReason))
        return;
    m_outcome.lock = m_lock.acquire(m_lockFile, &m_outcome.lockReason);
    if (m_outcome.lock == InstanceLock::Result::HeldElsewhere) {
        // The working copies and the notes belong to the copy that holds the folder.
        m_outcome.handedOver = InstanceChannel::request(m_channelFile, RequestPatience);
        return;
    }
    if (m_outcome.lock != InstanceLock::Result::Acquired)
        return;
    // Without its channel the copy still runs; a later start then says that it is running.
    m_channel.listen(m_channelFile);
    carryOverNotes();
    if (!prepareWorkingCopies()) {
        for (const auto *copies : {&m_english, &m_language}) {
            for (const workingcopies::Copy &copy : *copies)
                QFile::remove(copy.target);
        }
    }
}

// The notes of an earlier install that kept them beside its executable. A copy, never a move:
// that install may still be in use. Notes already here always win, so this happens once.
void StartupFiles::carryOverNotes() const
{
    if (QFile::exists(m_notes))
        return;
    QFile earlier(m_earlierNotes);
    if (!earlier.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = earlier.readAll();
    if (earlier.error() != QFileDevice::NoError)
        return;
    // Whole or not at all: a half copy would win over the earlier notes for good.
    QSaveFile notes(m_notes);
    if (notes.open(QIODevice::WriteOnly) && notes.write(bytes) == bytes.size())
        notes.commit();
}

bool StartupFiles::prepareWorkingCopies()
{
    for (const workingcopies::Copy &copy : m_english) {
        m_outcome.decode = DecodeDataFile(copy.source, copy.target);
        if (!m_outcome.decode.ok) {
            m_outcome.sourceFailed = m_outcome.decode.file == copy.source;
            return false;
        }
    }
    // A language whose data is missing or unreadable leaves the program in English: its readers
    // fall back to the English copies, which are whole. A copy left by an earlier run goes too.
    if (!m_language.empty())
        m_outcome.languageDecode = workingcopies::decode(m_language);
    // A scrambled source that decodes to something else than element data would give a chart
    // of nameless buttons and windows full of "-------". The reads fill the read cache that the
    // window's first reads find.
    for (int n = 1; n <= elements::Count; ++n) {
        if (elements::readFrom(m_english[0].target, n, elements::Name, QString(), 255).isEmpty()
            || elements::readFrom(m_english[0].target, n, elements::Symbol, QString(), 255).isEmpty()) {
            m_outcome.damagedElement = n;
            return false;
        }
    }
    // And the language's names, which the chart reads first.
    if (!m_language.empty() && m_outcome.languageDecode.ok)
        elements::readFrom(m_language[0].target, 1, elements::Name, QString(), 255);
    return true;
}

StartupFiles::Outcome StartupFiles::wait(InstanceLock &lock, InstanceChannel &channel)
{
    if (m_thread.joinable())
        m_thread.join();
    lock = std::move(m_lock);
    channel = std::move(m_channel);
    return m_outcome;
}

} // namespace velmora
