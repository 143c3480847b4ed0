// The first showing of the application window and of the main window that it owns, in the state
// that the process's start information asks for (see StartState.h).
#pragma once

#include "StartState.h"

#include <windows.h>

namespace win32 {

// What this process was started with.
StartState startState();

// Shows both windows in that state. A main window that starts minimised is not shown yet: true,
// and showRestored() shows it, normal and active, once the application window is restored from
// the taskbar.
bool showAsStarted(HWND application, HWND main, StartState state);
void showRestored(HWND main);

} // namespace win32
