// Reading the X11 clipboard and primary selection without waiting on their owner.
//
// Qt's clipboard asks the owner and waits for the answer, several seconds at a time, and the
// window with it; an owner that never answers freezes the window for that long, and a close or a
// quit signal with it. This asks on a connection of its own to the X server and takes the answer,
// in one piece or in the increments of a large transfer, as it comes, from the event loop. An
// answer that has not come within five seconds is given up. Text that the program itself holds
// comes from Qt at once.
#pragma once

#include "SelectionText.h"

namespace SelectionReader {

using SelectionText::Done;
using SelectionText::Selection;

// Whether the program runs on X11, where the calls below are for. Where the reader's own
// connection to the server cannot be made, they ask Qt's clipboard, which waits.
bool available();
void read(Selection selection, Done done);
// Whether anyone holds the selection, asked of the X server, not of the owner.
bool hasOwner(Selection selection);

} // namespace SelectionReader
