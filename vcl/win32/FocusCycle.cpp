#include "FocusCycle.h"

#include "FocusWalk.h"

#include <algorithm>

namespace win32 {

namespace {

void collect(HWND parent, std::vector<HWND> &stops)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child))
            continue;
        if (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP)
            stops.push_back(child);
        collect(child, stops);
    }
}

} // namespace

std::vector<HWND> tabStops(HWND container)
{
    std::vector<HWND> stops;
    collect(container, stops);
    return stops;
}

HWND stepFrom(HWND container, HWND from, int step)
{
    const std::vector<HWND> stops = tabStops(container);
    if (stops.empty())
        return nullptr;
    const auto found = std::find(stops.begin(), stops.end(), from);
    const int index = found == stops.end() ? -1 : static_cast<int>(found - stops.begin());
    return stops[core::stepFrom(static_cast<int>(stops.size()), index, step)];
}

void focusByKeyboard(HWND control)
{
    if (!control)
        return;
    SetFocus(control);
    wchar_t className[8] = {};
    GetClassNameW(control, className, 8);
    if (lstrcmpiW(className, L"Edit") == 0)
        SendMessageW(control, EM_SETSEL, 0, -1);
}

} // namespace win32
