#pragma once

#include <QString>

#include <functional>
#include <memory>

class QImage;
class QPrinter;
class QWidget;

// The printer and the print dialog: seams, so that tests print to a file through the program's own
// path. Where no printer is set up, a picture goes to a PDF file instead.
namespace velmora {

// The desktop's default printer at high resolution, or nullptr when none is installed.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

std::unique_ptr<QPrinter> defaultPrinter();

// Replaces the source; an empty source puts the real one back.
void setPrinterSource(PrinterSource source);

// The print dialog for printer; true when the user asks to print.
using PrintDialog = std::function<bool(QWidget *owner, QPrinter &printer)>;

bool askToPrint(QWidget *owner, QPrinter &printer);

// Replaces the dialog; an empty dialog puts the real one back.
void setPrintDialog(PrintDialog dialog);

enum class PrintOutcome {
    Printed,
    PrinterUnusable, // the printer cannot be used (removed or misconfigured)
    NoPicture,       // there was nothing to print
    JobNotStarted,   // the printer refused the job (offline, no permission, file not writable)
    JobFailed,       // the job was started but the printer reported an error or aborted it
};

// Prints picture as one job of one page: turned to the page's longer side, scaled to fit the
// printable area with its aspect kept, and centred.
PrintOutcome printImage(QPrinter &printer, const QImage &picture, const QString &documentName);

// What went wrong, in the user's words ("the printer did not take the job"); empty for Printed.
QString describe(PrintOutcome outcome);

// For a machine with no printer set up: asks for a PDF file, starting in the documents folder
// with `fileName` made a plain file name, and writes the picture there as one page of the page size of the
// user's country, as printImage lays it out. The file is written whole or not at all; a failure
// is told to the user with its reason. True once the file is written; false when the user
// cancelled or it failed.
bool printToPdfFile(QWidget *owner, const QImage &picture, const QString &fileName, const QString &title);

} // namespace velmora
