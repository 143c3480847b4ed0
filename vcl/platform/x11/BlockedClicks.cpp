#include "BlockedClicks.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace BlockedClicks {

namespace {

// The start of an X Input 2 device event (a press among them), as the X server sends it.
struct InputDeviceEvent {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint32_t detail;
    xcb_window_t root;
    xcb_window_t event;
};
constexpr uint16_t inputButtonPress = 4;

// The major opcode of the X Input extension, as Qt's connection has it; 0 without one.
uint8_t inputOpcode()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return 0;
    const char name[] = "XInputExtension";
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, uint16_t(std::strlen(name)), name), nullptr);
    const uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

// The window that a press went to, if it is a press.
xcb_window_t pressedWindow(const xcb_generic_event_t *event, uint8_t inputExtension)
{
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_BUTTON_PRESS)
        return reinterpret_cast<const xcb_button_press_event_t *>(event)->event;
    const auto *device = reinterpret_cast<const InputDeviceEvent *>(event);
    if (type == XCB_GE_GENERIC && inputExtension != 0 && device->extension == inputExtension
        && device->eventType == inputButtonPress)
        return device->event;
    return XCB_WINDOW_NONE;
}

bool blocked(xcb_window_t id)
{
    QWindow *modal = QGuiApplication::modalWindow();
    if (!modal || id == XCB_WINDOW_NONE)
        return false;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && xcb_window_t(window->winId()) == id)
            return window != modal && !modal->isAncestorOf(window);
    }
    return false;
}

class Filter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        return blocked(pressedWindow(static_cast<const xcb_generic_event_t *>(message), m_input));
    }

private:
    const uint8_t m_input = inputOpcode();
};

} // namespace

void install()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Lives as long as the program: the application object lists it until it goes.
    static Filter filter;
    static const bool installed = (QCoreApplication::instance()->installNativeEventFilter(&filter), true);
    (void)installed;
}

} // namespace BlockedClicks
