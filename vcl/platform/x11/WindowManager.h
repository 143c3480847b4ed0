// What the program tells the X11 window manager about its windows, and asks of it, beyond what Qt
// does. Each call takes a window that has its native window but is not mapped yet; on any other
// platform (Wayland, offscreen) the calls do nothing.
#pragma once

#include <QMargins>

class QWidget;

namespace WindowManager {

// Leaves the window manager only minimising and closing `window`: the Motif hints' functions
// without move, resize and maximise, and no decorations. Qt writes these hints when it makes the
// native window or changes its flags; call this after that, before the window is shown.
void allowOnlyMinimiseAndClose(QWidget *window);

// The frame that the window manager will put round `window`, as it answers a request for the
// frame extents; none when no window manager runs or none answers within a short while.
QMargins expectedFrame(QWidget *window);

} // namespace WindowManager
