#include "WaylandGlobals.h"

#include "OnWayland.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <vector>

namespace WaylandGlobals {

namespace {

struct Scan {
    const Found &found;
    std::vector<wl_proxy *> bound;
};

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version)
{
    auto *scan = static_cast<Scan *>(data);
    if (void *object = scan->found(registry, name, interface, version))
        scan->bound.push_back(static_cast<wl_proxy *>(object));
}

void withdraw(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, withdraw};

void *resource(const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return onWayland() && native ? native->nativeResourceForIntegration(name) : nullptr;
}

} // namespace

wl_display *display()
{
    return static_cast<wl_display *>(resource("wl_display"));
}

wl_seat *seat()
{
    return static_cast<wl_seat *>(resource("wl_seat"));
}

void scan(const Found &found)
{
    wl_display *connection = display();
    if (!connection)
        return;
    wl_event_queue *queue = wl_display_create_queue(connection);
    auto *ours = static_cast<wl_display *>(wl_proxy_create_wrapper(connection));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(ours), queue);
    wl_registry *registry = wl_display_get_registry(ours);
    Scan scan{found, {}};
    wl_registry_add_listener(registry, &registryListener, &scan);
    wl_display_roundtrip_queue(connection, queue);
    if (!scan.bound.empty())
        wl_display_roundtrip_queue(connection, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ours);
    for (wl_proxy *object : scan.bound)
        wl_proxy_set_queue(object, nullptr);
    wl_event_queue_destroy(queue);
}

} // namespace WaylandGlobals
