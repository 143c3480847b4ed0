// The title strip: a metal bar lit from above, rounded into an end cap at each side, with the
// title written into it in a calligraphic hand.
#include "Background.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace assets {

namespace {

struct Rgb {
    double r, g, b;
};

Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

struct Key {
    double row;
    Rgb colour;
};

Rgb interpolate(const Key *keys, std::size_t count, double row)
{
    if (row <= keys[0].row)
        return keys[0].colour;
    for (std::size_t i = 1; i < count; ++i) {
        if (row <= keys[i].row) {
            const double t = (row - keys[i - 1].row) / (keys[i].row - keys[i - 1].row);
            // Ease between keys so the bar reads as a curved surface, not as bands.
            const double eased = t * t * (3 - 2 * t) * 0.35 + t * 0.65;
            return mix(keys[i - 1].colour, keys[i].colour, eased);
        }
    }
    return keys[count - 1].colour;
}

// The bar along most of its length.
constexpr std::array<Key, 5> barKeys{{
    {0, {197, 200, 210}},
    {8, {228, 229, 232}},
    {16, {197, 198, 202}},
    {24, {162, 167, 180}},
    {29, {115, 125, 148}},
}};

// The left cap faces the light: a glint at the top, dark slate below.
constexpr std::array<Key, 5> leftCapKeys{{
    {0, {226, 228, 234}},
    {4, {238, 239, 242}},
    {10, {176, 182, 196}},
    {17, {90, 100, 127}},
    {29, {78, 88, 114}},
}};

// The right cap turns away from it: dark slate-navy at the top, mid slate below.
constexpr std::array<Key, 5> rightCapKeys{{
    {0, {66, 77, 109}},
    {7, {72, 83, 114}},
    {15, {98, 108, 134}},
    {24, {122, 131, 153}},
    {29, {110, 120, 144}},
}};

constexpr int capWidth = 15;

// How much of the cap shows at `fromEnd` columns from the strip's end in `row`: the cap's inner
// border bows outwards in the middle rows like the end of a rounded bar.
double capWeight(double fromEnd, double row)
{
    const double v = (row - 14.5) / 15.5;
    const double border = capWidth * std::sqrt(std::max(0.0, 1 - v * v * 0.45));
    const double t = (border - fromEnd) / 2.5;
    return std::clamp(t, 0.0, 1.0);
}

QRgb toRgb(const Rgb &c)
{
    auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

} // namespace

void paintStrip(QImage &image)
{
    const int width = image.width();
    for (int y = 0; y < stripHeight; ++y) {
        const double row = y;
        const Rgb bar = interpolate(barKeys.data(), barKeys.size(), row);
        const Rgb left = interpolate(leftCapKeys.data(), leftCapKeys.size(), row);
        const Rgb right = interpolate(rightCapKeys.data(), rightCapKeys.size(), row);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Rgb c = bar;
            c = mix(c, left, capWeight(x + 0.5, row + 0.5));
            c = mix(c, right, capWeight(width - x - 0.5, row + 0.5));
            line[x] = toRgb(c);
        }
    }
}

void paintTitle(QImage &image)
{
    // A calligraphic chancery hand with Cyrillic letters, from the URW base fonts.
    QFont font(QStringLiteral("Z003"));
    font.setPixelSize(24);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.8);
    if (!QFontInfo(font).family().startsWith(font.family()))
        std::fprintf(stderr, "rebus-render: font %s not found, the title falls back to %s\n",
                     qPrintable(font.family()), qPrintable(QFontInfo(font).family()));
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("Ребусы"));
    // A little more slant than the type has, as a quick hand writes; the letters run together.
    path = QTransform().shear(-0.12, 0).map(path);
    const QRectF ink = path.boundingRect();
    if (qEnvironmentVariableIsSet("REBUS_RENDER_VERBOSE"))
        std::fprintf(stderr, "title ink %.1f x %.1f, scaled by %.3f x %.3f\n", ink.width(), ink.height(),
                     titleBox.width() / ink.width(), titleBox.height() / ink.height());
    // Fit the ink into the title box, keeping the hand's proportions as far as the box allows.
    QTransform fit;
    fit.translate(titleBox.x(), titleBox.y());
    fit.scale(titleBox.width() / ink.width(), titleBox.height() / ink.height());
    fit.translate(-ink.x(), -ink.y());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(titleColour);
    painter.drawPath(fit.map(path));
}

} // namespace assets
