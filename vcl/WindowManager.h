// What the program tells the X11 window manager about its windows beyond what Qt does. Each call
// takes a window that has its native window but is not mapped yet; on any other platform
// (Wayland, offscreen) the calls do nothing.
#pragma once

class QWidget;

namespace WindowManager {

// Leaves the window manager only minimising and closing `window`: the Motif hints' functions
// without move, resize and maximise, and no decorations. Qt writes these hints when it makes the
// native window or changes its flags; call this after that, before the window is shown.
void allowOnlyMinimiseAndClose(QWidget *window);

} // namespace WindowManager
