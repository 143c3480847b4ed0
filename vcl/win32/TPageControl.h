// The page control: the common controls' tab control with its page buttons as flat buttons in
// one row, in the control's font, and its pages (TTabSheet) as windows of their own over its page
// area, of which the active one is shown. Where the focus goes on a page switch, by key or by
// click, is the rule of vcl/core/FocusWalk.h. A page's
// window, and those of its controls, are made when the page is first shown.
#pragma once

#include "TWinControl.h"

#include <string>
#include <vector>

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TPageControl *pageControl);

    void SetCaption(std::u16string_view caption);
    const std::u16string &Caption() const { return m_caption; }
    TPageControl *PageControl() const { return m_pageControl; }
    // A page is placed by its page control: only what it holds is scaled.
    void scaleBy(int m, int d) override { scaleChildren(m, d); }

protected:
    // Made by its page control when it is shown, or when its handle is asked for.
    bool madeWithParent() const override { return false; }

private:
    TPageControl *m_pageControl;
    std::u16string m_caption;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TWinControl *parent);
    ~TPageControl() override;

    void SetBounds(int left, int top, int width, int height) override;
    TTabSheet *ActivePage() const;
    void SetActivePage(TTabSheet *page);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    TTabSheet *Pages(int index) const { return m_pages.at(index); }

    // Ctrl+Tab and Ctrl+Shift+Tab: steps the page control that holds the focus within `form`
    // by `step` pages, round; false if none holds it.
    static bool stepFocused(HWND form, int step);

    void addPage(TTabSheet *page);
    void setPageCaption(TTabSheet *page, std::u16string_view caption);

protected:
    void fontChanged() override;
    LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override;
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void windowMade() override;

private:
    void showPage(int index, bool focusWasOnPage);
    bool focusOnPage() const;
    void placePages();
    void insertItem(int index);

    std::vector<TTabSheet *> m_pages;
    int m_active = -1;
    bool m_pressedFromPage = false; // while a press is handled: the focus was on the shown page
};
