#include "Graphics.h"

namespace win32 {

HFONT makeFont(const TFont &font)
{
    const std::wstring face(font.Name.begin(), font.Name.end());
    const TFontStyles style = font.Style.value_or(0);
    return CreateFontW(font.Height, 0, 0, 0, style & fsBold ? FW_BOLD : FW_NORMAL,
                       (style & fsItalic) != 0, (style & fsUnderline) != 0,
                       (style & fsStrikeOut) != 0, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

HDC measuringDC()
{
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

} // namespace win32
