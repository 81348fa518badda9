#include "windowprint.h"

#include "colourbutton.h"
#include "printer.h"

#include <QImage>
#include <QMainWindow>

namespace velmora {

QImage clientAreaPicture(QMainWindow &window)
{
    const QWidget *client = window.centralWidget();
    if (!client || client->width() <= 0 || client->height() <= 0)
        return {};
    constexpr int Scale = 2;
    const QRect area = client->geometry();
    QImage picture(area.size() * Scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(Scale);
    picture.fill(window.palette().color(QPalette::Window));
    const ColourButton::PictureTaking noFocusFrame;
    window.render(&picture, QPoint(), QRegion(area),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

PrintFailure printPicture(QPrinter &printer, const QImage &picture)
{
    switch (printImage(printer, picture, QStringLiteral("Velmora"))) {
    case PrintOutcome::Printed:
        return PrintFailure::None;
    case PrintOutcome::PrinterUnusable:
        return PrintFailure::PrinterUnusable;
    case PrintOutcome::NoPicture:
        return PrintFailure::NoPicture;
    case PrintOutcome::JobNotStarted:
        return PrintFailure::JobNotStarted;
    case PrintOutcome::JobFailed:
        break;
    }
    return PrintFailure::JobFailed;
}

} // namespace velmora
