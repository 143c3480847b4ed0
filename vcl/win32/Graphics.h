// Fonts and colours as the form description gives them, and the system objects made of them.
#pragma once

#include <windows.h>

#include "String.h"

#include <optional>

struct TRgb {
    int red = 0, green = 0, blue = 0;
};

enum TFontStyle { fsBold = 0x01, fsItalic = 0x02, fsUnderline = 0x04, fsStrikeOut = 0x08 };
using TFontStyles = int;

struct TFont {
    String Name;               // the face
    int Height = 0;            // negative: the characters' height in pixels
    std::optional<TRgb> Color{}; // of the text; none: the system's
    std::optional<TFontStyles> Style{};
};

namespace win32 {

inline COLORREF colour(const TRgb &rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// A font object for `font` at its height, Cyrillic; the caller deletes it.
HFONT makeFont(const TFont &font);

} // namespace win32
