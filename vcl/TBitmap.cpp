/*
 * Turns a resource path or a block of bytes into a QImage. load tries fromBmp first and falls back
 * on Qt's readers when that returns a null image. fromBmp checks the header and the size of the
 * data before it reads any pixel, then copies row by row into an image stored top row first.
 */
#include "TBitmap.h"

#include <QResource>
#include <QtEndian>

#include <cstring>

namespace {

// Least significant byte first. The top byte is widened to unsigned before its shift, so a value
// of 0x80 or more does not land in the sign bit of an int.
quint32 u32(const uchar *p) { return p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24; }
quint16 u16(const uchar *p) { return quint16(p[0] | p[1] << 8); }

} // namespace

QImage TBitmap::fromBmp(const uchar *data, qsizetype size)
{
    constexpr qsizetype fileHeader = 14;
    // At least 54 bytes must be there, which covers each header field read below.
    if (size < fileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return {};
    const uchar *info = data + fileHeader;
    const quint32 offset = u32(data + 10);
    const qint32 width = qint32(u32(info + 4));
    const qint32 height = qint32(u32(info + 8));
    const int bits = u16(info + 14);
    const quint32 compression = u32(info + 16);
    if (u32(info) < 40 || compression != 0 || (bits != 24 && bits != 32) || width <= 0
        || height == 0 || width > 32767 || height > 32767 || height < -32767)
        return {};
    const int rows = height < 0 ? -height : height;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3) &
    // ~3 gives 16.
    const qsizetype stride = (qsizetype(width) * bits / 8 + 3) & ~qsizetype(3);
    // The offset is compared first, so the unsigned subtraction cannot wrap.
    if (offset > quint64(size) || quint64(size) - offset < quint64(stride) * rows)
        return {};

    // In memory a pixel of QImage::Format_RGB32 is blue, green, red and 0xff: the order of a
    // 32-bit BMP, whose fourth byte means nothing and is replaced.
    QImage image(width, rows, bits == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
    if (image.isNull())
        return {};
    const qsizetype rowBytes = qsizetype(width) * bits / 8;
    for (int y = 0; y < rows; ++y) {
        // A positive height means the bottom row is stored first: with 3 rows, y = 0 reads stored
        // row 2.
        const int source = height > 0 ? rows - 1 - y : y;
        const uchar *from = data + offset + source * stride;
        if (bits == 24) {
            std::memcpy(image.scanLine(y), from, size_t(rowBytes));
            continue;
        }
        auto *to = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (qint32 x = 0; x < width; ++x) {
            quint32 pixel;
            // Copied bytewise because the source need not be aligned for a quint32.
            std::memcpy(&pixel, from + 4 * x, 4);
            to[x] = qFromLittleEndian(pixel) | 0xff000000u;
        }
    }
    // Drawn often, converted once: the screen's own format.
    if (bits == 24)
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
