#include "FocusWalk.h"

namespace core {

Walk walkFor(WalkKey key, bool shift, bool control, bool onButton)
{
    switch (key) {
    case WalkKey::Tab:
        return {control ? Walk::Pages : Walk::Window, shift ? -1 : 1};
    case WalkKey::Left:
    case WalkKey::Up:
        return onButton ? Walk{Walk::Page, -1} : Walk{};
    case WalkKey::Right:
    case WalkKey::Down:
        return onButton ? Walk{Walk::Page, 1} : Walk{};
    }
    return {};
}

int stepFrom(int count, int from, int step)
{
    if (count <= 0)
        return -1;
    if (from < 0 || from >= count)
        return 0;
    return ((from + step) % count + count) % count;
}

FocusAfter focusAfterPageSwitch(FocusBefore before, bool newPageHasStop)
{
    if (before != FocusBefore::LeavingPage)
        return FocusAfter::Stays;
    return newPageHasStop ? FocusAfter::NewPageFirst : FocusAfter::PageButtons;
}

} // namespace core
