// A window of ours or a system control that we wrap: the handle, its place among its parent's
// controls, and the messages that reach it. Windows' own controls are subclassed, so that the
// messages they get pass here first; a parent hands the notifications of a child back to it.
#pragma once

#include "Controls.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// A window's place in its parent (a top-level window's on the screen) and its size.
struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Bounds &) const = default;
};

class Window : public TObject {
public:
    ~Window() override;

    HWND handle() const { return m_handle; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // Moves the window, which is asked nothing first: the caller knows where it is.
    void SetBounds(int left, int top, int width, int height);

    // The object behind a handle of ours, or nullptr.
    static Window *fromHandle(HWND handle);

protected:
    // A window of our own class (`ownClass`, or another whose procedure is DefWindowProcW), or a
    // system control of `className`, subclassed; made at its place and size at once.
    void create(const wchar_t *className, DWORD style, DWORD exStyle, HWND parent,
                std::wstring_view text, const Bounds &place);

    // Every message; the default hands it on to the system control or DefWindowProc.
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

    // A notification (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*) about this control, sent
    // to its parent. `handled` says whether the result counts.
    virtual LRESULT notified(UINT message, WPARAM wParam, LPARAM lParam, bool &handled);

private:
    static LRESULT CALLBACK ownProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_handle = nullptr;
    WNDPROC m_systemProcedure = nullptr; // a system control's own, which ours replaces
};

// The class name of our own windows.
inline constexpr const wchar_t *ownClass = L"RebusWindow";

// The application's main window, once made.
HWND mainWindow();
void setMainWindow(HWND window);

// The window that owns the program's top-level windows (the application's, which carries the
// taskbar button), while there is one; the forms know no more of the application than this.
HWND ownerWindow();
void setOwnerWindow(HWND window);

std::wstring wide(std::u16string_view text);
std::u16string narrowToU16(std::wstring_view text);

} // namespace win32
