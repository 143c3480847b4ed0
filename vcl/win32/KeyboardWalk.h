// The keys that go to a window as a whole, by the rules of vcl/core/FocusWalk.h: Tab and
// Shift+Tab through its controls, Ctrl+Tab among the pages, the arrows among a page's controls
// from a button, Enter on a button pressing it; Enter and Esc in a box press nothing and make no
// sound. The page control says how its pages are stepped, so that the walk knows no control.
#pragma once

#include <windows.h>

namespace win32 {

// Steps the page control that holds the focus within `form` by `step` pages, round; false if
// none holds it.
using PagesWalk = bool (*)(HWND form, int step);
void walkPagesWith(PagesWalk walk);

// Whether `message` was a key of the walk within `form`, which it then carried out.
bool walkByKeyboard(HWND form, const MSG &message);

} // namespace win32
