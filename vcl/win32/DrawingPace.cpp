#include "DrawingPace.h"

#include <algorithm>

namespace win32 {

namespace {

bool isInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST)
           || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

void DrawingPace::handled(const MSG &message)
{
    const ULONGLONG now = GetTickCount64();
    if (message.message == WM_PAINT) {
        m_due = now + shortestWait;
        return;
    }
    if (!isInput(message.message) || now < m_due)
        return;
    // Only when something waits to be drawn: asking is one call, drawing the window many.
    if (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT)
        RedrawWindow(m_window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const ULONGLONG drawing = GetTickCount64() - now;
    m_due = now + drawing + std::max(shortestWait, 4 * drawing);
}

} // namespace win32
