#include "WindowManager.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace WindowManager {

#if QT_CONFIG(xcb)

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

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
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a property of a window, or none.
QList<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                         xcb_atom_t type)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QList<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply = owned(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager runs that says it supports `feature`. The check window proves that
// the supported list is not left over from one that has gone.
bool supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const QList<uint32_t> fromRoot = property(connection, root, check, XCB_ATOM_WINDOW);
    if (fromRoot.size() != 1
        || property(connection, fromRoot.first(), check, XCB_ATOM_WINDOW) != fromRoot)
        return false;
    return property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM)
        .contains(feature);
}

// The Motif window manager hints, as window managers read them.
struct MotifHints {
    uint32_t flags, functions, decorations;
    int32_t inputMode;
    uint32_t status;
};
constexpr uint32_t hintFunctions = 1u << 0;
constexpr uint32_t hintDecorations = 1u << 1;
constexpr uint32_t functionMove = 1u << 2;
constexpr uint32_t functionMinimise = 1u << 3;
constexpr uint32_t functionClose = 1u << 5;
constexpr uint32_t decorationBorder = 1u << 1;
constexpr uint32_t decorationTitle = 1u << 3;
constexpr uint32_t decorationMenu = 1u << 4;

void writeMotifHints(QWidget *window, const MotifHints &hints)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    const xcb_atom_t name = atom(connection, "_MOTIF_WM_HINTS");
    if (name == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), name,
                        name, 32, sizeof hints / 4, &hints);
    xcb_flush(connection);
}

// Left, right, top, bottom, as _NET_FRAME_EXTENTS has them; none when it is not set.
QMargins frameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const QList<uint32_t> sides =
        property(connection, window, atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (sides.size() != 4)
        return {};
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

} // namespace

void allowOnlyMinimiseAndClose(QWidget *window)
{
    writeMotifHints(window, {hintFunctions | hintDecorations, functionMinimise | functionClose, 0, 0, 0});
}

void allowOnlyMoveAndClose(QWidget *window)
{
    writeMotifHints(window, {hintFunctions | hintDecorations, functionMove | functionClose,
                             decorationBorder | decorationTitle | decorationMenu, 0, 0});
}

void leaveOffTaskbar(QWidget *window)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const QList<uint32_t> present = property(connection, id, state, XCB_ATOM_ATOM);
    QList<uint32_t> added;
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = atom(connection, name);
        if (wanted != XCB_ATOM_NONE && !present.contains(wanted))
            added.append(wanted);
    }
    if (added.isEmpty())
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(added.size()), added.constData());
    xcb_flush(connection);
}

void clearTitle(QWidget *window)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_NAME"),
                        atom(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
}

bool answersFrameRequest(QWidget *window)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return false;
    const xcb_window_t root = rootOf(connection, xcb_window_t(window->winId()));
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    return root != XCB_WINDOW_NONE && request != XCB_ATOM_NONE
        && supported(connection, root, request);
}

QMargins currentFrame(QWidget *window)
{
    xcb_connection_t *connection = connectionOf(window);
    return connection ? frameExtents(connection, xcb_window_t(window->winId())) : QMargins();
}

QMargins expectedFrame(QWidget *window)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return {};
    const auto id = xcb_window_t(window->winId());
    if (!answersFrameRequest(window))
        return {};
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");

    // The answer is the window's frame extents property: clear an old one, ask, and wait.
    xcb_delete_property(connection, id, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 200ms;
    do {
        if (property(connection, id, extents, XCB_ATOM_CARDINAL).size() == 4)
            return frameExtents(connection, id);
        if (xcb_connection_has_error(connection))
            break;
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

#else

void allowOnlyMinimiseAndClose(QWidget *) {}
void allowOnlyMoveAndClose(QWidget *) {}
void leaveOffTaskbar(QWidget *) {}
void clearTitle(QWidget *) {}
QMargins expectedFrame(QWidget *) { return {}; }
bool answersFrameRequest(QWidget *) { return false; }
QMargins currentFrame(QWidget *) { return {}; }

#endif

} // namespace WindowManager
