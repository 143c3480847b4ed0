// The font of a control, shared by the controls (TControl) and the forms.
#pragma once

#include "Font.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace ControlFont {

// Negative: the characters' height in pixels, as the font resolves.
int height(const QWidget &control);
// Sets the pixel size of the control's font to the magnitude of `height`.
void setHeight(QWidget &control, int height);
void setColor(QWidget &control, QPalette::ColorRole role, const QColor &color);
QColor toQColor(const TRgb &rgb);
// The face and style of `font` in one font of the control's, then its height; what `font`
// leaves out stays the parent's.
void setFaceAndHeight(QWidget &control, const TFont &font);

} // namespace ControlFont
