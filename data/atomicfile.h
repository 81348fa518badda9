#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <sys/stat.h>

// Crash-safe replacement of a whole file: the ground of every profile write.
//
// The path's chain of symbolic links is followed first (at most 40 links; a relative target is
// taken from the folder of its link), so that a link stays a link and the file it points to is
// the one replaced, in its own folder. A link to a file that does not exist yet creates that file
// when its folder exists, as writing through the link would. Then, under the lock file
// ".profile.lock" of that folder (one per folder: the writes of a folder take turns; setLockFile()
// names another lock file), the file is read (a file that may not be written, read-only for the
// writer, is refused), the new text is asked for, written to a temporary file beside it (its name
// + ".tmp"), flushed to disk and renamed over it, and the folder is flushed. The file keeps its
// permissions; a new one gets 0666 less the umask.
//
// A failure before the rename removes the temporary file and leaves the file as it was; at any
// moment, a kill included, the file holds its old bytes or its new bytes, whole. A writer killed
// half-way leaves at most its temporary file, which the next write replaces.
namespace velmora::atomicfile {

// The new text for the old one (`existed` false and `old` empty for a missing file), or
// std::nullopt to refuse the change.
using Edit = std::function<std::optional<QByteArray>(const QByteArray &old, bool existed)>;

struct Outcome {
    // 0, or the errno value of the step that failed: EINVAL for an empty path or a refused
    // change, EISDIR when the file is a folder, ELOOP for a chain of links that does not end.
    int error = 0;
    // A new version was put in place. Nothing is written when the text stays the same, nor for a
    // missing file that would be created empty. After a failed flush of the folder the new version
    // is in place (replaced is true) yet error is set: it may not survive a power loss.
    bool replaced = false;
    // The new version's identity and bytes, when replaced.
    struct stat identity {};
    QByteArray text;
};

Outcome replace(const QByteArray &path, const Edit &edit);

// The lock file every write takes in place of the folder's ".profile.lock", so that writes into
// folders that are not the program's own (an export into the documents folder) leave no lock file
// there; an empty path goes back to the folder's own.
void setLockFile(const QByteArray &path);

// Reads an open file from where it stands to its end into `out`; false on a read error.
bool readAll(int fd, QByteArray &out, qsizetype sizeHint);

// Test seam. The points between the steps of a write, each named after the step that follows.
enum class Step {
    Write,       // the temporary file is open: its text is written next
    Flush,       // the temporary file is written: it is flushed to disk next
    Rename,      // it is flushed: it is renamed over the file next
    FolderFlush, // it is renamed: the folder is flushed next
};
// A hook set here is called at each point of every write in this process; a result other than 0
// is taken as the errno value with which the next step fails. An empty hook removes it. The
// program itself never sets one.
using StepHook = std::function<int(Step step)>;
void setStepHook(StepHook hook);

} // namespace velmora::atomicfile
