#include "picturefile.h"

#include "atomicfile.h"
#include "busycursor.h"
#include "filechooser.h"
#include "messages.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <cerrno>

namespace velmora::picture {
namespace {

class PictureText
{
    Q_DECLARE_TR_FUNCTIONS(Picture)
};

constexpr double MetresPerInch = 0.0254;

void setDpi(QImage &image, double dpi)
{
    const int perMetre = int(std::lround(dpi / MetresPerInch));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
}

QByteArray svgOf(const Picture &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(picture.size);
    generator.setViewBox(QRect(QPoint(), picture.size));
    generator.setResolution(picture.dpi);
    generator.setTitle(picture.title);
    generator.setDescription(PictureText::tr("Made with Velmora"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    painter.fillRect(QRect(QPoint(), picture.size), Qt::white);
    picture.paint(painter);
    return painter.end() ? bytes : QByteArray();
}

} // namespace

std::optional<Format> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1StringView("png"), Qt::CaseInsensitive) == 0)
        return Format::Png;
    if (suffix.compare(QLatin1StringView("svg"), Qt::CaseInsensitive) == 0)
        return Format::Svg;
    return std::nullopt;
}

qreal fileRatio(const QWidget *window) { return std::max<qreal>(window ? window->devicePixelRatioF() : 1, 2); }

QImage toImage(const Picture &picture, qreal ratio)
{
    ratio = std::max<qreal>(ratio, 1);
    QImage image((QSizeF(picture.size) * ratio).toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    // Painted at the window's resolution, so that a point size takes the room it takes on screen;
    // marked afterwards with the resolution of its device pixels.
    setDpi(image, picture.dpi);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        picture.paint(painter);
    }
    setDpi(image, picture.dpi * ratio);
    return image;
}

QByteArray encode(const Picture &picture, Format format, qreal ratio)
{
    if (format == Format::Svg)
        return svgOf(picture);
    const QImage image = toImage(picture, ratio);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

int save(const Picture &picture, const QString &path, qreal ratio)
{
    const std::optional<Format> format = formatOf(path);
    if (!format)
        return EINVAL;
    const QByteArray bytes = encode(picture, *format, ratio);
    if (bytes.isEmpty())
        return EIO;
    return atomicfile::replace(QFile::encodeName(path), [&bytes](const QByteArray &, bool) {
               return std::optional<QByteArray>(bytes);
           }).error;
}

void saveAs(QWidget *owner, const Picture &picture, const QString &name)
{
    saveAs(owner, picture, name, fileRatio(owner));
}

void saveAs(QWidget *owner, const Picture &picture, const QString &name, qreal ratio)
{
    const QString path = chooseFileToSave(owner, PictureText::tr("Save Picture"),
                                          picturesFolder() + QLatin1Char('/') + plainFileName(name) + QStringLiteral(".png"),
                                          {PictureText::tr("PNG picture (*.png)"), PictureText::tr("SVG drawing (*.svg)")});
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    if (!formatOf(path)) {
        showMessage(owner, MessageIcon::Warning,
                    PictureText::tr("The picture was not saved as \"%1\": Velmora saves a picture as PNG (a "
                                    "name ending in .png) or as an SVG drawing (ending in .svg).")
                        .arg(shown));
        return;
    }
    int error = 0;
    {
        const BusyCursor busy;
        error = save(picture, path, ratio);
    }
    if (error != 0) {
        showMessage(owner, MessageIcon::Warning,
                    PictureText::tr("The picture could not be saved as \"%1\" (%2); nothing was written there.")
                        .arg(shown, qt_error_string(error)));
    }
}

void copy(const QWidget *owner, const Picture &picture)
{
    QGuiApplication::clipboard()->setImage(toImage(picture, owner ? owner->devicePixelRatioF() : 1));
}

} // namespace velmora::picture
