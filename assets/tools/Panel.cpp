// The page panel: weathered blue-grey paint with rose spots and faint scratches, generated from a
// fixed seed so every build draws the same pixels, and a pale edge where it meets the cyan field.
#include "Background.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assets {

namespace {

// Small, portable generator (splitmix64): the same numbers on every compiler and library.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // can be 0 but never 1.
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint64_t state;
};

// Keeps no state: the same point and seed give the same value in 0..1, so noise can be sampled in
// any order, unlike the draws from Random.
double hashToUnit(int x, int y, std::uint32_t seed)
{
    // Unsigned, so that the large products wrap around instead of overflowing a signed int.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

// Smooth value noise in 0..1 with the given cell size.
double valueNoise(double x, double y, double cell, std::uint32_t seed)
{
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    // Eases the position within the cell so that the slope is zero at its borders and neighbouring
    // cells join without a crease; 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hashToUnit(ix, iy, seed), b = hashToUnit(ix + 1, iy, seed);
    const double c = hashToUnit(ix, iy + 1, seed), d = hashToUnit(ix + 1, iy + 1, seed);
    // Blends the upper two corners by tx, then the lower two, and goes from the first result to
    // the second by ty.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds six layers with cells of 96, 48, 24, 12, 6 and 3 pixels, each at 0.62 of the strength
// before it and with the next seed, so seed 11 uses 11 to 16. Dividing by the summed strengths
// keeps the result in 0..1.
double fractalNoise(double x, double y, std::uint32_t seed)
{
    double sum = 0, weight = 0, amplitude = 1;
    for (double cell = 96; cell >= 2; cell /= 2) {
        sum += amplitude * valueNoise(x, y, cell, seed++);
        weight += amplitude;
        amplitude *= 0.62;
    }
    return sum / weight;
}

struct Rgb {
    double r, g, b;
};

constexpr std::uint64_t panelSeed = 0x5eed2007;
constexpr double spotShare = 0.02;
const Rgb paleSky{206, 222, 234};
const Rgb blueGrey{146, 168, 190};
const Rgb target{177, 196, 212};

} // namespace

void paintPanel(QImage &image)
{
    const QRect area = texturedRect;
    const int w = area.width(), h = area.height();
    std::vector<Rgb> paint(std::size_t(w) * h);
    std::vector<std::uint8_t> spot(std::size_t(w) * h, 0);

    // Base paint: two blues mottled by fractal noise, with a fine grain, and flaking patches
    // where the top coat has worn to a paler layer with a darker rim.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double n = fractalNoise(x, y, 11);
            // Summed noise crowds around the middle, so it is stretched about 0.5 and cut off: 0.7
            // becomes 0.94, and 0.75 ends at 1.
            n = std::clamp((n - 0.5) * 2.2 + 0.5, 0.0, 1.0);
            const double grain = (hashToUnit(x, y, 99) - 0.5) * 10;
            const double flake = 0.6 * valueNoise(x, y, 22, 57) + 0.3 * valueNoise(x, y, 9, 58) +
                                 0.1 * valueNoise(x, y, 3, 59);
            // The flake weights add up to 1, so the value stays in 0..1. The narrow band just
            // below the patch threshold surrounds each patch and becomes its dark rim.
            double wear = 0;
            if (flake > 0.70)
                wear = 9;
            else if (flake > 0.68)
                wear = -7;
            Rgb &p = paint[std::size_t(y) * w + x];
            p.r = blueGrey.r + (paleSky.r - blueGrey.r) * n + grain + wear;
            p.g = blueGrey.g + (paleSky.g - blueGrey.g) * n + grain + wear;
            p.b = blueGrey.b + (paleSky.b - blueGrey.b) * n + grain + wear * 0.7;
        }
    }

    // Rose spots of many sizes, ragged at the rim, until they cover their share of the area.
    Random random(panelSeed);
    // For the 866 x 625 area this is 10825 pixels. The last spot is painted whole, so the final
    // count may lie a little above.
    const std::size_t wanted = std::size_t(spotShare * w * h);
    std::size_t covered = 0;
    while (covered < wanted) {
        const double cx = random.uniform(0, w), cy = random.uniform(0, h);
        const double u = random.uniform();
        // Cubing u favours small spots: the radius runs from 0.8 towards 14, yet u = 0.5 gives
        // only about 1.14.
        const double radius = 0.8 * std::pow(14.0 / 0.8, u * u * u);
        const std::uint32_t shapeSeed = std::uint32_t(random.next());
        const double shade = random.uniform(-6, 6);
        // The ragged rim reaches at most 1.3 radii plus half a pixel of soft edge, so this box
        // holds the whole spot.
        const int reach = int(std::ceil(radius * 1.5)) + 1;
        for (int y = std::max(0, int(cy) - reach); y <= std::min(h - 1, int(cy) + reach); ++y) {
            for (int x = std::max(0, int(cx) - reach); x <= std::min(w - 1, int(cx) + reach); ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double rim = radius * (0.7 + 0.6 * valueNoise(x, y, std::max(1.5, radius / 2), shapeSeed));
                // A ramp one pixel wide: a pixel centre right on the rim gets 0.5, one half a
                // pixel outside gets 0.
                const double coverage = std::clamp(rim - std::sqrt(dx * dx + dy * dy) + 0.5, 0.0, 1.0);
                if (coverage <= 0)
                    continue;
                const std::size_t i = std::size_t(y) * w + x;
                // A pixel counts once however many spots overlap on it, and only when at least
                // half covered, so `covered` equals the number of flags set.
                if (coverage >= 0.5 && !spot[i]) {
                    spot[i] = 1;
                    ++covered;
                }
                const Rgb rose{spotColour.red() + shade, spotColour.green() + shade * 0.8,
                               spotColour.blue() + shade * 0.9};
                Rgb &p = paint[i];
                p = {p.r + (rose.r - p.r) * coverage, p.g + (rose.g - p.g) * coverage,
                     p.b + (rose.b - p.b) * coverage};
            }
        }
    }

    // Pull the unspotted paint so that the whole area averages to the intended colour.
    Rgb sum{0, 0, 0};
    std::size_t plain = 0;
    for (std::size_t i = 0; i < paint.size(); ++i) {
        sum.r += paint[i].r;
        sum.g += paint[i].g;
        sum.b += paint[i].b;
        plain += spot[i] ? 0 : 1;
    }
    const double n = double(paint.size());
    // Only unflagged pixels move, so they carry the difference for the whole area: with 98 % of
    // them plain, a mean that is 1 too low needs a shift of about 1.02. The spots cover only a
    // small share, so `plain` is not zero here. The mean is met before rounding and clamping.
    const Rgb shift{(target.r * n - sum.r) / plain, (target.g * n - sum.g) / plain,
                    (target.b * n - sum.b) / plain};
    for (std::size_t i = 0; i < paint.size(); ++i) {
        if (spot[i])
            continue;
        paint[i].r += shift.r;
        paint[i].g += shift.g;
        paint[i].b += shift.b;
    }

    auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    for (int y = 0; y < h; ++y) {
        // Writes whole QRgb words into the scan line, so the image must have a 32-bit format and
        // reach the area's last row and column.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(area.y() + y)) + area.x();
        for (int x = 0; x < w; ++x) {
            const Rgb &p = paint[std::size_t(y) * w + x];
            line[x] = qRgb(channel(p.r), channel(p.g), channel(p.b));
        }
    }

    // Faint light scratches, thin and slightly bent.
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A scratch starts inside the area but may run up to 120 pixels on; the clip keeps it off
        // the field.
        painter.setClipRect(area);
        for (int k = 0; k < 70; ++k) {
            const QPointF start(area.x() + random.uniform(0, w), area.y() + random.uniform(0, h));
            // About three in ten scratches are turned by a further 1.4 radians and stand steep;
            // the others lie nearly level.
            const double angle = random.uniform(-0.6, 0.6) + (random.uniform() < 0.3 ? 1.4 : 0);
            const double length = random.uniform(15, 120);
            const QPointF dir(std::cos(angle) * length, std::sin(angle) * length);
            // At right angles to the scratch and 8 % of its length. The curve bends half as far as
            // its control point, so by 4 % at most: 4.8 pixels in 120.
            const QPointF normal(-dir.y() * 0.08, dir.x() * 0.08);
            QPainterPath path(start);
            path.quadTo(start + dir / 2 + normal * random.uniform(-1, 1), start + dir);
            QColor colour(240, 246, 250, int(random.uniform(28, 60)));
            painter.setPen(QPen(colour, random.uniform(0.6, 1.1)));
            painter.drawPath(path);
        }
    }

    // The pale edge: the paint fading into the field, a little greyer than either.
    auto fade = [&](int x, int y, int fromX, int fromY, double t) {
        // `t` is the share of the paint, 0 being pure field. The paint is read back from the
        // image, so the edge also continues the scratches that touch it.
        const QColor inner = QColor::fromRgb(image.pixel(fromX, fromY));
        const double r = fieldColour.red() + (inner.red() - fieldColour.red()) * t;
        const double g = fieldColour.green() + (inner.green() - fieldColour.green()) * t;
        const double b = fieldColour.blue() + (inner.blue() - fieldColour.blue()) * t;
        const double grey = (r + g + b) / 3;
        image.setPixel(x, y, qRgb(channel(r + (grey - r) * 0.25), channel(g + (grey - g) * 0.25),
                                  channel(b + (grey - b) * 0.25)));
    };
    const QRect panel = panelRect;
    const int top = area.y();
    const int bottom = area.bottom();
    for (int x = area.x(); x <= area.right(); ++x) {
        // The three rows above the textured area, 53 to 55, gain paint towards it, each reading
        // row 56 and not the row just faded.
        fade(x, panel.y(), x, top, 0.30);
        fade(x, panel.y() + 1, x, top, 0.45);
        fade(x, panel.y() + 2, x, top, 0.60);
        fade(x, panel.bottom(), x, bottom, 0.45);
    }
    // The left column also spans the edge rows, which have no textured row beside them: the clamp
    // lets 53 to 55 read row 56, and 681 read row 680.
    for (int y = panel.y(); y <= panel.bottom(); ++y)
        fade(panel.x(), y, area.x(), std::clamp(y, top, bottom), 0.40);
}

} // namespace assets
