#include "WaylandGlobals.h"

#include "OnWayland.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <vector>

namespace WaylandGlobals {

namespace {

void *resource(const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return onWayland() && native ? native->nativeResourceForIntegration(name) : nullptr;
}

struct LookUp {
    const Announced &announced;
    std::vector<wl_proxy *> bound;
};

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version)
{
    auto *lookUp = static_cast<LookUp *>(data);
    if (wl_proxy *object = lookUp->announced(registry, name, interface, version))
        lookUp->bound.push_back(object);
}

void withdraw(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, withdraw};

} // namespace

wl_display *display()
{
    return static_cast<wl_display *>(resource("wl_display"));
}

wl_seat *seat()
{
    return static_cast<wl_seat *>(resource("wl_seat"));
}

void bind(wl_display *display, const Announced &announced, bool settle)
{
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *ours = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(ours), queue);
    wl_registry *registry = wl_display_get_registry(ours);
    LookUp lookUp{announced, {}};
    wl_registry_add_listener(registry, &registryListener, &lookUp);
    wl_display_roundtrip_queue(display, queue);
    // What the objects say on binding arrives on our queue too.
    if (settle && !lookUp.bound.empty())
        wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ours);
    for (wl_proxy *object : lookUp.bound)
        wl_proxy_set_queue(object, nullptr);
    wl_event_queue_destroy(queue);
}

} // namespace WaylandGlobals
