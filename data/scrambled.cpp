#include "scrambled.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmora {

void scramble(QByteArray &bytes)
{
    for (char &c : bytes)
        c = char(ScrambleKey - static_cast<unsigned char>(c));
}

ItemReader::ItemReader(const QByteArray &bytes)
    : m_bytes(bytes)
{
}

std::optional<QByteArray> ItemReader::next()
{
    const std::optional<QByteArrayView> item = nextView();
    if (!item)
        return std::nullopt;
    return item->toByteArray();
}

std::optional<QByteArrayView> ItemReader::nextView()
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n)
        return std::nullopt;
    const char *d = m_bytes.constData();
    auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    auto endItem = [&] {
        // One comma or one line end (CR LF, LF or CR): an empty line is an empty item.
        if (m_pos >= n)
            return;
        if (d[m_pos] == '\r' && m_pos + 1 < n && d[m_pos + 1] == '\n')
            m_pos += 2;
        else
            ++m_pos;
    };

    while (m_pos < n && (d[m_pos] == ' ' || d[m_pos] == '\t'))
        ++m_pos;

    QByteArrayView item;
    if (m_pos < n && d[m_pos] == '"') {
        const qsizetype start = ++m_pos;
        while (m_pos < n && d[m_pos] != '"')
            ++m_pos;
        item = QByteArrayView(d + start, m_pos - start);
        if (m_pos < n)
            ++m_pos;
        while (m_pos < n && d[m_pos] != ',' && !isBreak(d[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && d[m_pos] != ',' && !isBreak(d[m_pos]))
            ++m_pos;
        item = QByteArrayView(d + start, m_pos - start);
    }
    endItem();
    return item;
}

std::vector<QByteArray> readItems(const QByteArray &bytes)
{
    std::vector<QByteArray> items;
    ItemReader reader(bytes);
    while (auto item = reader.next())
        items.push_back(std::move(*item));
    return items;
}

QByteArray decodeScrambled(const QByteArray &source)
{
    QByteArray out(source.size() * 2 + 2, Qt::Uninitialized); // an item per byte at most
    char *o = out.data();
    ItemReader reader(source);
    while (const auto item = reader.nextView()) {
        for (char c : *item)
            *o++ = char(ScrambleKey - static_cast<unsigned char>(c));
        *o++ = '\r';
        *o++ = '\n';
    }
    out.truncate(o - out.constData());
    return out;
}

DecodeResult DecodeDataFile(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    if (!source.exists())
        return {false, sourcePath, QCoreApplication::translate("velmora::DecodeDataFile", "the file is missing")};
    if (!source.open(QIODevice::ReadOnly))
        return {false, sourcePath, source.errorString()};
    const QByteArray scrambled = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return {false, sourcePath, source.errorString()};
    source.close();

    // Written beside the target and renamed into its place, so that a reader never sees half a
    // copy. Not flushed to disk: the copy is made anew at every start and nothing is lost with it.
    // The old copy and any partial one are removed first: on ext4 a new file renamed over an old
    // one (or one truncated to nothing) is pushed to the disk at once, which costs the start-up
    // a millisecond a file.
    const QString partial = targetPath + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile::remove(targetPath);
    QFile target(partial);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {false, targetPath, target.errorString()};
    const QByteArray plain = decodeScrambled(scrambled);
    const bool written = target.write(plain) == plain.size() && target.flush();
    const QString writeError = target.errorString();
    target.close();
    if (!written) {
        QFile::remove(partial);
        return {false, targetPath, writeError};
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partial);
        return {false, targetPath, reason};
    }
    return {true, {}, {}};
}

} // namespace velmora
