// Qt's own Wayland objects, and a look-up of the compositor's globals on that connection that
// Qt's handlers see nothing of.
#pragma once

#include <cstdint>
#include <functional>

struct wl_display;
struct wl_proxy;
struct wl_registry;
struct wl_seat;

namespace WaylandGlobals {

// Qt's connection to the compositor and its seat; null off Wayland.
wl_display *display();
wl_seat *seat();

// Binds what `announced` chooses of each global the compositor offers, by returning the object
// it bound (null for none). The look-up waits for the compositor alone, on a queue of its own;
// the objects bound then join Qt's queue, so that their events, and those of the objects made
// from them later, are dispatched with Qt's on the main thread. With `settle`, what the objects
// say on binding is let go first.
using Announced = std::function<wl_proxy *(wl_registry *registry, uint32_t name,
                                           const char *interface, uint32_t version)>;
void bind(wl_display *display, const Announced &announced, bool settle = false);

} // namespace WaylandGlobals
