#include "TButton.h"

#include "Protect.h"

TButton::TButton(TWinControl *parent) : TButton(parent, BS_PUSHBUTTON) {}

TButton::TButton(TWinControl *parent, DWORD style) : TWinControl(parent)
{
    create(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0);
}

void TButton::SetCaption(const String &caption)
{
    m_caption = caption;
    setWindowText(win32::wide(caption));
}

LRESULT TButton::notified(UINT message, WPARAM wParam, LPARAM, bool &handled)
{
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED)) {
        win32::Protect(OnClick, this);
        return 0;
    }
    handled = false;
    return 0;
}
