// Build-time tool: writes the pixels of a BMP file as the painter takes them, so that the program
// can draw a picture straight from its data in one call: Qt's RGB32 layout (one 32-bit word a
// pixel, 0xffRRGGBB in the machine's byte order), top row first, no padding.
//   rebus-rgb32 INPUT.bmp OUTPUT.rgb32
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rebus-rgb32 INPUT.bmp OUTPUT.rgb32\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]), "BMP").convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "rebus-rgb32: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray pixels;
    pixels.reserve(qsizetype(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = 0xff000000u | row[x];
            pixels.append(reinterpret_cast<const char *>(&pixel), 4);
        }
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "rebus-rgb32: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
