#include "TForm.h"

#include "FocusCycle.h"
#include "TApplication.h"

TForm::TForm() : TWinControl(nullptr)
{
    // Placed by the system: a pop-up window made at the default place opens at the origin.
    create(win32::ownClass, WS_POPUP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
           Application ? Application->handle() : nullptr);
}

int TForm::Left() const { return TWinControl::Left(); }
int TForm::Top() const { return TWinControl::Top(); }

void TForm::SetLeft(int left)
{
    // The stored place means nothing: the window stays where the system put it.
    if (!IsWindowVisible(handle()))
        return;
    SetWindowPos(handle(), nullptr, left, Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetTop(int top)
{
    if (!IsWindowVisible(handle()))
        return;
    SetWindowPos(handle(), nullptr, Left(), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    LONG_PTR bits = GetWindowLongPtrW(handle(), GWL_STYLE) & ~(WS_POPUP | WS_OVERLAPPEDWINDOW);
    bits |= style == bsNone ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    SetWindowLongPtrW(handle(), GWL_STYLE, bits);
}

void TForm::SetCaption(const String &caption)
{
    SetWindowTextW(handle(), win32::wide(caption).c_str());
}

void TForm::SetClientWidth(int width)
{
    RECT client;
    GetClientRect(handle(), &client);
    SetWindowPos(handle(), nullptr, 0, 0, width + (Width() - client.right), Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetClientHeight(int height)
{
    RECT client;
    GetClientRect(handle(), &client);
    SetWindowPos(handle(), nullptr, 0, 0, Width(), height + (Height() - client.bottom),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetColor(TColor color)
{
    SetClassLongPtrW(handle(), GCLP_HBRBACKGROUND,
                     reinterpret_cast<LONG_PTR>(GetSysColorBrush(color == clBtnFace ? COLOR_BTNFACE : COLOR_WINDOW)));
}

void TForm::Loaded()
{
    const HDC screen = GetDC(nullptr);
    const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (ppi <= 0 || ppi == m_pixelsPerInch)
        return;
    TFont scaledFont = font();
    scaledFont.Height = MulDiv(scaledFont.Height, ppi, m_pixelsPerInch);
    SetFont(scaledFont);
    const HDC dc = GetDC(handle());
    const HGDIOBJ old = SelectObject(dc, fontHandle());
    SIZE zero{};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, old);
    ReleaseDC(handle(), dc);
    if (zero.cy > 0 && zero.cy != m_textHeight)
        ScaleBy(zero.cy, m_textHeight);
}

void TForm::ScaleBy(int m, int d)
{
    if (m == d || d == 0)
        return;
    RECT client;
    GetClientRect(handle(), &client);
    scaleChildren(m, d);
    SetClientWidth(MulDiv(client.right, m, d));
    SetClientHeight(MulDiv(client.bottom, m, d));
}

void TForm::Show()
{
    ShowWindow(handle(), SW_SHOW);
}

void TForm::Close()
{
    PostMessageW(handle(), WM_CLOSE, 0, 0);
}

LRESULT TForm::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Granted at once: for the main window it ends the event loop.
        if (Application && Application->isMainForm(this))
            Application->Terminate();
        else
            ShowWindow(handle(), SW_HIDE);
        return 0;
    case WM_ACTIVATE:
        // The focus goes back where it was; at the first activation, to the first control in
        // tab order that takes it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(handle(), focus))
                m_focus = focus;
        } else {
            if (!m_focus || !IsWindow(m_focus) || !IsWindowVisible(m_focus))
                m_focus = win32::stepFrom(handle(), nullptr, 0);
            if (m_focus)
                SetFocus(m_focus);
        }
        return 0;
    case WM_COMMAND:
        // Enter and Esc in a box reach the window as OK and Cancel: no button is either.
        if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            return 0;
        break;
    }
    return TWinControl::onMessage(message, wParam, lParam);
}
