#include "TForm.h"

#include "FocusCycle.h"

TForm::TForm() : TWinControl(nullptr)
{
    create(win32::ownClass, WS_POPUP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

// Owned by the application window, which carries the taskbar button.
HWND TForm::parentWindow() const { return win32::ownerWindow(); }

int TForm::Left() const
{
    if (!hasWindow())
        return 0;
    RECT rect;
    GetWindowRect(handle(), &rect);
    return rect.left;
}

int TForm::Top() const
{
    if (!hasWindow())
        return 0;
    RECT rect;
    GetWindowRect(handle(), &rect);
    return rect.top;
}

void TForm::SetLeft(int left)
{
    // The stored place means nothing: the window stays where the system put it.
    if (!hasWindow() || !IsWindowVisible(handle()))
        return;
    SetWindowPos(handle(), nullptr, left, Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetTop(int top)
{
    if (!hasWindow() || !IsWindowVisible(handle()))
        return;
    SetWindowPos(handle(), nullptr, Left(), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    DWORD bits = windowStyle() & ~(WS_POPUP | WS_OVERLAPPEDWINDOW);
    bits |= style == bsNone ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    setWindowStyle(bits);
    // A window yet to be made keeps its client size; a made one keeps its outer size.
    if (!hasWindow())
        keepSize();
}

void TForm::SetCaption(const String &caption)
{
    setWindowText(win32::wide(caption));
}

void TForm::SetClientWidth(int width)
{
    m_clientWidth = width;
    if (hasWindow())
        sizeClient(width, -1);
    else
        keepSize();
}

void TForm::SetClientHeight(int height)
{
    m_clientHeight = height;
    if (hasWindow())
        sizeClient(-1, height);
    else
        keepSize();
}

// Gives the made window a client area of this size (-1: as it is), its frame as it is.
void TForm::sizeClient(int width, int height)
{
    RECT client, frame;
    GetClientRect(handle(), &client);
    GetWindowRect(handle(), &frame);
    const int frameWidth = frame.right - frame.left - client.right;
    const int frameHeight = frame.bottom - frame.top - client.bottom;
    SetWindowPos(handle(), nullptr, 0, 0, (width < 0 ? client.right : width) + frameWidth,
                 (height < 0 ? client.bottom : height) + frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The size that the window is to be made at, for its client size and its frame (a pop-up window
// made at the default place opens at the origin).
void TForm::keepSize()
{
    RECT frame{0, 0, m_clientWidth, m_clientHeight};
    AdjustWindowRectEx(&frame, windowStyle(), FALSE, windowExStyle());
    keepBounds({CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top});
}

void TForm::SetColor(TColor color)
{
    m_color = color;
    if (hasWindow())
        paintWith(color);
}

void TForm::windowMade()
{
    // Our windows' class is registered in the button-face colour, which needs no change.
    if (m_color != clBtnFace || GetClassLongPtrW(handle(), GCLP_HBRBACKGROUND) != COLOR_BTNFACE + 1)
        paintWith(m_color);
}

void TForm::paintWith(TColor color)
{
    SetClassLongPtrW(handle(), GCLP_HBRBACKGROUND,
                     reinterpret_cast<LONG_PTR>(GetSysColorBrush(color == clBtnFace ? COLOR_BTNFACE : COLOR_WINDOW)));
}

void TForm::Loaded()
{
    scaleForDensity(GetDeviceCaps(win32::measuringDC(), LOGPIXELSY));
}

void TForm::scaleForDensity(int ppi)
{
    if (!core::scalesForDensity(ppi, m_pixelsPerInch))
        return;
    TFont scaledFont = font();
    scaledFont.Height = core::fontHeightForDensity(scaledFont.Height, ppi, m_pixelsPerInch);
    SetFont(scaledFont);
    const HDC measuring = win32::measuringDC();
    const HGDIOBJ old = SelectObject(measuring, fontHandle());
    SIZE zero{};
    GetTextExtentPoint32W(measuring, L"0", 1, &zero);
    SelectObject(measuring, old);
    if (core::scalesLayout(zero.cy, m_textHeight))
        ScaleBy(zero.cy, m_textHeight);
}

void TForm::ScaleBy(int m, int d)
{
    if (m == d || d == 0)
        return;
    RECT client{0, 0, m_clientWidth, m_clientHeight};
    if (hasWindow())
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
        if (hasWindow() && handle() == win32::mainWindow())
            PostQuitMessage(0);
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
