// The program's icon: a 32 x 32 picture reduced to the standard 16-colour palette and stored as
// a 4-bit icon member (info header, colour table, colour bits, AND mask) inside a .ico file.
#pragma once

#include <QByteArray>
#include <QRgb>

#include <array>

class QImage;

namespace assets {

// black, maroon, green, olive, navy, purple, teal, grey,
// silver, red, lime, yellow, blue, fuchsia, aqua, white
extern const std::array<QRgb, 16> standardPalette;

// Index of the palette colour nearest to `colour`.
int nearestPaletteIndex(QRgb colour);

// The 744-byte member: pixels with alpha below one half become transparent (mask bit 1,
// colour index 0); the others take the nearest palette colour.
QByteArray encodeIconMember(const QImage &image32);

// ICONDIR + one ICONDIRENTRY + the member.
QByteArray wrapIconFile(const QByteArray &member);

} // namespace assets
