// The objects that a Wayland compositor offers (its globals), looked up on Qt's connection.
#pragma once

#include <functional>

struct wl_display;
struct wl_registry;
struct wl_seat;

namespace WaylandGlobals {

// Qt's connection to the compositor, and the seat that Qt takes its input from; nullptr off
// Wayland.
wl_display *display();
wl_seat *seat();

// Calls `found` with each global the compositor offers, its registry, name, interface and
// version, on an event queue of our own, so that Qt's handlers see none of it. `found` returns
// the object it bound, if any: what that says on binding arrives on our queue too, then it joins
// Qt's queue, where events that the program does not listen to are let go. Off Wayland it calls
// nothing.
using Found = std::function<void *(wl_registry *registry, unsigned name, const char *interface,
                                   unsigned version)>;
void scan(const Found &found);

} // namespace WaylandGlobals
