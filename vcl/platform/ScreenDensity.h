// The screen density that the layout is scaled for.
//
// The layout's own scaling is the program's only scaling: Qt's device-pixel scaling and its
// scale-factor variables are switched off before the application object exists, so that the
// pictures keep their pixel size and the window its designed proportions on every screen.
//
// A density that no real screen has, from a mistyped Xft.dpi or QT_FONT_DPI, is brought into
// the bounds of vcl/core/Scaling.h, 72 to 480 dots per inch: 480 already makes the window about
// 4400 x 3400 pixels, as large as the densest screens need, where an unbounded density asks for
// a window of the largest size that X allows and gigabytes of memory to paint it.
#pragma once

#include "Scaling.h"

class QApplication;

namespace ScreenDensity {

inline constexpr int lowest = core::lowestDensity;
inline constexpr int highest = core::highestDensity;

// `ppi` brought into [lowest, highest]; 0 or less means unknown and stays as it is.
int bounded(int ppi);

// Call before the application object is made.
void useOwnScalingOnly();

// Call once the application object exists. On a screen whose density is out of bounds, what Qt
// sizes by the density itself (the message boxes' fonts, given in points, and its style's
// measures) is sized for the nearest bound instead: the fonts in pixels at that density, the
// measures at 96 dots per inch.
void boundQtSizes(QApplication &app);

} // namespace ScreenDensity
