#!/usr/bin/python3
# screen-reader.py PID STEP...
# Works the program of process PID over AT-SPI, the way a screen reader does: it reads the
# accessibility tree and acts through it, never through the mouse or the keyboard. Steps:
#   tree     the window's tree: what the table in ACCESSIBLE_TREE lists (the close picture, the
#            page tabs with their panels and what each page holds), each answer box named by
#            its page and editable, page 1 selected, and nothing else (no background picture)
#   answer4  select page 4 through its tab, press its answer button with the answer box left
#            empty, and hear the verdict label announce "неправильно"
#   close    press the close picture
# Prints one line for each step done; on the first failure prints why and exits with 1.
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

# The tree that every platform's build shows, made by the build from expected/accessible-tree.tsv
# and the form, and the roles that it names (Qt's) as AT-SPI does.
TABLE = os.environ["ACCESSIBLE_TREE"]
ROLES = {"PushButton": "push button", "PageTabList": "page tab list", "PageTab": "page tab",
         "Pane": "panel", "Graphic": "image", "StaticText": "label", "EditableText": "text"}


def read_table():
    """The table's rows as (page, control, role, name), the role as AT-SPI names it."""
    rows = []
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                page, control, role, name = (line.split("\t") + [""] * 4)[:4]
                rows.append((page, control, ROLES[role], name))
    return rows


ROWS = read_table()
PAGES = [name for _, _, role, name in ROWS if role == "page tab"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(condition, seconds=10.0):
    """Runs the event loop (so that events come in) until condition() is true or time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.05)


def describe(node):
    return f'{node.getRoleName()} «{node.name}»'


def children(node):
    return [child for child in node if child is not None]


def has(node, state):
    return node.getState().contains(state)


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail(f"{describe(node)} has no press action, only {names}")
    action.doAction(names.index("press"))


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass  # an application that went away meanwhile
    return None


def window(pid):
    app = wait_for(lambda: application(pid), 15.0)
    if not app:
        fail("the program never showed up on the accessibility bus")
    frames = wait_for(lambda: [w for w in children(app) if w.getRole() == pyatspi.ROLE_FRAME])
    if len(frames) != 1:
        fail(f"the program shows {[describe(w) for w in children(app)]}, not one frame")
    return frames[0]


def parts(frame):
    """The close picture, the page tab list, and the page tabs by caption."""
    top = children(frame)
    if [describe(c) for c in top] != [f"{role} «{name}»" for page, _, role, name in ROWS if page == "-"]:
        fail(f"the window holds {[describe(c) for c in top]}")
    close, tab_list = top
    tabs = children(tab_list)
    if [t.name for t in tabs] != PAGES or any(t.getRole() != pyatspi.ROLE_PAGE_TAB for t in tabs):
        fail(f"the page tabs are {[describe(t) for t in tabs]}")
    return close, dict(zip(PAGES, tabs))


def panel_of(tab):
    (panel,) = children(tab)
    if panel.getRole() != pyatspi.ROLE_PANEL:
        fail(f"the panel of {describe(tab)} is {describe(panel)}")
    return panel


def selected(tabs):
    return [name for name, tab in tabs.items() if has(tab, pyatspi.STATE_SELECTED)]


def step_tree(frame):
    _, tabs = parts(frame)
    if selected(tabs) != ["Ребус1"]:
        fail(f"selected at the start: {selected(tabs)}")
    for name, tab in tabs.items():
        panel = panel_of(tab)
        if describe(panel) != f"panel «{name}»":
            fail(f"the panel of page {name} is {describe(panel)}")
        held = sorted(describe(c) for c in children(panel))
        expected = sorted(f"{role} «{label}»" for page, _, role, label in ROWS
                          if page == name and role not in ("page tab", "panel"))
        if held != expected:
            fail(f"page {name} holds {held}, expected {expected}")
        # The answer box is known by its page's caption and can be edited.
        (answer_box,) = [c for c in children(panel_of(tab)) if c.getRole() == pyatspi.ROLE_TEXT]
        if answer_box.name != name or not has(answer_box, pyatspi.STATE_EDITABLE):
            fail(f"the answer box of page {name} is {describe(answer_box)}, "
                 f"editable: {has(answer_box, pyatspi.STATE_EDITABLE)}")
    print(f"ok: the tree: the table's {len(ROWS)} objects, «Ребус1» selected")


def step_answer4(frame):
    _, tabs = parts(frame)
    press(tabs["Ребус4"])
    if wait_for(lambda: selected(tabs) == ["Ребус4"]) is not True:
        fail(f"after pressing «Ребус4» the selected tabs are {selected(tabs)}")
    panel = panel_of(tabs["Ребус4"])
    if not wait_for(lambda: has(panel, pyatspi.STATE_SHOWING)):
        fail("page 4 is not showing")

    nodes = {c.getRoleName(): c for c in children(panel)}
    label, answer_box, button = nodes["label"], nodes["text"], nodes["push button"]
    if answer_box.queryText().getText(0, -1) != "":
        fail("the answer box of page 4 is not empty")

    heard = []

    # What a screen reader reads out on the event: the source's new name.
    def on_name_change(event):
        heard.append((event.source, event.source.name))

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    press(button)
    if not wait_for(lambda: label.name == "неправильно"):
        fail(f"the verdict of page 4 reads «{label.name}»")
    if not wait_for(lambda: (label, "неправильно") in heard):
        fail(f"no name change of the verdict was announced; heard {[n for _, n in heard]}")
    pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
    print("ok: page 4 selected through its tab; its answer button pressed; «неправильно» announced")


def step_close(frame):
    close, _ = parts(frame)
    press(close)
    print("ok: «Закрыть» pressed")


def main():
    pid = int(sys.argv[1])
    steps = {"tree": step_tree, "answer4": step_answer4, "close": step_close}
    frame = window(pid)
    for name in sys.argv[2:]:
        steps[name](frame)


main()
