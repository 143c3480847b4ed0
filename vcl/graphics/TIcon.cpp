#include "TIcon.h"

#include <QPixmap>
#include <QResource>

namespace {

quint32 u32(const uchar *p) { return p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24; }
quint16 u16(const uchar *p) { return quint16(p[0] | p[1] << 8); }

// One member: a BITMAPINFOHEADER, its colour table, the colour bits and the AND mask, all
// bottom row first; the header's height counts both bitmaps. Every offset is worked out in 64
// bits and checked against the member's size before anything is read.
QImage member(const uchar *p, quint64 size)
{
    if (size < 40)
        return {};
    const quint64 header = u32(p);
    const qint32 width = qint32(u32(p + 4));
    const qint32 height = qint32(u32(p + 8)) / 2;
    const int bits = u16(p + 14);
    if (header < 40 || header > size)
        return {};
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || u32(p + 16) != 0)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 32)
        return {};
    // A palette member's table has at most one entry for each value its bits can take.
    const quint64 used = u32(p + 32);
    if (bits != 32 && used > (1u << bits))
        return {};
    const quint64 colours = bits == 32 ? 0 : (used ? used : 1u << bits);
    const quint64 stride = (quint64(width) * bits + 31) / 32 * 4;
    const quint64 maskStride = (quint64(width) + 31) / 32 * 4;
    const quint64 table = header;
    const quint64 pixels = table + colours * 4;
    const quint64 mask = pixels + stride * quint64(height);
    if (mask + maskStride * quint64(height) > size)
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar *row = p + pixels + quint64(height - 1 - y) * stride;
        const uchar *maskRow = p + mask + quint64(height - 1 - y) * maskStride;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb colour;
            if (bits == 32) {
                const uchar *px = row + x * 4;
                colour = qRgba(px[2], px[1], px[0], px[3]);
            } else {
                const int perByte = 8 / bits;
                const int shift = (perByte - 1 - x % perByte) * bits;
                const quint32 index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
                const uchar *entry = p + table + (index < colours ? index : 0) * 4;
                colour = qRgb(entry[2], entry[1], entry[0]);
            }
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            // A 32-bit member carries its own alpha; its mask only matters where that is 0.
            if (transparent && (bits != 32 || qAlpha(colour) == 0))
                colour = 0;
            else if (bits == 32 && qAlpha(colour) == 0)
                colour |= 0xff000000;
            out[x] = colour;
        }
    }
    return image;
}

} // namespace

QList<QImage> TIcon::fromIco(const uchar *data, qsizetype size)
{
    QList<QImage> images;
    if (size < 6 || u16(data) != 0 || u16(data + 2) != 1)
        return images;
    const int count = u16(data + 4);
    if (size < 6 + 16 * qsizetype(count))
        return images;
    for (int i = 0; i < count; ++i) {
        const uchar *entry = data + 6 + 16 * i;
        const quint64 length = u32(entry + 8);
        const quint64 offset = u32(entry + 12);
        if (offset > quint64(size) || quint64(size) - offset < length)
            return {};
        const QImage image = member(data + offset, length);
        if (image.isNull())
            return {};
        images.append(image);
    }
    return images;
}

QIcon TIcon::load(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QList<QImage> images = fromIco(resource.data(), resource.size());
        if (!images.isEmpty()) {
            QIcon icon;
            for (const QImage &image : images)
                icon.addPixmap(QPixmap::fromImage(image));
            return icon;
        }
    }
    return QIcon(path);
}
