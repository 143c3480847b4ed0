#include "TLabel.h"

#include "Accessible.h"
#include "FontMerge.h"
#include "Scaling.h"

#include "TWinControl.h"

TLabel::~TLabel()
{
    if (m_fontHandle)
        DeleteObject(m_fontHandle);
}

void TLabel::SetCaption(std::u16string_view caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    fit();
    win32::accessibleNameChanged(*this);
}

void TLabel::SetFont(const TFont &font)
{
    m_font = core::mergedFont(font, parent()->font());
    if (m_fontHandle)
        DeleteObject(m_fontHandle);
    m_fontHandle = win32::makeFont(m_font);
    fit();
}

void TLabel::fit()
{
    const HDC dc = win32::measuringDC();
    const HGDIOBJ old = SelectObject(dc, m_fontHandle ? m_fontHandle : parent()->fontHandle());
    const std::wstring text = m_caption.empty() ? std::wstring(L" ") : std::wstring(m_caption.begin(), m_caption.end());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    SetBounds(Left(), Top(), size.cx, metrics.tmHeight);
}

void TLabel::paint(HDC dc)
{
    if (m_caption.empty())
        return;
    SelectObject(dc, m_fontHandle ? m_fontHandle : parent()->fontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_font.Color ? win32::colour(*m_font.Color) : GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring text(m_caption.begin(), m_caption.end());
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
}

void TLabel::scaleBy(int m, int d)
{
    TGraphicControl::scaleBy(m, d);
    if (m_fontHandle) {
        TFont font = m_font;
        font.Height = core::MulDiv(font.Height, m, d);
        SetFont(font);
    }
}
