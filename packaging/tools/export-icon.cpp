// Writes the icon embedded in the program (the 32 x 32 "MAINICON") to a PNG file with its
// transparency, for the desktop's icon theme.
// Usage: rebus-export-icon OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QImageReader reader(QStringLiteral(":/icons/MAINICON"), "ico");
    const QImage icon = reader.read();
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read the embedded icon: %s\n", argv[0],
                     qPrintable(reader.errorString()));
        return 1;
    }
    if (icon.size() != QSize(32, 32)) {
        std::fprintf(stderr, "%s: the embedded icon is %d x %d, not 32 x 32\n", argv[0],
                     icon.width(), icon.height());
        return 1;
    }
    return icon.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[1]), "png")
        ? 0 : 1;
}
