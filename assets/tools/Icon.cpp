/*
 * Turns a picture into the bytes of a one-image icon. The member encoder scales the picture to the
 * fixed side, then collects colour indices and mask bits in a single walk over the rows, and
 * appends the mask only after all the colours. The file wrapper comes last, as its directory entry
 * records the size of the finished member.
 */
#include "Icon.h"
#include "LittleEndian.h"

#include <QImage>

#include <cstdint>
#include <limits>

namespace assets {

const std::array<QRgb, 16> standardPalette = {
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

namespace {

constexpr int side = 32;

} // namespace

int nearestPaletteIndex(QRgb colour)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(standardPalette.size()); ++i) {
        const int dr = qRed(colour) - qRed(standardPalette[i]);
        const int dg = qGreen(colour) - qGreen(standardPalette[i]);
        const int db = qBlue(colour) - qBlue(standardPalette[i]);
        // Weighted towards green, as the eye is.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // Strictly less, so of two equally near colours the lower index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QByteArray encodeIconMember(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32)
                                 .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QByteArray out;
    put32(out, 40);
    put32(out, side);
    // The height counts colour rows and mask rows together: 64 for a 32-row picture.
    put32(out, 2 * side);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    // Two pixels share a byte, so the colour bits take 32 * 32 / 2 = 512 bytes; the mask is not
    // counted.
    put32(out, side * side / 2);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (QRgb entry : standardPalette) {
        out.append(char(qBlue(entry)));
        out.append(char(qGreen(entry)));
        out.append(char(qRed(entry)));
        out.append('\0');
    }

    QByteArray colours;
    QByteArray mask;
    for (int y = side - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        std::uint32_t maskBits = 0;
        for (int x = 0; x < side; x += 2) {
            int pair[2];
            for (int k = 0; k < 2; ++k) {
                const QRgb pixel = row[x + k];
                const bool transparent = qAlpha(pixel) < 128;
                // The leftmost pixel owns the highest bit: column 0 sets bit 31, column 31 sets
                // bit 0.
                if (transparent)
                    maskBits |= 0x80000000u >> (x + k);
                pair[k] = transparent ? 0 : nearestPaletteIndex(pixel);
            }
            // The left pixel takes the high half: indices 9 and 15 give 0x9f.
            colours.append(char((pair[0] << 4) | pair[1]));
        }
        // High byte first, to keep the mask in left-to-right order; put32 would reverse its bytes.
        for (int shift = 24; shift >= 0; shift -= 8)
            mask.append(char((maskBits >> shift) & 0xff));
    }
    out.append(colours);
    out.append(mask);
    return out;
}

QByteArray wrapIconFile(const QByteArray &member)
{
    QByteArray out;
    put16(out, 0);      // reserved
    put16(out, 1);      // type: icon
    put16(out, 1);      // one image
    out.append(char(side));
    out.append(char(side));
    out.append(char(16)); // colours
    out.append('\0');
    put16(out, 1);      // planes
    put16(out, 4);      // bits per pixel
    put32(out, std::uint32_t(member.size()));
    // Offset of the member: after the 6-byte directory and its one 16-byte entry.
    put32(out, 6 + 16);
    out.append(member);
    return out;
}

} // namespace assets
