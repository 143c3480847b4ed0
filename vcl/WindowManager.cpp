/*
 * Replaces the Motif hints property of a top-level window, using the X11 connection that Qt
 * already has open. The steps depend on each other: find the connection, get the atom for the
 * property's name, write the value, flush. The first step that fails ends the call silently, and a
 * build without xcb has an empty function instead.
 */
#include "WindowManager.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace WindowManager {

#if QT_CONFIG(xcb)

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The caller owns an xcb reply and must release it with free; a failed request gives an empty
// pointer.
template <class Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t *connectionOf(QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window || !window->isWindow())
        return nullptr;
    xcb_connection_t *connection = x11->connection();
    return connection && !xcb_connection_has_error(connection) ? connection : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if it does not exist yet.
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The Motif window manager hints, as window managers read them.
struct MotifHints {
    // Written to the server as raw memory, so the order and the 32-bit width of the fields must
    // stay.
    uint32_t flags, functions, decorations;
    int32_t inputMode;
    uint32_t status;
};
constexpr uint32_t hintFunctions = 1u << 0;
constexpr uint32_t hintDecorations = 1u << 1;
constexpr uint32_t functionMinimise = 1u << 3;
constexpr uint32_t functionClose = 1u << 5;

} // namespace

void allowOnlyMinimiseAndClose(QWidget *window)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    const xcb_atom_t name = atom(connection, "_MOTIF_WM_HINTS");
    if (name == XCB_ATOM_NONE)
        return;
    const MotifHints hints{hintFunctions | hintDecorations, functionMinimise | functionClose, 0, 0, 0};
    // The length counts 32-bit items, not bytes: 20 / 4 = 5.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), name,
                        name, 32, sizeof hints / 4, &hints);
    // xcb only queues the request; the flush sends it.
    xcb_flush(connection);
}

#else

void allowOnlyMinimiseAndClose(QWidget *) {}

#endif

} // namespace WindowManager
