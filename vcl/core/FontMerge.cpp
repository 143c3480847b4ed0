#include "FontMerge.h"

namespace core {

TFont mergedFont(const TFont &own, const TFont &parent)
{
    TFont font = own;
    if (font.Name.empty())
        font.Name = parent.Name;
    if (font.Height == 0)
        font.Height = parent.Height;
    if (!font.Color)
        font.Color = parent.Color;
    if (!font.Style)
        font.Style = parent.Style;
    return font;
}

} // namespace core
