#include "KeyboardWalk.h"

#include "FocusCycle.h"
#include "FocusWalk.h"

namespace win32 {

namespace {

PagesWalk pagesWalk = nullptr;

bool isClass(HWND window, const wchar_t *name)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpiW(className, name) == 0;
}

bool walkKey(WPARAM key, core::WalkKey &walkKey)
{
    switch (key) {
    case VK_TAB: walkKey = core::WalkKey::Tab; return true;
    case VK_LEFT: walkKey = core::WalkKey::Left; return true;
    case VK_UP: walkKey = core::WalkKey::Up; return true;
    case VK_RIGHT: walkKey = core::WalkKey::Right; return true;
    case VK_DOWN: walkKey = core::WalkKey::Down; return true;
    }
    return false;
}

} // namespace

void walkPagesWith(PagesWalk walk)
{
    pagesWalk = walk;
}

bool walkByKeyboard(HWND form, const MSG &message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const HWND focus = GetFocus();
    if (!focus || (focus != form && !IsChild(form, focus)))
        return false;
    const bool button = isClass(focus, L"Button");
    core::WalkKey key;
    if (walkKey(message.wParam, key)) {
        const core::Walk walk = core::walkFor(key, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, button);
        switch (walk.kind) {
        case core::Walk::None:
            return false;
        case core::Walk::Window:
            focusByKeyboard(stepFrom(form, focus, walk.step));
            return true;
        case core::Walk::Page:
            focusByKeyboard(stepFrom(GetParent(focus), focus, walk.step));
            return true;
        case core::Walk::Pages:
            return pagesWalk && pagesWalk(form, walk.step);
        }
    }
    const bool box = isClass(focus, L"Edit");
    switch (message.wParam) {
    case VK_RETURN:
        if (button)
            SendMessageW(focus, BM_CLICK, 0, 0);
        return button || box;
    case VK_ESCAPE:
        return box;
    }
    return false;
}

} // namespace win32
