// The classic look: Qt's "Windows" style with the classic system colours, the same on every
// desktop and theme. The colours are also named here for the controls that draw themselves.
#pragma once

#include <QColor>
#include <QPalette>

class QApplication;

namespace ClassicLook {

inline constexpr QRgb clBtnFace = 0xffd4d0c8;
inline constexpr QRgb clBtnHighlight = 0xffffffff;
inline constexpr QRgb cl3DLight = 0xffd4d0c8;
inline constexpr QRgb clBtnShadow = 0xff808080;
inline constexpr QRgb cl3DDkShadow = 0xff404040;
inline constexpr QRgb clBtnText = 0xff000000;
inline constexpr QRgb clWindow = 0xffffffff;
inline constexpr QRgb clWindowText = 0xff000000;
inline constexpr QRgb clWindowFrame = 0xff000000;
inline constexpr QRgb clHighlight = 0xff0a246a;
inline constexpr QRgb clHighlightText = 0xffffffff;
inline constexpr QRgb clGrayText = 0xff808080;
inline constexpr QRgb clInfoBk = 0xffffffe1;
inline constexpr QRgb clInfoText = 0xff000000;
// A title bar: a gradient from the first colour at its left to the second at its right.
inline constexpr QRgb clActiveCaption = 0xff0a246a;
inline constexpr QRgb clGradientActiveCaption = 0xffa6caf0;
inline constexpr QRgb clCaptionText = 0xffffffff;
inline constexpr QRgb clInactiveCaption = 0xff808080;
inline constexpr QRgb clGradientInactiveCaption = 0xffc0c0c0;
inline constexpr QRgb clInactiveCaptionText = 0xffd4d0c8;

// The palette of the classic system colours.
QPalette palette();

// Sets the style and the palette of the whole application; call it before any widget exists.
void apply(QApplication &app);

} // namespace ClassicLook
