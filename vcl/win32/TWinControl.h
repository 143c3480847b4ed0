// A control with a window of its own. It owns its font, paints the controls without a window
// that it holds, in the order they were made, and routes the mouse to the topmost of them: a
// left-button press captures the mouse for that control until the left button is released;
// the right and middle buttons capture nothing, so the control hears of the mouse only while it
// is over it.
// The window is made only when it is needed: with its parent's window, or when something asks
// for its handle. Until then the control keeps its place, size, text, font and styles, and the
// window is made with them; a page's controls wait until the page is first shown.
#pragma once

#include "Graphics.h"
#include "TControl.h"
#include "Window.h"

#include <memory>
#include <string>
#include <vector>

class TGraphicControl;

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The window, made first (and its parents') if the control has none yet.
    HWND handle() const;
    bool hasWindow() const { return m_window.handle() != nullptr; }
    TWinControl *parent() const { return m_parent; }

    int Left() const { return m_bounds.left; }
    int Top() const { return m_bounds.top; }
    int Width() const { return m_bounds.width; }
    int Height() const { return m_bounds.height; }
    virtual void SetBounds(int left, int top, int width, int height);

    // The font: the control's own, else its parent's.
    void SetFont(const TFont &font);
    const TFont &font() const;
    HFONT fontHandle() const;

    void scaleBy(int m, int d) override;
    // The controls placed on this one, scaled; the control itself stays.
    void scaleChildren(int m, int d);

    // The control of that name placed on this one, at any depth; nullptr when there is none.
    TControl *findOwned(const String &name) const;

    // The controls placed on this one, in the order they were made.
    const std::vector<TControl *> &owned() const { return m_owned; }
    // The control behind a window of ours, or nullptr.
    static TWinControl *fromHandle(HWND window);

    void addGraphic(TGraphicControl *control);
    void removeGraphic(TGraphicControl *control);

protected:
    explicit TWinControl(TWinControl *parent);

    // Window hooks: every message and the child notifications the window gets.
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT notified(UINT, WPARAM, LPARAM, bool &handled);
    virtual void fontChanged();

    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return m_window.passOn(message, wParam, lParam);
    }
    // What the window is to be: a window of `className` with these styles. It is made at once
    // if the parent has its window already and the control is made with it.
    void create(const wchar_t *className, DWORD style, DWORD exStyle);
    // The window's text and style, kept until the window is made, set on it after.
    void setWindowText(std::wstring_view text);
    void setWindowStyle(DWORD style);
    DWORD windowStyle() const { return m_style; }
    DWORD windowExStyle() const { return m_exStyle; }
    // The place that the window is to be made at, in its parent or on the screen.
    void keepBounds(const win32::Bounds &bounds) { m_bounds = bounds; }

    // Makes the window if it has none, with the windows of the controls on it that are made
    // with their parent.
    void makeWindow();
    // The window that this one's is made in (or, for a top-level window, owned by).
    virtual HWND parentWindow() const;
    // Whether the window is made with the parent's: a page's waits until the page is shown.
    virtual bool madeWithParent() const { return true; }
    // Runs once the window has been made, before the windows of the controls on it.
    virtual void windowMade() {}

    void paintGraphics(HDC dc, const RECT &area) const;
    // True if the message was a mouse message for a control without a window.
    bool routeMouse(UINT message, WPARAM wParam, LPARAM lParam);

private:
    class Host : public win32::Window {
    public:
        explicit Host(TWinControl &owner) : m_owner(owner) {}
        void make(const wchar_t *className, DWORD style, DWORD exStyle, HWND parent,
                  std::wstring_view text, const win32::Bounds &place)
        {
            create(className, style, exStyle, parent, text, place);
        }
        TWinControl &owner() const { return m_owner; }
        LRESULT passOn(UINT message, WPARAM wParam, LPARAM lParam)
        {
            return defaultHandling(message, wParam, lParam);
        }

    protected:
        LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            return m_owner.onMessage(message, wParam, lParam);
        }
        LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled) override
        {
            return m_owner.notified(message, wParam, lParam, handled);
        }

    private:
        TWinControl &m_owner;
    };

    TGraphicControl *graphicAt(int x, int y) const;

    TWinControl *m_parent;
    Host m_window{*this};
    const wchar_t *m_className = nullptr; // none until the control says what its window is
    DWORD m_style = 0, m_exStyle = 0;
    std::wstring m_text;
    win32::Bounds m_bounds;
    std::vector<TControl *> m_owned; // the controls placed on this one, deleted with it
    std::vector<TGraphicControl *> m_graphics;
    TGraphicControl *m_captured = nullptr;
    std::unique_ptr<TFont> m_font;
    bool ownFont() const { return m_font != nullptr; }
    HFONT m_fontHandle = nullptr;

    friend class TGraphicControl;
};
