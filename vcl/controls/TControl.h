// What every control of ours offers beside the Qt widget it is built on: its name, its bounds and
// its font as the form description sets them, and the font's height and colour, which a control
// draws its text in. `TextRole` is the palette role of that colour.
#pragma once

#include "ControlFont.h"
#include "Font.h"
#include "StringConversion.h"

#include <QColor>
#include <QPalette>

template <class Widget, QPalette::ColorRole TextRole = QPalette::WindowText>
class TControl : public Widget
{
public:
    using Widget::Widget;

    void SetName(const String &name) { this->setObjectName(toQString(name)); }
    void SetBounds(int left, int top, int width, int height)
    {
        this->setGeometry(left, top, width, height);
    }
    // The name that screen readers say.
    void SetAccessibleName(const String &name) { this->setAccessibleName(toQString(name)); }

    // The face and the style first, then the height, then the colour.
    void SetFont(const TFont &font)
    {
        ControlFont::setFaceAndHeight(*this, font);
        if (font.Color)
            setFontColor(ControlFont::toQColor(*font.Color));
    }
    // Negative: the characters' height in pixels.
    int fontHeight() const { return ControlFont::height(*this); }
    void setFontHeight(int height) { ControlFont::setHeight(*this, height); }
    QColor fontColor() const { return this->palette().color(TextRole); }
    void setFontColor(const QColor &color) { ControlFont::setColor(*this, TextRole, color); }
};
