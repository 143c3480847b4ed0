// Reading the program's pictures. They are uncompressed BMP files, 24 or 32 bits a pixel, held in
// the program's resources; those are read straight from the resource data. Anything else goes
// through Qt's image readers.
#pragma once

#include <QImage>
#include <QString>

class TBitmap
{
public:
    static QImage load(const QString &path);
    // Decodes a whole BMP file in memory; a null image if it is not one that this reads.
    static QImage fromBmp(const uchar *data, qsizetype size);
};
