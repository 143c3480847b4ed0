// Reading the program's pictures. They are uncompressed BMP files, 24 or 32 bits a pixel, held in
// the program's resources; those are read straight from the resource data. Anything else goes
// through Qt's image readers.
#pragma once

#include <QImage>
#include <QString>

class TBitmap
{
public:
    // Where the pixels of an uncompressed BMP lie in memory, and how they are laid out there.
    struct View {
        const uchar *bits = nullptr; // the first stored row
        int width = 0;
        int height = 0;
        qsizetype stride = 0;
        bool bottomUp = true;
        QImage::Format format = QImage::Format_Invalid;

        bool isNull() const { return !bits; }
    };

    static QImage load(const QString &path);
    // A BMP in the resources as the painter takes it, wrapped where it lies with no copy: the
    // build puts its pixels in Qt's RGB32 layout beside it, as NAME.rgb32 for NAME.bmp. A null
    // image when there is no such copy or it does not fit the BMP.
    static QImage screenCopy(const QString &path);
    // A view of a BMP held uncompressed in the resources; a null view for anything else.
    static View view(const QString &path);
    static View viewBmp(const uchar *data, qsizetype size);
    // Decodes a whole BMP file in memory; a null image if it is not one that this reads.
    static QImage fromBmp(const uchar *data, qsizetype size);
};
