#include "TEdit.h"

#include "AnswerBox.h"
#include "Graphics.h"

TEdit::TEdit(TWinControl *parent) : TWinControl(parent)
{
    create(L"EDIT", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
}

TEdit::~TEdit() = default;

int TEdit::fittedHeight() const
{
    const HDC dc = win32::measuringDC();
    const HGDIOBJ old = SelectObject(dc, fontHandle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return core::answerBoxHeight(metrics.tmAscent + metrics.tmDescent);
}

void TEdit::SetBounds(int left, int top, int width, int)
{
    TWinControl::SetBounds(left, top, width, fittedHeight());
}

void TEdit::fontChanged()
{
    TWinControl::fontChanged();
    TWinControl::SetBounds(Left(), Top(), Width(), fittedHeight());
}

void TEdit::windowMade()
{
    // No limit but the control's own: 0 asks for the most it holds.
    SendMessageW(handle(), EM_SETLIMITTEXT, 0, 0);
    if (!m_text.empty())
        SetWindowTextW(handle(), m_text.c_str());
    m_text.clear();
}

std::u16string TEdit::Text() const
{
    if (!hasWindow())
        return win32::narrowToU16(m_text);
    const int length = GetWindowTextLengthW(handle());
    std::wstring text(length + 1, L'\0');
    const int read = GetWindowTextW(handle(), text.data(), length + 1);
    text.resize(read);
    return win32::narrowToU16(text);
}

void TEdit::SetText(std::u16string_view text)
{
    if (hasWindow())
        SetWindowTextW(handle(), win32::wide(text).c_str());
    else
        m_text = win32::wide(text);
}

LRESULT TEdit::notified(UINT message, WPARAM wParam, LPARAM, bool &handled)
{
    if (message == WM_CTLCOLOREDIT) {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        const TFont &own = font();
        SetTextColor(dc, own.Color ? win32::colour(*own.Color) : GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    handled = false;
    return 0;
}
