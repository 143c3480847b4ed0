// Build-time drawing tool: renders the program's pictures and writes them in their stored formats.
//
//   rebus-render INPUT.svg OUTPUT.png WIDTH HEIGHT          an SVG at an exact size, as PNG
//   rebus-render puzzle INPUT.svg OUTPUT.bmp W H PPMX PPMY  a 24-bit BMP on white
//                                                           (white only, if INPUT is missing)
//   rebus-render background OUTPUT.bmp                      the 900 x 700 32-bit background
//   rebus-render close BUTTON.svg OUTPUT.bmp                the 28 x 25 32-bit close picture
//   rebus-render icon INPUT.svg OUTPUT.ico                  the 32 x 32 4-bit icon
//   rebus-render preview INPUT OUTPUT.png [SCALE]           any picture as PNG, enlarged
#include "Background.h"
#include "Bmp.h"
#include "Icon.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int closeX = 864;
constexpr int closeWidth = 28;
constexpr int closeHeight = 25;

QString arg(char **argv, int i) { return QString::fromLocal8Bit(argv[i]); }

bool fail(const QString &message)
{
    std::fprintf(stderr, "rebus-render: %s\n", qPrintable(message));
    return false;
}

bool renderSvg(const QString &path, QImage &image)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read %1").arg(path));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, image.width(), image.height()));
    return true;
}

bool save(const QByteArray &data, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

bool svgToPng(const QString &in, const QString &out, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return renderSvg(in, image) && (image.save(out) || fail(QStringLiteral("cannot write %1").arg(out)));
}

bool puzzle(const QString &in, const QString &out, int width, int height, int ppmX, int ppmY)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (QFileInfo::exists(in) && !renderSvg(in, image))
        return false;
    return save(assets::encodeBmp(image, {24, ppmX, ppmY}), out);
}

bool background(const QString &out)
{
    return save(assets::encodeBmp(assets::drawBackground(), {32, 2834, 2834}), out);
}

bool closePicture(const QString &button, const QString &out)
{
    // The button sits on the strip's right end, so its ground is that part of the strip.
    QImage strip(assets::backgroundWidth, assets::stripHeight, QImage::Format_RGB32);
    assets::paintStrip(strip);
    QImage image = strip.copy(closeX, 0, closeWidth, closeHeight);
    if (!renderSvg(button, image))
        return false;
    return save(assets::encodeBmp(image, {32, 2834, 2834}), out);
}

bool icon(const QString &in, const QString &out)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer svg(in);
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read %1").arg(in));
    {
        // Hard edges: every pixel takes one colour of the drawing, which the palette then keeps.
        QPainter painter(&image);
        svg.render(&painter, QRectF(0, 0, 32, 32));
    }
    return save(assets::wrapIconFile(assets::encodeIconMember(image)), out);
}

bool preview(const QString &in, const QString &out, int scale)
{
    QImage image(in);
    if (image.isNull())
        return fail(QStringLiteral("cannot read %1").arg(in));
    if (scale > 1)
        image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.save(out) || fail(QStringLiteral("cannot write %1").arg(out));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString command = argc > 1 ? arg(argv, 1) : QString();
    bool ok = false;
    if (command == QLatin1String("puzzle") && argc == 8)
        ok = puzzle(arg(argv, 2), arg(argv, 3), arg(argv, 4).toInt(), arg(argv, 5).toInt(),
                    arg(argv, 6).toInt(), arg(argv, 7).toInt());
    else if (command == QLatin1String("background") && argc == 3)
        ok = background(arg(argv, 2));
    else if (command == QLatin1String("close") && argc == 4)
        ok = closePicture(arg(argv, 2), arg(argv, 3));
    else if (command == QLatin1String("icon") && argc == 4)
        ok = icon(arg(argv, 2), arg(argv, 3));
    else if (command == QLatin1String("preview") && (argc == 4 || argc == 5))
        ok = preview(arg(argv, 2), arg(argv, 3), argc == 5 ? arg(argv, 4).toInt() : 1);
    else if (argc == 5 && command.endsWith(QLatin1String(".svg")))
        ok = svgToPng(arg(argv, 1), arg(argv, 2), arg(argv, 3).toInt(), arg(argv, 4).toInt());
    else {
        std::fprintf(stderr, "usage: see the comment at the top of render.cpp\n");
        return 2;
    }
    return ok ? 0 : 1;
}
