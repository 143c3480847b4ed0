// While a modal window is open, a press of a mouse button on a window that it blocks is left to
// the window manager. Qt would hand the keyboard to the pressed window itself, past the window
// manager, when the focused modal window is its transient: the manager then takes the blocked
// window for the active one and may refuse to give the keyboard back to the modal window (KWin
// does). Left to it, the manager hands the keyboard to the modal window, as it does for a click
// on any window with a modal transient.
#pragma once

namespace BlockedClicks {

// Starts leaving such presses to the window manager; once is enough, later calls do nothing.
// Does nothing off X11.
void install();

} // namespace BlockedClicks
