// stuck-owner: takes the X11 CLIPBOARD and PRIMARY selections and never answers a request for
// them, as a program that hangs would. Prints "ready" once it owns both, then waits to be killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "stuck-owner: no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char *name = "CLIPBOARD";
    xcb_intern_atom_reply_t *clipboard = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!clipboard)
        return 1;
    for (xcb_atom_t selection : {clipboard->atom, xcb_atom_t(XCB_ATOM_PRIMARY)}) {
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        if (!owner || owner->owner != window) {
            std::fprintf(stderr, "stuck-owner: could not take the selection\n");
            return 1;
        }
        std::free(owner);
    }
    std::free(clipboard);
    std::printf("ready\n");
    std::fflush(stdout);
    // Requests come and are left unanswered.
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection))
        std::free(event);
    return 0;
}
