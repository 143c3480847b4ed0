// Reading the Wayland clipboard and primary selection without waiting on the program that holds
// them.
//
// Qt's clipboard asks the holder for its text and waits for it, a second at a time, and the
// window with it. This follows the compositor's offers on a data device of its own (and a primary
// selection device, where the compositor has them), asks the holder to write into a pipe, and
// takes the text as it comes, from the event loop. A paste that has not come within five seconds
// of the last that came is given up. Text that the program itself holds comes from Qt at once.
#pragma once

#include "SelectionText.h"

namespace WaylandSelection {

using SelectionText::Done;
using SelectionText::Selection;

// Whether the program runs on Wayland and the compositor offers the clipboard to it, which the
// calls below are for. The first call makes the data devices: before the window is shown, so
// that they get the offers that come with the keyboard.
bool available();
void read(Selection selection, Done done);
// Whether the holder offers text, as the compositor said, without asking the holder.
bool hasText(Selection selection);

} // namespace WaylandSelection
