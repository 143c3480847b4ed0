/*
 * Serialises a picture in one pass: the sizes are computed first because the headers that state
 * them precede the pixel rows.
 */
#include "Bmp.h"
#include "LittleEndian.h"

#include <QImage>

#include <cstdint>

namespace assets {

QByteArray encodeBmp(const QImage &source, const BmpFormat &format)
{
    // The row loop reads QRgb words, so any other pixel layout has to be converted first.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int bytesPerPixel = format.bitsPerPixel / 8;
    // Rounds a row up to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, and (9 + 3) &
    // ~3 gives 12.
    const std::uint32_t stride = (std::uint32_t(image.width()) * bytesPerPixel + 3) & ~3u;
    const std::uint32_t imageSize = stride * std::uint32_t(image.height());
    const std::uint32_t headerSize = 14 + 40;

    QByteArray out;
    out.reserve(int(headerSize + imageSize));
    out.append("BM", 2);
    put32(out, headerSize + imageSize);
    put16(out, 0);
    put16(out, 0);
    put32(out, headerSize);

    put32(out, 40);
    put32(out, std::uint32_t(image.width()));
    put32(out, std::uint32_t(image.height()));
    put16(out, 1);
    put16(out, std::uint16_t(format.bitsPerPixel));
    put32(out, 0);
    put32(out, imageSize);
    put32(out, std::uint32_t(format.pixelsPerMetreX));
    put32(out, std::uint32_t(format.pixelsPerMetreY));
    put32(out, 0);
    put32(out, 0);

    const int padding = int(stride) - image.width() * bytesPerPixel;
    // The positive height written above means bottom row first, so the rows are taken from the
    // last upwards.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(char(qBlue(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qRed(row[x])));
            if (bytesPerPixel == 4)
                out.append('\0');
        }
        out.append(padding, '\0');
    }
    return out;
}

} // namespace assets
