#!/usr/bin/python3
# screen-reader.py PID STEP...
# Works the program of process PID over AT-SPI, the way a screen reader does: it reads the
# accessibility tree and acts through it, never through the mouse or the keyboard. Steps:
#   tree     the window's tree: the close picture, a page tab with its panel for each row of
#            the puzzle table (E2E_PUZZLES), each answer box named by its page, the result
#            button on the last page, page 1 selected, and nothing for the background
#            picture
#   answer4  select page 4 through its tab, press its answer button with the answer box left
#            empty, and hear the verdict label announce "неправильно"
#   close    press the close picture
# Prints one line for each step done; on the first failure prints why and exits with 1.
import os
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

# The captions of the pages, one for each row of the puzzle table, in page order.
with open(os.environ["E2E_PUZZLES"], encoding="utf-8") as table:
    PAGES = re.findall(r'^REBUS_PUZZLE\(\s*\d+\s*,\s*u"([^"]*)"', table.read(), re.MULTILINE)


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
    if [describe(c) for c in top] != ["push button «Закрыть»", "page tab list «»"]:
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
        roles = sorted(c.getRoleName() for c in children(panel_of(tab)))
        expected = ["image", "label", "push button", "text"]
        if name == PAGES[-1]:
            expected.insert(2, "push button")
        if roles != expected:
            fail(f"page {name} holds {roles}")
        # The answer box is known by its page's caption and can be edited.
        (answer_box,) = [c for c in children(panel_of(tab)) if c.getRole() == pyatspi.ROLE_TEXT]
        if answer_box.name != name or not has(answer_box, pyatspi.STATE_EDITABLE):
            fail(f"the answer box of page {name} is {describe(answer_box)}, "
                 f"editable: {has(answer_box, pyatspi.STATE_EDITABLE)}")
    print(f"ok: the tree: «Закрыть», {len(PAGES)} page tabs with their panels and named answer boxes, "
          "«Ребус1» selected")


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
