// The system draws a window only when no other message waits for the thread: while keys or
// clicks come faster than they are handled (a burst of keys into a box holding a very long text),
// no window would be drawn until all of them are. The event loop tells a DrawingPace of each
// message it has handled, and the pace draws what waits to be drawn once drawing has waited long
// enough, keeping the drawing to a fifth of the time, so that the keys still drain.
#pragma once

#include <windows.h>

namespace win32 {

class DrawingPace {
public:
    // The least that drawing waits behind input, in milliseconds.
    static constexpr ULONGLONG shortestWait = 50;

    explicit DrawingPace(HWND window) : m_window(window) {}

    void handled(const MSG &message);

private:
    HWND m_window;
    ULONGLONG m_due = GetTickCount64() + shortestWait;
};

} // namespace win32
