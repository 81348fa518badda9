#include "printer.h"

#include "atomicfile.h"
#include "busycursor.h"
#include "filechooser.h"
#include "messages.h"
#include "programfolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace velmora {
namespace {

class PrinterText
{
    Q_DECLARE_TR_FUNCTIONS(Printer)
};

PrinterSource &source()
{
    static PrinterSource s;
    return s;
}

PrintDialog &dialog()
{
    static PrintDialog d;
    return d;
}

constexpr int PdfResolution = 300;
constexpr qreal PdfMarginMm = 10;

QPageLayout::Orientation orientationFor(const QImage &picture)
{
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The picture as large as the painter's page allows, centred on it.
void drawOnPage(QPainter &painter, const QImage &picture)
{
    const QRect page = painter.viewport();
    QRect target(QPoint(), picture.size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

std::optional<QByteArray> pdfOf(const QImage &picture, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setResolution(PdfResolution);
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), orientationFor(picture),
                                         QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        drawOnPage(painter, picture);
        if (!painter.end())
            return std::nullopt;
    }
    return bytes;
}

} // namespace

std::unique_ptr<QPrinter> defaultPrinter()
{
    if (source())
        return source()();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void setPrinterSource(PrinterSource s) { source() = std::move(s); }

bool askToPrint(QWidget *owner, QPrinter &printer)
{
    if (dialog())
        return dialog()(owner, printer);
    QPrintDialog box(&printer, owner);
    box.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return box.exec() == QDialog::Accepted;
}

void setPrintDialog(PrintDialog d) { dialog() = std::move(d); }

PrintOutcome printImage(QPrinter &printer, const QImage &picture, const QString &documentName)
{
    if (picture.isNull())
        return PrintOutcome::NoPicture;
    if (!printer.isValid())
        return PrintOutcome::PrinterUnusable;
    printer.setDocName(documentName);
    printer.setPageOrientation(orientationFor(picture));
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::JobNotStarted;
    drawOnPage(painter, picture);
    if (!painter.end())
        return PrintOutcome::JobFailed;
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return PrintOutcome::JobFailed;
    return PrintOutcome::Printed;
}

QString describe(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed:
        break;
    case PrintOutcome::PrinterUnusable:
        return PrinterText::tr("the printer cannot be used");
    case PrintOutcome::NoPicture:
        return PrinterText::tr("there was nothing to print");
    case PrintOutcome::JobNotStarted:
        return PrinterText::tr("the printer did not take the job");
    case PrintOutcome::JobFailed:
        return PrinterText::tr("the printer reported an error");
    }
    return {};
}

bool printToPdfFile(QWidget *owner, const QImage &picture, const QString &fileName, const QString &title)
{
    const QString path = chooseFileToSave(
        owner, PrinterText::tr("No Printer Is Set Up: Save as PDF"),
        ProgramFolder::path(ProgramFolder::Folder::Documents) + QLatin1Char('/') + plainFileName(fileName),
        {PrinterText::tr("PDF document (*.pdf)")});
    if (path.isEmpty())
        return false;
    int error = EIO;
    {
        const BusyCursor busy;
        if (const std::optional<QByteArray> pdf = pdfOf(picture, title)) {
            error = atomicfile::replace(QFile::encodeName(path), [&pdf](const QByteArray &, bool) {
                        return pdf;
                    }).error;
        }
    }
    if (error == 0)
        return true;
    showMessage(owner, MessageIcon::Warning,
                PrinterText::tr("The PDF file \"%1\" could not be written (%2); nothing was written there.")
                    .arg(path, qt_error_string(error)));
    return false;
}

} // namespace velmora
