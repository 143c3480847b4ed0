#include "TBitmap.h"

#include <QResource>
#include <QtEndian>

#include <cstring>

namespace {

quint32 u32(const uchar *p) { return p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24; }
quint16 u16(const uchar *p) { return quint16(p[0] | p[1] << 8); }

} // namespace

// Every size and offset is taken in 64 bits and checked against the file's size before use.
TBitmap::View TBitmap::viewBmp(const uchar *data, qsizetype size)
{
    constexpr quint64 fileHeader = 14;
    if (size < qsizetype(fileHeader) + 40 || data[0] != 'B' || data[1] != 'M')
        return {};
    const uchar *info = data + fileHeader;
    const quint64 offset = u32(data + 10);
    const quint64 header = u32(info);
    const qint32 width = qint32(u32(info + 4));
    const qint32 height = qint32(u32(info + 8));
    const int bits = u16(info + 14);
    const quint32 compression = u32(info + 16);
    if (header < 40 || fileHeader + header > quint64(size) || compression != 0
        || (bits != 24 && bits != 32) || width <= 0 || height == 0 || width > 32767
        || height > 32767 || height < -32767)
        return {};
    // The pixels follow the headers and lie wholly within the file.
    const int rows = height < 0 ? -height : height;
    const qsizetype stride = (qsizetype(width) * bits / 8 + 3) & ~qsizetype(3);
    if (offset < fileHeader + header || offset > quint64(size)
        || quint64(size) - offset < quint64(stride) * quint64(rows))
        return {};

    View view;
    view.bits = data + offset;
    view.width = width;
    view.height = rows;
    view.stride = stride;
    view.bottomUp = height > 0;
    // In memory a 32-bit pixel of QImage::Format_RGB32 is blue, green, red, unused: the BMP's
    // own order, and the fourth byte is ignored. A 24-bit pixel is blue, green, red.
    view.format = bits == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888;
    return view;
}

TBitmap::View TBitmap::view(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return viewBmp(resource.data(), resource.size());
}

QImage TBitmap::screenCopy(const QString &path)
{
    if (!path.endsWith(QLatin1String(".bmp")))
        return {};
    const View bmp = view(path);
    if (bmp.isNull())
        return {};
    const QResource copy(path.chopped(4) + QLatin1String(".rgb32"));
    const qsizetype stride = qsizetype(bmp.width) * 4;
    if (!copy.isValid() || copy.compressionAlgorithm() != QResource::NoCompression
        || copy.size() != stride * bmp.height
        || reinterpret_cast<quintptr>(copy.data()) % alignof(quint32) != 0)
        return {};
    return QImage(copy.data(), bmp.width, bmp.height, stride, QImage::Format_RGB32);
}

QImage TBitmap::fromBmp(const uchar *data, qsizetype size)
{
    const View v = viewBmp(data, size);
    if (v.isNull())
        return {};
    QImage image(v.width, v.height, v.format);
    if (image.isNull())
        return {};
    // In the file the rows need not be aligned as QImage wants them, and a 32-bit pixel's fourth
    // byte is 0 where Qt's RGB32 wants 0xff.
    for (int y = 0; y < v.height; ++y) {
        const uchar *from = v.bits + v.stride * (v.bottomUp ? v.height - 1 - y : y);
        uchar *to = image.scanLine(y);
        if (v.format == QImage::Format_RGB32) {
            for (int x = 0; x < v.width; ++x) {
                quint32 pixel;
                std::memcpy(&pixel, from + 4 * x, 4);
                pixel |= 0xff000000u;
                std::memcpy(to + 4 * x, &pixel, 4);
            }
        } else {
            std::memcpy(to, from, size_t(v.width) * 3);
        }
    }
    // Drawn often, converted once: the screen's own format.
    if (v.format == QImage::Format_BGR888)
        image.convertTo(QImage::Format_RGB32);
    return image;
}

QImage TBitmap::load(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage image = fromBmp(resource.data(), resource.size());
        if (!image.isNull())
            return image;
    }
    return QImage(path);
}
