#pragma once

class QImage;
class QMainWindow;
class QPrinter;

namespace velmora {

// Why a print failed. The number is the one the user is shown, and the help document lists them;
// keep the numbers as they are.
enum class PrintFailure {
    None = 0,
    NoPrinter = 1,       // no default printer is installed
    PrinterUnusable = 2, // the default printer cannot be used (removed or misconfigured)
    NoPicture = 3,       // the window could not be drawn into a picture
    JobNotStarted = 4,   // the printer refused the job (offline, no permission, file not writable)
    JobFailed = 5,       // the job was started but the printer reported an error or aborted it
};

// The window's client area as it shows now, controls included, frame, menu bar and the keyboard's
// focus frame not; drawn at
// twice the screen's resolution so that the print stays sharp.
QImage clientAreaPicture(QMainWindow &window);

// Prints picture as one job of one page: turned to the page's longer side, scaled to fit the
// printable area with its aspect kept, and centred.
PrintFailure printPicture(QPrinter &printer, const QImage &picture);

} // namespace velmora
