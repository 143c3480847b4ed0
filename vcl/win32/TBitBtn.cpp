#include "TBitBtn.h"

TBitBtn::TBitBtn(TWinControl *parent) : TButton(parent, BS_OWNERDRAW) {}

LRESULT TBitBtn::notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled)
{
    if (message == WM_DRAWITEM) {
        draw(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    }
    return TButton::notified(message, wParam, lParam, handled);
}

void TBitBtn::draw(const DRAWITEMSTRUCT &item) const
{
    const HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool down = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    if (focused) {
        FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&face, -1, -1);
    }
    if (down) {
        FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
        FrameRect(dc, &face, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    RECT text = item.rcItem;
    if (down)
        OffsetRect(&text, 1, 1);
    SelectObject(dc, fontHandle());
    SetBkMode(dc, TRANSPARENT);
    const TFont &own = font();
    SetTextColor(dc, own.Color ? win32::colour(*own.Color) : GetSysColor(COLOR_BTNTEXT));
    const std::wstring caption = win32::wide(m_caption);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}
