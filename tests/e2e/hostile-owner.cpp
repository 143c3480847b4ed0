// hostile-owner FORMAT TYPE BYTES [DELAY_MS [CHUNK]]: takes the X11 CLIPBOARD and PRIMARY
// selections and answers every request for text with BYTES bytes ("abc…z" over and over) as a
// property of TYPE (utf8, string or atom) in items of FORMAT bits (8, 16 or 32), DELAY_MS after
// the request. With CHUNK it sends them in increments of CHUNK bytes; with BYTES "stream" it
// announces 1000 bytes and sends increments of CHUNK for ever; with BYTES "text:WORDS" it sends
// WORDS and a NUL after them, as a C string. Prints "ready" once it owns both.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_connection_t *connection;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

struct Transfer {
    xcb_window_t window;
    xcb_atom_t property;
    std::size_t sent = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: hostile-owner FORMAT utf8|string|atom BYTES|stream [DELAY_MS [CHUNK]]\n");
        return 2;
    }
    const int format = std::atoi(argv[1]);
    const std::string typeName = argv[2];
    const bool stream = std::strcmp(argv[3], "stream") == 0;
    const bool words = std::strncmp(argv[3], "text:", 5) == 0;
    const std::size_t total = stream ? 0
        : words                      ? std::strlen(argv[3] + 5) + 1
                                     : std::strtoull(argv[3], nullptr, 10);
    const int delayMs = argc > 4 ? std::atoi(argv[4]) : 0;
    const std::size_t chunk = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 0;

    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const xcb_atom_t incr = atom("INCR");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t type = typeName == "utf8" ? utf8
        : typeName == "string"                 ? xcb_atom_t(XCB_ATOM_STRING)
                                               : xcb_atom_t(XCB_ATOM_ATOM);
    std::vector<char> data(stream ? chunk : total);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = words ? argv[3][5 + i] : char('a' + i % 26);
    const auto put = [&](xcb_window_t to, xcb_atom_t property, xcb_atom_t as, int bits,
                         const char *bytes, std::size_t size) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, to, property, as, uint8_t(bits),
                            uint32_t(size / (bits / 8)), bytes);
    };

    for (xcb_atom_t selection : {clipboard, xcb_atom_t(XCB_ATOM_PRIMARY)})
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<std::pair<xcb_window_t, xcb_atom_t>, Transfer> transfers;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_SELECTION_REQUEST) {
            const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
            xcb_atom_t property = request.property ? request.property : request.target;
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8, XCB_ATOM_STRING};
                put(request.requestor, property, XCB_ATOM_ATOM, 32,
                    reinterpret_cast<const char *>(offered), sizeof offered);
            } else if (request.target == utf8 || request.target == XCB_ATOM_STRING) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                if (chunk > 0) {
                    const uint32_t announced = stream ? 1000 : uint32_t(total);
                    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK,
                                                 &events);
                    put(request.requestor, property, incr, 32,
                        reinterpret_cast<const char *>(&announced), 4);
                    transfers[{request.requestor, property}] = {request.requestor, property, 0};
                } else {
                    put(request.requestor, property, type, format, data.data(), data.size());
                }
            } else {
                property = XCB_ATOM_NONE;
            }
            xcb_selection_notify_event_t notify{};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.time = request.time;
            notify.requestor = request.requestor;
            notify.selection = request.selection;
            notify.target = request.target;
            notify.property = property;
            xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&notify));
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto &change = *reinterpret_cast<xcb_property_notify_event_t *>(event);
            auto found = transfers.find({change.window, change.atom});
            if (change.state == XCB_PROPERTY_DELETE && found != transfers.end()) {
                Transfer &transfer = found->second;
                const std::size_t size = stream ? chunk : std::min(chunk, total - transfer.sent);
                put(transfer.window, transfer.property, type, format,
                    stream ? data.data() : data.data() + transfer.sent, size);
                transfer.sent += size;
                if (size == 0)
                    transfers.erase(found);
            }
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 0;
}
