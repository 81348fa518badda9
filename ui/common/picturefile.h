#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

// A window's picture taken out of the program: to the clipboard, or to a PNG or SVG file chosen
// by its name. Shared by the windows that offer "Copy Picture" and "Save Picture...".
namespace velmora::picture {

// What a window draws as its picture: the size in logical pixels and the painting, which starts
// on white with the window's own text resolution, so that text lies where it does on screen.
struct Picture {
    QSize size;
    std::function<void(QPainter &)> paint;
    QString title; // what the picture shows, kept in an SVG file
    int dpi = 96;  // the window's logical dots per inch, which its point sizes are laid out for
};

enum class Format { Png, Svg };

// The format a file's name asks for by its extension, in any case; nothing for any other
// extension, and for none.
std::optional<Format> formatOf(const QString &path);

// The pixel ratio of a picture made for a file or a printer from `window`: its screen's, and at
// least 2, so that a print stays sharp.
qreal fileRatio(const QWidget *window);

// The picture at `ratio` device pixels a logical pixel. The image carries that ratio, and a
// resolution at which a document places it at the size it has on screen.
QImage toImage(const Picture &picture, qreal ratio);

// The bytes of a PNG file at `ratio`, or of an SVG drawing (its text stays text); empty when the
// picture could not be encoded.
QByteArray encode(const Picture &picture, Format format, qreal ratio);

// Writes the picture to `path` in the format its extension asks for, whole or not at all: 0, or
// the errno value of the failure (EINVAL for a name with no known extension, EIO for a picture
// that could not be encoded). A file that was there stays as it was unless the write succeeds.
int save(const Picture &picture, const QString &path, qreal ratio);

// The "Save Picture..." command: asks for a file, starting in the user's pictures folder with
// `name` and ".png", saves it there (a PNG file at `ratio`, by default fileRatio(owner)), and
// tells the user when it cannot, and why.
void saveAs(QWidget *owner, const Picture &picture, const QString &name);
void saveAs(QWidget *owner, const Picture &picture, const QString &name, qreal ratio);

// The "Copy Picture" command: the picture on the clipboard, at the screen's pixel ratio of owner.
void copy(const QWidget *owner, const Picture &picture);

} // namespace velmora::picture
