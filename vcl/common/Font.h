// A control's font as the form description gives it: the face, the height, the colour and the
// style, each left to the parent's font when not given.
#pragma once

#include "String.h"

#include <optional>

// A colour as red, green and blue, each from 0 to 255.
struct TRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// A set of the styles below, or-ed together.
using TFontStyles = int;
enum TFontStyle {
    fsBold = 0x01,
    fsItalic = 0x02,
    fsUnderline = 0x04,
    fsStrikeOut = 0x08,
};

struct TFont {
    String Name{};                    // the face; empty: the parent's
    int Height = 0;                   // negative: the characters' height in pixels; 0: the parent's
    std::optional<TRgb> Color{};      // of the text
    std::optional<TFontStyles> Style{};
};
