#include "TImage.h"

#include "Protect.h"

void TImage::SetPicture(std::u16string_view name)
{
    m_picture = TBitmap::fromResource(s_pictureLookup ? s_pictureLookup(name) : std::u16string(name));
    invalidate();
}

void TImage::paint(HDC dc)
{
    m_picture.draw(dc, 0, 0, Width(), Height());
}

bool TImage::takesMouse() const
{
    return OnClick || OnMouseDown || OnMouseMove || OnMouseUp;
}

void TImage::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft)
        m_clicking = true;
    win32::Protect(OnMouseDown, this, button, shift, x, y);
}

void TImage::mouseMove(TShiftState shift, int x, int y)
{
    win32::Protect(OnMouseMove, this, shift, x, y);
}

void TImage::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const bool click = button == mbLeft && m_clicking && x >= 0 && y >= 0 && x < Width()
                       && y < Height();
    if (button == mbLeft)
        m_clicking = false;
    win32::Protect(OnMouseUp, this, button, shift, x, y);
    if (click)
        win32::Protect(OnClick, this);
}
