// How a form follows the screen's density: its font by the density, then its layout by the
// height of a line of the scaled font, every edge scaled so that neighbours stay neighbours.
#pragma once

namespace core {

// n * m / d rounded half away from zero; -1 when d is 0 or the result does not fit an int.
int MulDiv(int n, int m, int d);

// The densities a form scales for: 72 dots per inch is the lowest that desktops use (one pixel
// to a point; below it the fonts shrink to nothing), 480 five times the usual 96.
inline constexpr int lowestDensity = 72;
inline constexpr int highestDensity = 480;

// `ppi` brought into [lowestDensity, highestDensity]; 0 or less means unknown and stays.
int boundedDensity(int ppi);

// Whether a form made at `madeAtPpi` scales on a screen of `ppi`: not for an unknown density,
// nor for the one it was made at (taken within the bounds above).
bool scalesForDensity(int ppi, int madeAtPpi);

// The height of a form's font on a screen of `ppi`, for a form made at `madeAtPpi`; `height`
// itself where the form does not scale.
int fontHeightForDensity(int height, int ppi, int madeAtPpi);

// Whether a form laid out for a line of `madeFor` pixels scales by measured/madeFor.
inline bool scalesLayout(int measured, int madeFor)
{
    return measured > 0 && madeFor > 0 && measured != madeFor;
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

// A control's bounds scaled by m/d: its edges are scaled, not its size, so that two controls
// that touch still touch.
Rect scaled(const Rect &bounds, int m, int d);

} // namespace core
