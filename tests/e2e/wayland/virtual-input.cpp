// virtual-input: a pointer and a keyboard for end-to-end tests under a Wayland compositor.
//
// Connects to $WAYLAND_DISPLAY, makes one virtual pointer (mapped to the first output) and one
// virtual keyboard on the first seat, and keeps both until standard input ends. Commands come one
// a line on standard input; each is answered on standard output by "ok" once the compositor has
// received it, or by "error: ..." (the devices stay usable):
//
//   move X Y              the pointer to X, Y of the output, in pixels
//   press BUTTON          BUTTON is left, right or middle
//   release BUTTON
//   click BUTTON          a press and a release
//   key COMBO             e.g. Tab, ctrl+shift+Tab, alt+F4, Return: the modifiers (shift, ctrl,
//                         alt, super) go down in order, the key is pressed and released, the
//                         modifiers come up in reverse order; key names are keysym names
//   type TEXT             the rest of the line, UTF-8, one key press per character
//
// The keyboard's keymap is our own: a key for each modifier, and one more for every keysym that a
// command has asked for so far. A command that needs a new keysym uploads the grown keymap first,
// as a keyboard whose layout changes would.
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Globals
{
    wl_seat *seat = nullptr;
    wl_output *output = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointers = nullptr;
    uint32_t pointersVersion = 0;
    zwp_virtual_keyboard_manager_v1 *keyboards = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

void outputGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t,
                    const char *, const char *, int32_t)
{
}

void outputMode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        globals->width = width;
        globals->height = height;
    }
}

void outputDone(void *, wl_output *) {}
void outputScale(void *, wl_output *, int32_t) {}
void outputText(void *, wl_output *, const char *) {}

const wl_output_listener outputListener = {outputGeometry, outputMode, outputDone, outputScale,
                                           outputText, outputText};

void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
            uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    const std::string which = interface;
    if (which == wl_seat_interface.name && !globals->seat) {
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (which == wl_output_interface.name && !globals->output) {
        globals->output = static_cast<wl_output *>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
        wl_output_add_listener(globals->output, &outputListener, globals);
    } else if (which == zwlr_virtual_pointer_manager_v1_interface.name) {
        globals->pointersVersion = std::min(version, 2u);
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1 *>(wl_registry_bind(
            registry, name, &zwlr_virtual_pointer_manager_v1_interface, globals->pointersVersion));
    } else if (which == zwp_virtual_keyboard_manager_v1_interface.name) {
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}

void globalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

uint32_t now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint32_t(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The keysym name of one Unicode character, as the keymap's text spells it.
std::string keysymNameOf(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U%04X", unsigned(c));
    return name;
}

// Splits UTF-8 text into characters; nullopt for a malformed sequence.
std::optional<std::vector<char32_t>> decodeUtf8(const std::string &text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= text.size())
            return std::nullopt;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

class Keyboard
{
public:
    Keyboard(zwp_virtual_keyboard_v1 *device, xkb_context *context)
        : m_device(device), m_context(context)
    {
        for (const char *name : {"Shift_L", "Control_L", "Alt_L", "Super_L"})
            keycodeFor(name);
        upload();
    }

    ~Keyboard()
    {
        if (m_state)
            xkb_state_unref(m_state);
        if (m_keymap)
            xkb_keymap_unref(m_keymap);
    }

    // Makes sure every keysym named has a key, uploading a grown keymap if needed.
    std::string prepare(const std::vector<std::string> &names)
    {
        const size_t before = m_keys.size();
        for (const std::string &name : names) {
            if (xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS) == XKB_KEY_NoSymbol)
                return "unknown key name \"" + name + "\"";
            if (!keycodeFor(name))
                return "the keymap has no room for another key";
        }
        if (m_keys.size() != before && !upload())
            return "the keymap does not compile";
        return {};
    }

    // Presses or releases the key of a keysym that prepare() has seen; then sends the modifier
    // state that follows, as a keyboard's driver would.
    void send(const std::string &name, bool down)
    {
        const uint32_t keycode = m_keys.at(name);
        zwp_virtual_keyboard_v1_key(m_device, now(), keycode - 8,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(m_state, keycode, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(
            m_device, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
    }

private:
    static constexpr uint32_t firstKeycode = 9; // XKB keycodes are evdev codes + 8
    static constexpr uint32_t lastKeycode = 255;

    uint32_t keycodeFor(const std::string &name)
    {
        if (auto found = m_keys.find(name); found != m_keys.end())
            return found->second;
        const uint32_t keycode = firstKeycode + uint32_t(m_keys.size());
        if (keycode > lastKeycode)
            return 0;
        m_keys.emplace(name, keycode);
        return keycode;
    }

    std::string keymapText() const
    {
        std::ostringstream codes, symbols;
        for (const auto &[name, keycode] : m_keys) {
            codes << "    <K" << keycode << "> = " << keycode << ";\n";
            symbols << "    key <K" << keycode << "> { [ " << name << " ] };\n";
        }
        auto modifier = [&](const char *mod, const char *keysym) {
            if (m_keys.count(keysym))
                symbols << "    modifier_map " << mod << " { <K" << m_keys.at(keysym) << "> };\n";
        };
        modifier("Shift", "Shift_L");
        modifier("Control", "Control_L");
        modifier("Mod1", "Alt_L");
        modifier("Mod4", "Super_L");
        return "xkb_keymap {\n"
               "  xkb_keycodes \"virtual\" {\n    minimum = 8;\n    maximum = 255;\n"
               + codes.str()
               + "  };\n"
                 "  xkb_types \"virtual\" { include \"complete\" };\n"
                 "  xkb_compatibility \"virtual\" { include \"complete\" };\n"
                 "  xkb_symbols \"virtual\" {\n"
               + symbols.str() + "  };\n};\n";
    }

    bool upload()
    {
        const std::string text = keymapText();
        xkb_keymap *keymap = xkb_keymap_new_from_string(m_context, text.c_str(),
                                                        XKB_KEYMAP_FORMAT_TEXT_V1,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!keymap)
            return false;
        if (m_state)
            xkb_state_unref(m_state);
        if (m_keymap)
            xkb_keymap_unref(m_keymap);
        m_keymap = keymap;
        m_state = xkb_state_new(m_keymap);

        const size_t size = text.size() + 1; // the compositor reads a NUL-terminated string
        const int fd = memfd_create("virtual-input-keymap", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, off_t(size)) != 0)
            return false;
        void *map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map == MAP_FAILED) {
            close(fd);
            return false;
        }
        std::memcpy(map, text.c_str(), size);
        munmap(map, size);
        zwp_virtual_keyboard_v1_keymap(m_device, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
        close(fd);
        return true;
    }

    zwp_virtual_keyboard_v1 *m_device;
    xkb_context *m_context;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr;
    std::map<std::string, uint32_t> m_keys;
};

std::optional<uint32_t> buttonCode(const std::string &name)
{
    if (name == "left")
        return BTN_LEFT;
    if (name == "right")
        return BTN_RIGHT;
    if (name == "middle")
        return BTN_MIDDLE;
    return std::nullopt;
}

const std::map<std::string, std::string> modifierKeys = {
    {"shift", "Shift_L"}, {"ctrl", "Control_L"}, {"alt", "Alt_L"}, {"super", "Super_L"}};

class Devices
{
public:
    Devices(zwlr_virtual_pointer_v1 *pointer, Keyboard &keyboard, const Globals &globals)
        : m_pointer(pointer), m_keyboard(keyboard), m_globals(globals)
    {
    }

    // Runs one command line; returns an error message, empty on success.
    std::string run(const std::string &line)
    {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "move") {
            long x = -1, y = -1;
            if (!(in >> x >> y) || x < 0 || y < 0 || x > m_globals.width || y > m_globals.height)
                return "move wants X Y on the output";
            zwlr_virtual_pointer_v1_motion_absolute(m_pointer, now(), uint32_t(x), uint32_t(y),
                                                    uint32_t(m_globals.width),
                                                    uint32_t(m_globals.height));
            zwlr_virtual_pointer_v1_frame(m_pointer);
            return {};
        }
        if (verb == "press" || verb == "release" || verb == "click") {
            std::string name;
            in >> name;
            const auto code = buttonCode(name);
            if (!code)
                return "unknown button \"" + name + "\"";
            if (verb != "release")
                button(*code, true);
            if (verb != "press")
                button(*code, false);
            return {};
        }
        if (verb == "key") {
            std::string combo;
            in >> combo;
            return key(combo);
        }
        if (verb == "type") {
            std::string text;
            std::getline(in >> std::ws, text);
            return type(text);
        }
        return "unknown command \"" + verb + "\"";
    }

private:
    void button(uint32_t code, bool down)
    {
        zwlr_virtual_pointer_v1_button(m_pointer, now(), code,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED
                                            : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(m_pointer);
    }

    std::string key(const std::string &combo)
    {
        std::vector<std::string> names;
        std::stringstream parts(combo);
        for (std::string part; std::getline(parts, part, '+');) {
            if (part.empty())
                return "empty key name in \"" + combo + "\"";
            const auto modifier = modifierKeys.find(part);
            names.push_back(modifier != modifierKeys.end() ? modifier->second : part);
        }
        if (names.empty())
            return "key wants a key name";
        if (std::string error = m_keyboard.prepare(names); !error.empty())
            return error;
        for (const std::string &name : names)
            m_keyboard.send(name, true);
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            m_keyboard.send(*name, false);
        return {};
    }

    std::string type(const std::string &text)
    {
        const auto characters = decodeUtf8(text);
        if (!characters)
            return "the text is not UTF-8";
        std::vector<std::string> names;
        for (char32_t c : *characters) {
            if (c < 0x20 || c == 0x7F)
                return "type takes printable characters only";
            names.push_back(keysymNameOf(c));
        }
        if (std::string error = m_keyboard.prepare(names); !error.empty())
            return error;
        for (const std::string &name : names) {
            m_keyboard.send(name, true);
            m_keyboard.send(name, false);
        }
        return {};
    }

    zwlr_virtual_pointer_v1 *m_pointer;
    Keyboard &m_keyboard;
    const Globals &m_globals;
};

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "virtual-input: cannot connect to the Wayland display\n";
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display); // the globals
    wl_display_roundtrip(display); // the output's mode
    if (!globals.seat || !globals.output || !globals.pointers || !globals.keyboards
        || globals.width <= 0 || globals.height <= 0) {
        std::cerr << "virtual-input: the compositor offers no seat, output, virtual pointer or "
                     "virtual keyboard\n";
        return 1;
    }

    zwlr_virtual_pointer_v1 *pointer =
        globals.pointersVersion >= 2
            ? zwlr_virtual_pointer_manager_v1_create_virtual_pointer_with_output(
                  globals.pointers, globals.seat, globals.output)
            : zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    zwp_virtual_keyboard_v1 *keyboardDevice =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) {
        std::cerr << "virtual-input: no XKB context\n";
        return 1;
    }
    int status = 0;
    {
        Keyboard keyboard(keyboardDevice, context);
        Devices devices(pointer, keyboard, globals);
        if (wl_display_roundtrip(display) < 0) {
            std::cerr << "virtual-input: the compositor refused the devices\n";
            return 1;
        }
        std::cout << "ready" << std::endl;

        for (std::string line; std::getline(std::cin, line);) {
            if (line.empty())
                continue;
            const std::string error = devices.run(line);
            if (wl_display_roundtrip(display) < 0) {
                std::cerr << "virtual-input: lost the connection to the compositor\n";
                status = 1;
                break;
            }
            std::cout << (error.empty() ? "ok" : "error: " + error) << std::endl;
        }
    }
    zwp_virtual_keyboard_v1_destroy(keyboardDevice);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return status;
}
