#include "PictureMouse.h"

namespace core {

void PictureMouse::press(bool secondOfDouble)
{
    m_captured = true;
    m_clickPending = !secondOfDouble;
}

bool PictureMouse::release(int x, int y, int width, int height)
{
    const bool click = m_clickPending && x >= 0 && y >= 0 && x < width && y < height;
    m_captured = false;
    m_clickPending = false;
    return click;
}

bool PictureMouse::lose()
{
    const bool held = m_captured;
    m_captured = false;
    m_clickPending = false;
    return held;
}

} // namespace core
