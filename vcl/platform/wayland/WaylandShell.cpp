#include "WaylandShell.h"

#include "OnWayland.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include "gtk-shell-client-protocol.h"

#include <cstring>

namespace WaylandShell {

namespace {

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t /*version*/)
{
    if (std::strcmp(interface, gtk_shell1_interface.name) == 0)
        *static_cast<gtk_shell1 **>(data) = static_cast<gtk_shell1 *>(
            wl_registry_bind(registry, name, &gtk_shell1_interface, 1));
}

void withdraw(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, withdraw};

// Looks the protocol up on a queue of our own, so that Qt's handlers see none of it; the shell
// found then joins Qt's queue, where its events (which the program does not listen to) are let go.
gtk_shell1 *findShell(wl_display *display)
{
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *ours = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(ours), queue);
    wl_registry *registry = wl_display_get_registry(ours);
    gtk_shell1 *shell = nullptr;
    wl_registry_add_listener(registry, &registryListener, &shell);
    wl_display_roundtrip_queue(display, queue);
    // What the shell says on binding arrives on our queue too.
    if (shell)
        wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ours);
    if (shell)
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(shell), nullptr);
    wl_event_queue_destroy(queue);
    return shell;
}

wl_display *displayOf()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"))
                  : nullptr;
}

void *resourceOf(QWindow *window, const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native && window && window->handle() ? native->nativeResourceForWindow(name, window)
                                                : nullptr;
}

} // namespace

void markModal(QWindow *window)
{
    if (!onWayland())
        return;
    wl_display *display = displayOf();
    auto *surface = static_cast<wl_surface *>(resourceOf(window, "surface"));
    if (!display || !surface)
        return;
    static gtk_shell1 *const shell = findShell(display);
    if (!shell)
        return;
    gtk_surface1 *extension = gtk_shell1_get_gtk_surface(shell, surface);
    gtk_surface1_set_modal(extension);
    wl_display_flush(display);
    // The compositor keeps the mark with the surface; the program asks nothing more of it.
    gtk_surface1_destroy(extension);
}

void clearTitle(QWindow *window)
{
    if (!onWayland())
        return;
    wl_display *display = displayOf();
    auto *toplevel = static_cast<wl_proxy *>(resourceOf(window, "xdg_toplevel"));
    if (!display || !toplevel)
        return;
    // xdg_toplevel.set_title, sent through the object that Qt made, with its own interface.
    constexpr uint32_t setTitle = 2;
    wl_proxy_marshal(toplevel, setTitle, "");
    wl_display_flush(display);
}

} // namespace WaylandShell
