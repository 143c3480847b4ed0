#include "TPageControl.h"

#include "FocusCycle.h"
#include "FocusWalk.h"
#include "KeyboardWalk.h"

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
    create(win32::ownClass, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT);
    pageControl->addPage(this);
}

void TTabSheet::SetCaption(std::u16string_view caption)
{
    m_caption = caption;
    m_pageControl->setPageCaption(this, caption);
}

TPageControl::TPageControl(TWinControl *parent) : TWinControl(parent)
{
    pageControls().push_back(this);
    win32::walkPagesWith(&TPageControl::stepFocused);
    create(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS
                               | TCS_BUTTONS | TCS_FLATBUTTONS | TCS_SINGLELINE,
           WS_EX_CONTROLPARENT);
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

void TPageControl::addPage(TTabSheet *page)
{
    const int index = static_cast<int>(m_pages.size());
    m_pages.push_back(page);
    if (hasWindow()) {
        insertItem(index);
        placePages();
    }
    if (index == 0)
        showPage(0, false);
}

void TPageControl::insertItem(int index)
{
    std::wstring text = win32::wide(m_pages[index]->Caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(handle(), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
}

void TPageControl::setPageCaption(TTabSheet *page, std::u16string_view caption)
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found == m_pages.end() || !hasWindow())
        return;
    std::wstring text = win32::wide(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(handle(), TCM_SETITEMW, found - m_pages.begin(), reinterpret_cast<LPARAM>(&item));
    placePages();
}

// The page buttons and the shown page, once the window is there: the font has been set, so the
// row of buttons has its height, and the pages their place below it.
void TPageControl::windowMade()
{
    for (int index = 0; index < PageCount(); ++index)
        insertItem(index);
    placePages();
    if (m_active >= 0)
        showPage(m_active, false);
}

TTabSheet *TPageControl::ActivePage() const
{
    return m_active >= 0 && m_active < PageCount() ? m_pages[m_active] : nullptr;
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
    if (!hasWindow())
        return;
    RECT area;
    GetClientRect(handle(), &area);
    SendMessageW(handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    for (TTabSheet *page : m_pages)
        page->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

void TPageControl::showPage(int index, bool focusWasOnPage)
{
    m_active = index;
    if (!hasWindow())
        return;
    SendMessageW(handle(), TCM_SETCURSEL, index, 0);
    for (int other = 0; other < PageCount(); ++other) {
        if (other != index && m_pages[other]->hasWindow())
            ShowWindow(m_pages[other]->handle(), SW_HIDE);
    }
    // Made hidden with its controls, then shown with them in one drawing.
    ShowWindow(m_pages[index]->handle(), SW_SHOW);
    // The first control of the new page that takes the focus, as Tab would reach it.
    const std::vector<HWND> stops = win32::tabStops(m_pages[index]->handle());
    switch (core::focusAfterPageSwitch(focusWasOnPage ? core::FocusBefore::LeavingPage : core::FocusBefore::Elsewhere,
                                       !stops.empty())) {
    case core::FocusAfter::NewPageFirst:
        win32::focusByKeyboard(stops.front());
        break;
    case core::FocusAfter::PageButtons:
        SetFocus(handle());
        break;
    case core::FocusAfter::Stays:
        break;
    }
}

bool TPageControl::focusOnPage() const
{
    const HWND focus = GetFocus();
    return focus && focus != handle() && IsChild(handle(), focus);
}

// The tab control takes the focus as a button is pressed: where the focus was before the press
// is what the page switch that follows (at the press or at the release) goes by.
LRESULT TPageControl::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        m_pressedFromPage = focusOnPage();
    const LRESULT result = TWinControl::onMessage(message, wParam, lParam);
    if (message == WM_LBUTTONUP)
        m_pressedFromPage = false;
    return result;
}

bool TPageControl::stepFocused(HWND form, int step)
{
    const HWND focus = GetFocus();
    for (TPageControl *control : pageControls()) {
        if (!control->hasWindow() || !IsChild(form, control->handle()) || control->PageCount() == 0)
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
        const bool fromPage = m_pressedFromPage || focusOnPage();
        m_pressedFromPage = false;
        showPage(static_cast<int>(SendMessageW(handle(), TCM_GETCURSEL, 0, 0)), fromPage);
        return 0;
    }
    handled = false;
    return 0;
}
