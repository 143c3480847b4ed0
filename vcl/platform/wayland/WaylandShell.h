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

// Gives `window` an empty title as the compositor shows it, which Qt never sends: it replaces an
// empty title with the program's name.
void clearTitle(QWindow *window);

} // namespace WaylandShell
