// A control with a window of its own. It owns its font, paints the controls without a window
// that it holds, in the order they were made, and routes the mouse to the topmost of them: a
// left-button press captures the mouse for that control until the left button is released;
// the right and middle buttons capture nothing, so the control hears of the mouse only while it
// is over it.
#pragma once

#include "Graphics.h"
#include "TControl.h"
#include "Window.h"

#include <memory>
#include <vector>

class TGraphicControl;

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    HWND handle() const { return m_window.handle(); }
    TWinControl *parent() const { return m_parent; }

    int Left() const { return m_window.Left(); }
    int Top() const { return m_window.Top(); }
    int Width() const { return m_window.Width(); }
    int Height() const { return m_window.Height(); }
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
    void create(const wchar_t *className, DWORD style, DWORD exStyle, HWND parent,
                std::wstring_view text = {})
    {
        m_window.make(className, style, exStyle, parent, text);
    }

    void paintGraphics(HDC dc, const RECT &area) const;
    // True if the message was a mouse message for a control without a window.
    bool routeMouse(UINT message, WPARAM wParam, LPARAM lParam);

private:
    class Host : public win32::Window {
    public:
        explicit Host(TWinControl &owner) : m_owner(owner) {}
        void make(const wchar_t *className, DWORD style, DWORD exStyle, HWND parent,
                  std::wstring_view text)
        {
            create(className, style, exStyle, parent, text);
        }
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
    std::vector<TControl *> m_owned; // the controls placed on this one, deleted with it
    std::vector<TGraphicControl *> m_graphics;
    TGraphicControl *m_captured = nullptr;
    std::unique_ptr<TFont> m_font;
    bool ownFont() const { return m_font != nullptr; }
    HFONT m_fontHandle = nullptr;

    friend class TGraphicControl;
};
