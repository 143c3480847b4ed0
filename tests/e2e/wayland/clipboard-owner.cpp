// clipboard-owner: holds the Wayland clipboard and primary selection for end-to-end tests, as
// another program would, without a window of its own (through wlroots' data-control protocol).
//
//   clipboard-owner TEXT     answers every request with TEXT, in UTF-8, whatever type is asked
//   clipboard-owner --after SECONDS TEXT
//                            the same, each answer SECONDS late, as a slow program's
//   clipboard-owner --c-string TEXT
//                            TEXT and a NUL after it, as some programs send a C string
//   clipboard-owner --stuck  takes each request's pipe and never writes to it nor closes it, as
//                            a program that hangs would
//
// It offers the text as text/html, STRING, text/plain and text/plain;charset=utf-8, in that
// order. Prints "ready" once the compositor has both selections, then a line
// "sent SELECTION TYPE" (SELECTION is clipboard or primary) for each request as it comes,
// "answered SELECTION" once a late answer is written (or found its reader gone), and "cancelled SELECTION" when another
// program takes one. Runs until it is killed.
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Globals {
    wl_seat *seat = nullptr;
    zwlr_data_control_manager_v1 *manager = nullptr;
};

void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
            uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0 && version >= 2)
        globals->manager = static_cast<zwlr_data_control_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 2));
}

void globalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

struct Source {
    const char *selection;
    std::string text;
    bool stuck = false;
    unsigned delay = 0;
};

void writeAll(int fd, const std::string &text)
{
    const char *data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written <= 0)
            break;
        data += written;
        left -= std::size_t(written);
    }
}

// The pipes of the stuck owner, kept open.
std::vector<int> heldPipes;

void send(void *data, zwlr_data_control_source_v1 *, const char *type, int32_t fd)
{
    const auto *source = static_cast<Source *>(data);
    std::printf("sent %s %s\n", source->selection, type);
    std::fflush(stdout);
    if (source->stuck) {
        heldPipes.push_back(fd);
        return;
    }
    // A late answer comes from a child of its own, so that the next request is taken at once.
    if (source->delay > 0 && fork() == 0) {
        sleep(source->delay);
        writeAll(fd, source->text);
        std::printf("answered %s\n", source->selection);
        std::fflush(stdout);
        _exit(0);
    }
    if (source->delay == 0)
        writeAll(fd, source->text);
    close(fd);
}

void cancelled(void *data, zwlr_data_control_source_v1 *)
{
    std::printf("cancelled %s\n", static_cast<Source *>(data)->selection);
    std::fflush(stdout);
}

const zwlr_data_control_source_v1_listener sourceListener = {send, cancelled};

zwlr_data_control_source_v1 *offer(zwlr_data_control_manager_v1 *manager, Source &source)
{
    zwlr_data_control_source_v1 *made = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(made, &sourceListener, &source);
    for (const char *type : {"text/html", "STRING", "text/plain", "text/plain;charset=utf-8"})
        zwlr_data_control_source_v1_offer(made, type);
    return made;
}

} // namespace

int main(int argc, char **argv)
{
    const bool stuck = argc == 2 && std::strcmp(argv[1], "--stuck") == 0;
    const bool late = argc == 4 && std::strcmp(argv[1], "--after") == 0;
    const bool cString = argc == 3 && std::strcmp(argv[1], "--c-string") == 0;
    if (argc != 2 && !late && !cString) {
        std::fprintf(stderr, "usage: clipboard-owner [--after SECONDS | --c-string] TEXT | --stuck\n");
        return 2;
    }
    std::string text = stuck ? "" : argv[argc - 1];
    if (cString)
        text.push_back('\0');
    const unsigned delay = late ? unsigned(std::atoi(argv[2])) : 0;
    // The late answers' children are not waited for, and a reader that has gone ends no answer.
    std::signal(SIGCHLD, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "clipboard-owner: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "clipboard-owner: the compositor offers no data control\n");
        return 1;
    }
    Source clipboard{"clipboard", text, stuck, delay};
    Source primary{"primary", text, stuck, delay};
    zwlr_data_control_device_v1 *device =
        zwlr_data_control_manager_v1_get_data_device(globals.manager, globals.seat);
    zwlr_data_control_device_v1_set_selection(device, offer(globals.manager, clipboard));
    zwlr_data_control_device_v1_set_primary_selection(device, offer(globals.manager, primary));
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
