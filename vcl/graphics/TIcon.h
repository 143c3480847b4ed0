// Reading the program's icon: an .ico file held in the program's resources, whose members are
// classic bitmaps with 1, 4, 8 or 32 bits a pixel and a transparency mask. Those are decoded
// here straight from the resource data; anything else goes through Qt's image readers.
//
// A file is read whole or not at all. What one file may make is bounded: at most `maxMembers`
// members, each at most 256 x 256, and at most `maxPixels` pixels in all (16 members of
// 256 x 256, 4 MB of images); a file that asks for more is not read.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace TIcon {

inline constexpr int maxMembers = 64;
inline constexpr qint64 maxPixels = qint64(1) << 20;

QIcon load(const QString &path);
// The members of an .ico file in memory, as images with alpha; empty if it cannot be read.
QList<QImage> fromIco(const uchar *data, qsizetype size);

} // namespace TIcon
