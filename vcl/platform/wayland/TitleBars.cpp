#include "TitleBars.h"

#include "OnWayland.h"
#include "WaylandGlobals.h"

#include <QtGlobal>

#include <cstring>

namespace TitleBars {

namespace {

bool compositorDraws()
{
    bool offered = false;
    WaylandGlobals::scan([&offered](wl_registry *, unsigned, const char *interface,
                                    unsigned) -> void * {
        offered = offered || std::strcmp(interface, "zxdg_decoration_manager_v1") == 0;
        return nullptr;
    });
    return offered;
}

} // namespace

bool drawnByQt()
{
    static const bool drawn =
        onWayland() && qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") == 0
        && !compositorDraws();
    return drawn;
}

} // namespace TitleBars
