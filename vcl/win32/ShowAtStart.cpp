#include "ShowAtStart.h"

namespace win32 {

StartState startState()
{
    STARTUPINFOW start{};
    start.cb = sizeof start;
    GetStartupInfoW(&start);
    return startStateFor(start.dwFlags, start.wShowWindow);
}

bool showAsStarted(HWND application, HWND main, StartState state)
{
    if (state == StartState::minimised) {
        // Only the taskbar button shows, and the window that was active stays so.
        ShowWindow(application, SW_SHOWMINNOACTIVE);
        return true;
    }
    ShowWindow(application, SW_SHOWNOACTIVATE);
    ShowWindow(main, state == StartState::maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    SetForegroundWindow(main);
    return false;
}

void showRestored(HWND main)
{
    ShowWindow(main, SW_SHOWNORMAL);
    SetForegroundWindow(main);
}

} // namespace win32
