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

// Leaves the window manager only moving and closing `window`, a dialog: the Motif hints'
// functions and decorations without resize, minimise and maximise, keeping its title and border.
void allowOnlyMoveAndClose(QWidget *window);

// Keeps `window`, a dialog that belongs to another window of the program, off the taskbar and the
// pager: its owner's entry stands for it. Qt keeps the state when it maps the window.
void leaveOffTaskbar(QWidget *window);

// Qt gives a window with an empty title the program file's name as its title: this empties the
// title that the window manager shows again.
void clearTitle(QWidget *window);

// The frame that the window manager will put round `window`, as it answers a request for the
// frame extents; none when no window manager runs or none answers within a short while.
QMargins expectedFrame(QWidget *window);

// Whether the window manager answers a request for the frame extents (some only write them once
// they manage the window).
bool answersFrameRequest(QWidget *window);

// The frame that the window manager says it has put round `window`, once it manages it; none
// before, or when it says nothing.
QMargins currentFrame(QWidget *window);

} // namespace WindowManager
