// Writes a picture as a Windows BMP file: 14-byte file header, 40-byte info header, no colour
// table, bottom row first, rows padded with zeros to four bytes.
#pragma once

#include <QByteArray>

class QImage;

namespace assets {

struct BmpFormat {
    int bitsPerPixel = 24;      // 24 (blue, green, red) or 32 (blue, green, red, 0)
    int pixelsPerMetreX = 2834;
    int pixelsPerMetreY = 2834;
};

QByteArray encodeBmp(const QImage &image, const BmpFormat &format);

} // namespace assets
