#include "ControlFont.h"

#include "StringConversion.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>

#include <cstdlib>

namespace ControlFont {

int height(const QWidget &control)
{
    return -QFontInfo(control.font()).pixelSize();
}

void setHeight(QWidget &control, int height)
{
    QFont f = control.font();
    f.setPixelSize(std::abs(height));
    control.setFont(f);
}

void setColor(QWidget &control, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = control.palette();
    pal.setColor(role, color);
    control.setPalette(pal);
}

QColor toQColor(const TRgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void setFaceAndHeight(QWidget &control, const TFont &font)
{
    if (!font.Name.empty() || font.Style) {
        QFont f;
        if (!font.Name.empty())
            f.setFamilies({toQString(font.Name)});
        if (font.Style) {
            f.setBold(*font.Style & fsBold);
            f.setItalic(*font.Style & fsItalic);
            f.setUnderline(*font.Style & fsUnderline);
            f.setStrikeOut(*font.Style & fsStrikeOut);
        }
        control.setFont(f);
    }
    if (font.Height != 0)
        setHeight(control, font.Height);
}

} // namespace ControlFont
