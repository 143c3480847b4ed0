#include "TMessageBox.h"

#include "Failure.h"
#include "Protect.h"
#include "Title.h"
#include "Window.h"

#include <windows.h>

#include <string>

namespace win32 {

namespace {

HHOOK centring = nullptr;

// The box is placed in the middle of the screen, not over its owner: the hook sees it as it is
// first activated.
LRESULT CALLBACK centreBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        RECT frame;
        GetWindowRect(box, &frame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT &screen = monitor.rcMonitor;
        const int width = frame.right - frame.left, height = frame.bottom - frame.top;
        SetWindowPos(box, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                     screen.top + (screen.bottom - screen.top - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(centring);
        centring = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The program's window that the box belongs to: the active one, else the main window.
HWND owner()
{
    const HWND active = GetActiveWindow();
    return active ? active : mainWindow();
}

} // namespace

void showMessage(std::u16string_view text, unsigned iconFlags)
{
    const std::wstring body(text.begin(), text.end());
    const std::wstring caption = applicationTitle();
    centring = SetWindowsHookExW(WH_CBT, centreBox, nullptr, GetCurrentThreadId());
    MessageBoxW(owner(), body.c_str(), caption.c_str(), MB_OK | iconFlags);
    if (centring) {
        UnhookWindowsHookEx(centring);
        centring = nullptr;
    }
}

namespace {

// The system's messages (the C++ library's included) are in the ANSI code page.
std::u16string fromAnsiCodePage(std::string_view bytes)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
    return {wide.begin(), wide.end()};
}

} // namespace

void showFailure(const char *what)
{
    const std::u16string text = core::failureText(core::decodeMessage(what, fromAnsiCodePage));
    // A failure while a failure box is up is not shown on top of it.
    core::failureBoxes().showOne([&] { showMessage(text, MB_ICONERROR); });
}

} // namespace win32

void ShowMessage(const String &text)
{
    win32::showMessage(text);
}
