#include "Window.h"

#include <unordered_map>

namespace win32 {

namespace {

HWND theMainWindow = nullptr;
HWND theOwnerWindow = nullptr;

// The objects behind our handles, kept in the process: under Wine a window property or the
// common controls' subclassing costs a call to the server for every message.
std::unordered_map<HWND, Window *> &objects()
{
    static std::unordered_map<HWND, Window *> all;
    return all;
}

void registerOwnClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW; // replaced per window by ownProcedure
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = ownClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

HWND mainWindow() { return theMainWindow; }
void setMainWindow(HWND window) { theMainWindow = window; }

HWND ownerWindow() { return theOwnerWindow; }
void setOwnerWindow(HWND window) { theOwnerWindow = window; }

std::wstring wide(std::u16string_view text) { return {text.begin(), text.end()}; }
std::u16string narrowToU16(std::wstring_view text) { return {text.begin(), text.end()}; }

Window::~Window()
{
    if (m_handle) {
        objects().erase(m_handle);
        SetWindowLongPtrW(m_handle, GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(m_systemProcedure ? m_systemProcedure : DefWindowProcW));
        DestroyWindow(m_handle);
    }
}

Window *Window::fromHandle(HWND handle)
{
    const auto found = objects().find(handle);
    return found == objects().end() ? nullptr : found->second;
}

void Window::create(const wchar_t *className, DWORD style, DWORD exStyle, HWND parent,
                    std::wstring_view text, const Bounds &place)
{
    registerOwnClass();
    const std::wstring caption(text);
    m_handle = CreateWindowExW(exStyle, className, caption.c_str(), style, place.left, place.top,
                               place.width, place.height, parent, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    objects()[m_handle] = this;
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    const bool own = className == ownClass
                     || (GetClassInfoExW(GetModuleHandleW(nullptr), className, &known)
                         && known.lpfnWndProc == DefWindowProcW);
    // A system control keeps its own procedure, which ours hands the messages on to.
    const LONG_PTR previous =
        SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ownProcedure));
    if (!own)
        m_systemProcedure = reinterpret_cast<WNDPROC>(previous);
}

int Window::Left() const
{
    RECT rect;
    GetWindowRect(m_handle, &rect);
    if (const HWND parent = GetAncestor(m_handle, GA_PARENT); parent && parent != GetDesktopWindow())
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&rect), 2);
    return rect.left;
}

int Window::Top() const
{
    RECT rect;
    GetWindowRect(m_handle, &rect);
    if (const HWND parent = GetAncestor(m_handle, GA_PARENT); parent && parent != GetDesktopWindow())
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&rect), 2);
    return rect.top;
}

int Window::Width() const
{
    RECT rect;
    GetWindowRect(m_handle, &rect);
    return rect.right - rect.left;
}

int Window::Height() const
{
    RECT rect;
    GetWindowRect(m_handle, &rect);
    return rect.bottom - rect.top;
}

void Window::SetBounds(int left, int top, int width, int height)
{
    SetWindowPos(m_handle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Window::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultHandling(message, wParam, lParam);
}

LRESULT Window::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_systemProcedure)
        return CallWindowProcW(m_systemProcedure, m_handle, message, wParam, lParam);
    return DefWindowProcW(m_handle, message, wParam, lParam);
}

LRESULT Window::notified(UINT, WPARAM, LPARAM, bool &handled)
{
    handled = false;
    return 0;
}

LRESULT Window::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A child's notification goes back to the child's object first.
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND:
        child = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        child = reinterpret_cast<NMHDR *>(lParam)->hwndFrom;
        break;
    case WM_DRAWITEM:
        child = reinterpret_cast<DRAWITEMSTRUCT *>(lParam)->hwndItem;
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        child = reinterpret_cast<HWND>(lParam);
        break;
    }
    if (child && child != m_handle) {
        if (Window *object = fromHandle(child)) {
            bool handled = true;
            const LRESULT result = object->notified(message, wParam, lParam, handled);
            if (handled)
                return result;
        }
    }
    return onMessage(message, wParam, lParam);
}

LRESULT CALLBACK Window::ownProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Window *object = fromHandle(handle))
        return object->dispatch(message, wParam, lParam);
    return DefWindowProcW(handle, message, wParam, lParam);
}

} // namespace win32
