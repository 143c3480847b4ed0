#include "Graphics.h"

namespace win32 {

HFONT makeFont(const TFont &font)
{
    const std::wstring face(font.Name.begin(), font.Name.end());
    return CreateFontW(font.Height, 0, 0, 0, font.Style & fsBold ? FW_BOLD : FW_NORMAL,
                       (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0,
                       (font.Style & fsStrikeOut) != 0, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

} // namespace win32
