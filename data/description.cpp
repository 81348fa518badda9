#include "description.h"

#include "textcodec.h"

#include <QFile>

#include <cstring>

namespace velmora {
namespace {

// The description file is read once per load, from its start: the file is mapped where it can be
// and read whole otherwise, and only the line ends before the element's block are looked for.
QString joinBlock(QByteArrayView bytes, int element)
{
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    const auto nextLine = [&](QByteArrayView &line) {
        if (p >= end)
            return false;
        // Two vectorised searches beat one byte loop: the first line end is the first CR before
        // the next LF, or that LF.
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf)
            lf = end;
        const auto *stop = static_cast<const char *>(std::memchr(p, '\r', size_t(lf - p)));
        if (!stop)
            stop = lf;
        line = QByteArrayView(p, stop - p);
        p = stop;
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
        return true;
    };

    QByteArrayView line;
    for (qint64 skip = qint64(DescriptionLines) * (qMax(element, 1) - 1); skip > 0; --skip) {
        if (!nextLine(line))
            return {};
    }
    QString text;
    for (int i = 0; i < DescriptionLines && nextLine(line); ++i) {
        if (text.isEmpty())
            text = decodeText(line);
        else
            text += QStringLiteral("\n\n") + decodeText(line);
    }
    return text;
}

} // namespace

QString elementDescription(const QString &path, int element)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size > 0) {
        if (uchar *mapped = file.map(0, size)) {
            QString text = joinBlock(QByteArrayView(reinterpret_cast<const char *>(mapped), size), element);
            file.unmap(mapped);
            return text;
        }
    }
    const QByteArray bytes = file.readAll();
    return joinBlock(bytes, element);
}

} // namespace velmora
