#include "TPageControl.h"

#include "FocusCycle.h"

#include <commctrl.h>

#include <algorithm>

namespace {

std::vector<TPageControl *> &pageControls()
{
    static std::vector<TPageControl *> all;
    return all;
}

} // namespace

TTabSheet::TTabSheet(TPageControl *pageControl) : TWinControl(pageControl), m_pageControl(pageControl)
{
    create(win32::ownClass, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
           pageControl->handle());
    pageControl->addPage(this, u"");
}

void TTabSheet::SetCaption(std::u16string_view caption)
{
    m_pageControl->setPageCaption(this, caption);
}

TPageControl::TPageControl(TWinControl *parent) : TWinControl(parent)
{
    create(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS
                               | TCS_BUTTONS | TCS_FLATBUTTONS | TCS_SINGLELINE,
           WS_EX_CONTROLPARENT, parent->handle());
    pageControls().push_back(this);
}

TPageControl::~TPageControl()
{
    std::erase(pageControls(), this);
}

void TPageControl::SetBounds(int left, int top, int width, int height)
{
    TWinControl::SetBounds(left, top, width, height);
    placePages();
}

void TPageControl::addPage(TTabSheet *page, std::u16string_view caption)
{
    std::wstring text = win32::wide(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    const int index = static_cast<int>(m_pages.size());
    SendMessageW(handle(), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
    m_pages.push_back(page);
    placePages();
    if (index == 0)
        showPage(0, false);
}

void TPageControl::setPageCaption(TTabSheet *page, std::u16string_view caption)
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found == m_pages.end())
        return;
    std::wstring text = win32::wide(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(handle(), TCM_SETITEMW, found - m_pages.begin(), reinterpret_cast<LPARAM>(&item));
    placePages();
}

TTabSheet *TPageControl::ActivePage() const
{
    const int index = static_cast<int>(SendMessageW(handle(), TCM_GETCURSEL, 0, 0));
    return index >= 0 && index < PageCount() ? m_pages[index] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet *page)
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found != m_pages.end())
        showPage(static_cast<int>(found - m_pages.begin()), false);
}

void TPageControl::fontChanged()
{
    TWinControl::fontChanged();
    placePages();
}

// The pages fill the page area, below the row of page buttons, which follows the font.
void TPageControl::placePages()
{
    RECT area;
    GetClientRect(handle(), &area);
    SendMessageW(handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    for (TTabSheet *page : m_pages)
        page->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

void TPageControl::showPage(int index, bool focusWasOnPage)
{
    SendMessageW(handle(), TCM_SETCURSEL, index, 0);
    for (int other = 0; other < PageCount(); ++other) {
        if (other != index)
            ShowWindow(m_pages[other]->handle(), SW_HIDE);
    }
    ShowWindow(m_pages[index]->handle(), SW_SHOW);
    if (focusWasOnPage) {
        // The first control of the new page that takes the focus, as Tab would reach it.
        const std::vector<HWND> stops = win32::tabStops(m_pages[index]->handle());
        if (!stops.empty())
            win32::focusByKeyboard(stops.front());
    }
}

bool TPageControl::stepFocused(HWND form, int step)
{
    const HWND focus = GetFocus();
    for (TPageControl *control : pageControls()) {
        if (!IsChild(form, control->handle()) || control->PageCount() == 0)
            continue;
        if (focus != control->handle() && !IsChild(control->handle(), focus))
            continue;
        const int count = control->PageCount();
        const int current = std::max(0, static_cast<int>(SendMessageW(control->handle(), TCM_GETCURSEL, 0, 0)));
        control->showPage(((current + step) % count + count) % count, focus != control->handle());
        return true;
    }
    return false;
}

LRESULT TPageControl::notified(UINT message, WPARAM, LPARAM lParam, bool &handled)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR *>(lParam)->code == TCN_SELCHANGE) {
        const HWND focus = GetFocus();
        const bool onPage = focus && focus != handle() && IsChild(handle(), focus);
        showPage(static_cast<int>(SendMessageW(handle(), TCM_GETCURSEL, 0, 0)), onPage);
        return 0;
    }
    handled = false;
    return 0;
}
