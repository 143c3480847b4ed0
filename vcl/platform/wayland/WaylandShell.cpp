#include "WaylandShell.h"

#include "OnWayland.h"
#include "WaylandGlobals.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include "gtk-shell-client-protocol.h"

#include <cstring>

namespace WaylandShell {

namespace {

gtk_shell1 *findShell()
{
    gtk_shell1 *shell = nullptr;
    WaylandGlobals::scan([&shell](wl_registry *registry, unsigned name, const char *interface,
                                  unsigned) -> void * {
        if (shell || std::strcmp(interface, gtk_shell1_interface.name) != 0)
            return nullptr;
        shell = static_cast<gtk_shell1 *>(
            wl_registry_bind(registry, name, &gtk_shell1_interface, 1));
        return shell;
    });
    return shell;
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
    wl_display *display = WaylandGlobals::display();
    auto *surface = static_cast<wl_surface *>(resourceOf(window, "surface"));
    if (!display || !surface)
        return;
    static gtk_shell1 *const shell = findShell();
    if (!shell)
        return;
    gtk_surface1 *extension = gtk_shell1_get_gtk_surface(shell, surface);
    gtk_surface1_set_modal(extension);
    wl_display_flush(display);
    // The compositor keeps the mark with the surface; the program asks nothing more of it.
    gtk_surface1_destroy(extension);
}

void remap(QWindow *window)
{
    if (!onWayland() || !window || !window->isVisible() || !window->handle())
        return;
    // Below the window's own visibility, which stays as it is: a dialog that is hidden ends its
    // modal loop.
    window->handle()->setVisible(false);
    window->handle()->setVisible(true);
}

void clearTitle(QWindow *window)
{
    if (!onWayland())
        return;
    wl_display *display = WaylandGlobals::display();
    auto *toplevel = static_cast<wl_proxy *>(resourceOf(window, "xdg_toplevel"));
    if (!display || !toplevel)
        return;
    // xdg_toplevel.set_title, sent through the object that Qt made, with its own interface.
    constexpr uint32_t setTitle = 2;
    wl_proxy_marshal(toplevel, setTitle, "");
    wl_display_flush(display);
}

} // namespace WaylandShell
