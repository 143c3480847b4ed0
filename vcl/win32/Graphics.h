// The system objects made of the fonts and colours that the form description gives (Font.h).
#pragma once

#include <windows.h>

#include "Font.h"

namespace win32 {

inline COLORREF colour(const TRgb &rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// A font object for `font` at its height, Cyrillic; the caller deletes it.
HFONT makeFont(const TFont &font);

// A memory DC like the screen's, for measuring text and asking the density: it needs no
// window and costs no trip to the system for each use. Select objects back out after use.
HDC measuringDC();

} // namespace win32
