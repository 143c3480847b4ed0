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
        m_left.press((shift & ssDouble) != 0);
    win32::Protect(OnMouseDown, this, button, shift, x, y);
}

void TImage::mouseMove(TShiftState shift, int x, int y)
{
    win32::Protect(OnMouseMove, this, shift, x, y);
}

void TImage::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && m_left.release(x, y, Width(), Height()))
        Click();
    win32::Protect(OnMouseUp, this, button, shift, x, y);
}

void TImage::Click()
{
    win32::Protect(OnClick, this);
}

void TImage::captureLost()
{
    if (m_left.lose())
        win32::Protect(OnMouseUp, this, mbLeft, TShiftState(0), core::PictureMouse::lostX, core::PictureMouse::lostY);
}
