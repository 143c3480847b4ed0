// What Qt does not tell a Wayland compositor, the program sends itself: that a dialog is modal
// (through GTK's shell protocol, which GNOME's compositor speaks and which makes it place the
// dialog over the window it belongs to, as it does its own dialogs; other compositors are not
// told), and an empty title.
#pragma once

class QWindow;

namespace WaylandShell {

// Marks `window`, a shown dialog with a transient parent, modal. Does nothing off Wayland, where
// the compositor does not offer the protocol, or for a window without a surface.
void markModal(QWindow *window);

// Takes `window`, a shown window, off the screen and puts it back at once, as a new surface with
// the same role, parent and title: the compositor maps it anew, over the other windows and with
// the keyboard, as it maps any new window. For a compositor that raises a window over the modal
// dialog that blocks it, and has no other way to be asked for the dialog back on top. Does
// nothing off Wayland.
void remap(QWindow *window);

// Gives `window` an empty title as the compositor shows it, which Qt never sends: it replaces an
// empty title with the program's name.
void clearTitle(QWindow *window);

} // namespace WaylandShell
