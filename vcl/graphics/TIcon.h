// Reading the program's icon: an .ico file held in the program's resources, whose members are
// classic bitmaps with 1, 4, 8 or 32 bits a pixel and a transparency mask. Those are decoded
// here straight from the resource data; anything else goes through Qt's image readers.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

class TIcon
{
public:
    static QIcon load(const QString &path);
    // The members of an .ico file in memory, as images with alpha; empty if it cannot be read.
    static QList<QImage> fromIco(const uchar *data, qsizetype size);
};
