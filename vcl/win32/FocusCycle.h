// The keyboard's walk through a window's controls: the controls that take the focus (visible,
// enabled, tab stops), depth first in the order they were made, so that a page's controls come
// after the page control and those of hidden pages not at all.
#pragma once

#include <windows.h>

#include <vector>

namespace win32 {

std::vector<HWND> tabStops(HWND container);

// The stop `step` places from `from` in the cycle of `container`, round; the first one if
// `from` is none of them; nullptr if there is none.
HWND stepFrom(HWND container, HWND from, int step);

// Gives the focus to `control`, selecting a box's whole text as a focus by the keyboard does.
void focusByKeyboard(HWND control);

} // namespace win32
