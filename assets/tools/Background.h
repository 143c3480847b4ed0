// The window's background picture: the glossy title strip with the title, the flat cyan field and
// the mottled page panel under the page control. The close picture is cut from the same strip.
#pragma once

#include <QColor>
#include <QRect>

class QImage;

namespace assets {

inline constexpr int backgroundWidth = 900;
inline constexpr int backgroundHeight = 700;
inline constexpr int stripHeight = 30;
inline const QColor fieldColour(197, 242, 251);
inline const QColor titleColour(39, 105, 112);
inline const QColor spotColour(208, 160, 176);
// x 16..882, y 53..681 with the textured area x 17..882, y 56..680 inside.
inline constexpr QRect panelRect(16, 53, 867, 629);
inline constexpr QRect texturedRect(17, 56, 866, 625);
inline constexpr QRect titleBox(409, 5, 62, 18);

// Paints the strip (rows 0..29, full width) into `image`, which must be at least 30 rows high.
void paintStrip(QImage &image);

// Paints the title word into `image` inside titleBox.
void paintTitle(QImage &image);

// Paints the textured panel and its pale edge; fixed seed, so the result never changes.
void paintPanel(QImage &image);

// The whole 900 x 700 background.
QImage drawBackground();

} // namespace assets
