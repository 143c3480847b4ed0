#!/usr/bin/python3
# A pointer, a keyboard and the screen of a headless GNOME compositor, through its remote-desktop
# and screen-cast D-Bus interfaces, for the end-to-end scripts. Reads one command a line from
# stdin and answers "ok" (or an error) on stdout once the compositor has it:
#   move X Y            the pointer to (X, Y) of the screen
#   press|release|click left|middle|right
#   key KEY[+KEY...]    presses the keys in order and releases them backwards (ctrl+shift+Tab)
#   node                answers the PipeWire node that carries the screen, instead of "ok"
# It says "ready" once the session runs.
import sys

from gi.repository import Gio, GLib

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}
KEYSYMS = {"Return": 0xff0d, "Escape": 0xff1b, "Tab": 0xff09, "space": 0x20, "shift": 0xffe1,
           "ctrl": 0xffe3, "alt": 0xffe9, "F4": 0xffc1}

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None, reply=None):
    return bus.call_sync("org.gnome.Mutter." + interface.split(".")[0], path,
                         "org.gnome.Mutter." + interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


remote = call("/org/gnome/Mutter/RemoteDesktop", "RemoteDesktop", "CreateSession", None, "(o)")[0]
session_id = bus.call_sync("org.gnome.Mutter.RemoteDesktop", remote,
                           "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session",
                                                 "SessionId")),
                           GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 10000, None)[0]
cast = call("/org/gnome/Mutter/ScreenCast", "ScreenCast", "CreateSession",
            GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
            "(o)")[0]
stream = call(cast, "ScreenCast.Session", "RecordMonitor",
              GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})), "(o)")[0]

node = []
loop = GLib.MainLoop()


def stream_added(_connection, _sender, _path, _interface, _signal, parameters):
    node.append(parameters[0])
    loop.quit()


bus.signal_subscribe("org.gnome.Mutter.ScreenCast", "org.gnome.Mutter.ScreenCast.Stream",
                     "PipeWireStreamAdded", stream, None, Gio.DBusSignalFlags.NONE, stream_added)
call(remote, "RemoteDesktop.Session", "Start")
GLib.timeout_add_seconds(10, loop.quit)
loop.run()
if not node:
    sys.exit("the screen cast never started")


def button(name, pressed):
    call(remote, "RemoteDesktop.Session", "NotifyPointerButton",
         GLib.Variant("(ib)", (BUTTONS[name], pressed)))


def key(name, pressed):
    keysym = KEYSYMS.get(name, ord(name) if len(name) == 1 else None)
    call(remote, "RemoteDesktop.Session", "NotifyKeyboardKeysym",
         GLib.Variant("(ub)", (keysym, pressed)))


print("ready", flush=True)
for line in sys.stdin:
    words = line.split()
    try:
        if words[0] == "move":
            call(remote, "RemoteDesktop.Session", "NotifyPointerMotionAbsolute",
                 GLib.Variant("(sdd)", (stream, float(words[1]), float(words[2]))))
        elif words[0] in ("press", "release", "click"):
            if words[0] != "release":
                button(words[1], True)
            if words[0] != "press":
                button(words[1], False)
        elif words[0] == "key":
            names = words[1].split("+")
            for name in names:
                key(name, True)
            for name in reversed(names):
                key(name, False)
        elif words[0] == "node":
            print(node[0], flush=True)
            continue
        else:
            raise ValueError("unknown command")
        # A round trip: the compositor has handled what came before.
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "GetId", None, None, Gio.DBusCallFlags.NONE, 10000, None)
        print("ok", flush=True)
    except (GLib.Error, ValueError, IndexError, KeyError, TypeError) as error:
        print(f"error: {error}", flush=True)
