#!/usr/bin/python3
"""Reads the running demo through the desktop's accessibility bus, as a screen
reader does, and checks what it hears against what the pages show.

Started by atspi_demo.sh with the demo running and its window focused. Turns
pages with the keyboard (xdotool), as a user does, and works the buttons of
one page through their accessible actions, as a screen reader user does.

Rows marked with a gap are things the window shows that the tree does not
tell yet. They are printed on every run and do not fail it; one that starts to
match fails it, so that its mark goes and the row guards the fix from then on.
"""

import argparse
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PAGES = [
    "New Style ( Flat / No Flat )",
    "Edits",
    "EditDate",
    "Color and Font ",
    "Drive and Folders",
    "ImageCheckLists",
    "ComboBoxs",
    "ListBoxs",
    "Check and RadioButton",
    "About...",
]
COMBO_ITEMS = ["fdgfdgdfg", "fdgdfg", "fdgfdgdfg", "fdgdfgdf", "rtretert", "hgfhfgh", "ghfhfghfgh"]
COLOURS = ["Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver",
           "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White", "Custom"]
STATUS_PANELS = ["ZKVCtrl version 3.00", "Flat controls for Qt programs, made by Marigold"]

# A generous bound for the tree to follow the window; nothing waits for it
# once it has.
PATIENCE = 20.0


# ---------------------------------------------------------------- reading


def role(node):
    return node.get_role_name()


def name(node):
    return node.get_name() or ""


def states(node):
    return {Atspi.StateType(s).value_nick for s in node.get_state_set().get_states()}


def text(node):
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def value(node):
    if "Value" not in node.get_interfaces():
        return None
    return Atspi.Value.get_current_value(node)


def children(node):
    kids = (node.get_child_at_index(i) for i in range(node.get_child_count()))
    return [k for k in kids if k is not None]


def walk(node):
    yield node
    for kid in children(node):
        yield from walk(kid)


def describe(node):
    parts = [role(node), repr(name(node)), ",".join(sorted(states(node)))]
    t = text(node)
    if t is not None:
        parts.append("text=" + repr(t))
    v = value(node)
    if v is not None:
        parts.append("value=" + repr(v))
    return " | ".join(parts)


def dump(node, out, depth=0):
    out.write("  " * depth + describe(node) + "\n")
    for kid in children(node):
        dump(kid, out, depth + 1)


def items(node):
    """Names of the rows of a list, or of the list a combo box drops down."""
    lists = [node] if role(node) == "list" else [k for k in children(node) if role(k) == "list"]
    return [name(row) for lst in lists for row in children(lst) if role(row) == "list item"]


def selected_items(node):
    return [name(row) for row in children(node)
            if role(row) == "list item" and "selected" in states(row)]


def own_text(node):
    """The text typed into a control: its own text, or its editor's."""
    t = text(node)
    if t is not None:
        return t
    editors = [k for k in children(node) if text(k) is not None]
    return text(editors[0]) if editors else None


def checked(node):
    s = states(node)
    return "mixed" if "indeterminate" in s else ("checked" in s)


# ---------------------------------------------------------------- checks


class Checks:
    def __init__(self):
        self.failed = []
        self.gaps = []
        self.passed = 0

    def __call__(self, what, got, expected, gap=None):
        ok = got == expected
        if gap is None:
            if ok:
                self.passed += 1
            else:
                self.failed.append(f"{what}: got {got!r}, expected {expected!r}")
        elif ok:
            self.failed.append(f"{what}: now {got!r} as the window shows; drop its gap mark")
        else:
            self.gaps.append(f"{what}: {gap} (reads {got!r}, the window shows {expected!r})")

    def report(self):
        for g in self.gaps:
            print("demo_atspi: not told yet:", g)
        for f in self.failed:
            print("demo_atspi: FAILED:", f, file=sys.stderr)
        print(f"demo_atspi: {self.passed} rows as shown, {len(self.gaps)} known gaps, "
              f"{len(self.failed)} failed")
        return not self.failed


class Stuck(Exception):
    """The tree did not follow the window; the checks cannot go on."""


def wait_for(what, probe):
    """Polls probe until it returns something true; gives up after PATIENCE."""
    end = time.monotonic() + PATIENCE
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            raise Stuck(f"{what} did not appear within {PATIENCE:.0f} s")
        time.sleep(0.1)


def find_window(title):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        for win in children(app):
            if name(win) == title:
                # States and names are read afresh from the program each time:
                # this client runs no event loop to keep a cache of them up to
                # date. A control's role and interfaces never change.
                app.set_cache_mask(Atspi.Cache.ROLE | Atspi.Cache.INTERFACES)
                return app, win
    return None


def find_text(root, wanted):
    for node in walk(root):
        if text(node) == wanted:
            return node
    raise Stuck(f"no control shows the text {wanted!r}")


def turn_page(pages, index):
    """Ctrl+Tab until page index shows, as the keyboard user turns them."""
    for _ in range(len(pages)):
        shown = [("showing" in states(p)) for p in pages]
        if shown[index]:
            return
        subprocess.run(["xdotool", "key", "ctrl+Tab"], check=True)
        wait_for("the next page after Ctrl+Tab",
                 lambda: [("showing" in states(p)) for p in pages] != shown)
    raise Stuck(f"page {PAGES[index]!r} never showed")


def check_window(check, app, win):
    check("the program's name on the bus", name(app), "DemoZKVCtrl")
    check("the window is a window", role(win) in ("frame", "window"), True)
    # The status bar reads its panels as they are drawn, left to right.
    status = [name(n) for n in children(win) if role(n) == "status bar"]
    check("the status bar's panels", status, [", ".join(STATUS_PANELS)])


def page_control(win):
    """The page control and its pages, found from a control on the first page:
    the form holds the page control, which holds the pages."""
    group = find_text(win, "ZKVEdit1").get_parent()
    first = group.get_parent()
    control = first.get_parent()
    return control, children(control)


def check_tabs(check, control, pages):
    check("the page control's role", role(control), "page tab list")
    check("the number of pages", len(pages), len(PAGES))
    check("the page tabs", [(role(p), name(p)) for p in pages],
          [("page tab", caption) for caption in PAGES])
    check("the pages showing", [("showing" in states(p)) for p in pages],
          [True] + [False] * (len(PAGES) - 1))
    check("the selected tab", [("selected" in states(p)) for p in pages],
          [True] + [False] * (len(PAGES) - 1))


# Both groups of the first page: the flat and the sunken look of the same
# controls, each row what the window shows in one control.
FIRST_PAGE = [
    # caption, edit, edit with a button, colour box
    ("Flat Style", "ZKVEdit1", "ZKVEditB1", "Red"),
    ("No Flat Style", "ZKVEdit2", "ZKVEditB2", "Custom"),
]


def check_first_page(check, win, folder):
    # The folder list opens the folders down to the current one and shows the
    # current one's subfolders.
    shown_folder = ["/"] + [p for p in folder.split("/") if p] + ["Sub folder"]
    for caption, edit_text, button_edit_text, colour in FIRST_PAGE:
        group = find_text(win, edit_text).get_parent()
        kids = children(group)
        where = f"'{caption}'"
        check(f"{where}: the group", (role(group), name(group)), ("panel", caption))

        edits = [k for k in kids if role(k) == "text"]
        check(f"{where}: the edits' texts", [text(k) for k in edits], [edit_text, button_edit_text])
        check(f"{where}: the edits can be typed into",
              [{"editable", "focusable", "showing"} <= states(k) for k in edits], [True, True])
        buttons = [k for k in children(edits[-1]) if role(k) == "push button"] if edits else []
        check(f"{where}: the button of the edit {button_edit_text!r}",
              [("showing" in states(b)) for b in buttons], [True])
        spins = [k for k in kids if role(k) == "spin button"]
        check(f"{where}: the spin edit's text and value",
              [(text(k), value(k)) for k in spins], [("0", 0.0)])

        boxes = [k for k in kids if role(k) == "combo box"]
        combo = [b for b in boxes if own_text(b) == "ZKVComboBox1"]
        check(f"{where}: the combo box 'ZKVComboBox1'",
              [(name(b), items(b), "expandable" in states(b)) for b in combo],
              [("ZKVComboBox1", COMBO_ITEMS, True)])
        colours = [b for b in boxes if items(b) == COLOURS]
        check(f"{where}: the colour box's choice", [name(b) for b in colours], [colour])

        lists = [k for k in kids if role(k) == "list"]
        check(f"{where}: the folder list's rows", [items(k) for k in lists], [shown_folder])
        check(f"{where}: the folder list's current row",
              [selected_items(k) for k in lists], [[shown_folder[-2]]])


def check_edits_page(check, page):
    labels = ["ZKVEdit", "ZKVEditB", "ZKVSpinEdit", "ZKVSpinFloatEdit"]
    check("Edits: the labels", [name(k) for k in children(page) if role(k) == "label"], labels)
    radios = [n for n in walk(page) if role(n) == "radio button"]
    check("Edits: the radio group 'FloatFormat'",
          [(name(r), checked(r)) for r in radios],
          [("ffNumber", True), ("ffCurrency", False), ("ffExponent", False),
           ("ffFixed", False), ("ffGeneral", False)])
    group = radios[0].get_parent() if radios else None
    check("Edits: the radio group", group and (role(group), name(group)), ("panel", "FloatFormat"))


# The check and radio page: what each button shows, in the page's order.
TOGGLES = [
    ("check box", "ZKVCheckBox6", False),
    ("check box", "ZKVCheckBox7", True),
    ("check box", "ZKVCheckBox8", False),
    ("radio button", "ZKVRadioButton1", False),
    ("radio button", "ZKVRadioButton2", True),
    ("radio button", "ZKVRadioButton3", False),
    ("check box", "ZKVCheckButton1", True),
    ("check box", "ZKVCheckButton2", False),
    ("check box", "ZKVCheckButton3", False),
]


def do_action(node, action):
    # The bindings mark the call deprecated for one that libatspi 2.46 does
    # not have yet.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i)
                 for i in range(Atspi.Action.get_n_actions(node))]
    if action not in names:
        return f"no action {action!r} among {names}"
    Atspi.Action.do_action(node, names.index(action))
    return None


def check_toggles_page(check, page):
    toggles = [k for k in children(page) if role(k) in ("check box", "radio button")]
    check("Check and RadioButton: the buttons",
          [(role(k), name(k), checked(k)) for k in toggles], TOGGLES)
    check("Check and RadioButton: the buttons can be focused and are showing",
          [{"focusable", "enabled", "showing"} <= states(k) for k in toggles],
          [True] * len(TOGGLES))

    # Worked by the reader, the buttons answer as for the mouse, and the tree
    # follows: a box that allows grayed goes from clear to grayed, a radio
    # button and a check button take the mark from their mates.
    worked = [
        # button, action, every button's state after it
        ("ZKVCheckBox6", "Toggle", {"ZKVCheckBox6": True}),
        ("ZKVCheckBox8", "Toggle", {"ZKVCheckBox8": "mixed"}),
        ("ZKVRadioButton1", "Press", {"ZKVRadioButton1": True, "ZKVRadioButton2": False}),
        ("ZKVCheckButton2", "Press", {"ZKVCheckButton1": False, "ZKVCheckButton2": True}),
    ]
    expected = {button: state for _, button, state in TOGGLES}
    by_name = {name(k): k for k in toggles}
    for button, action, after in worked:
        node = by_name.get(button)
        problem = do_action(node, action) if node else "not found"
        check(f"Check and RadioButton: {action!r} on {button!r}", problem, None)
        if problem:
            continue
        expected.update(after)
        wait_for(f"the new state of {button!r}", lambda: checked(node) == after[button])
        check(f"Check and RadioButton: every button after {action!r} on {button!r}",
              {name(k): checked(k) for k in toggles}, expected)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--title", required=True)
    parser.add_argument("--folder", required=True, help="the folder the demo started in")
    parser.add_argument("--dump", required=True, help="where the tree goes, as read")
    args = parser.parse_args()

    Atspi.init()
    try:
        app, win = wait_for(f"a window named {args.title!r} on the bus",
                            lambda: find_window(args.title))
    except Stuck as problem:
        print(f"demo_atspi: FAILED: {problem}", file=sys.stderr)
        return 1
    check = Checks()
    stuck = None
    try:
        control, pages = page_control(win)
        check_window(check, app, win)
        check_tabs(check, control, pages)
        check_first_page(check, win, os.path.realpath(args.folder))
        turn_page(pages, 1)
        check_edits_page(check, pages[1])
        turn_page(pages, 8)
        check_toggles_page(check, pages[8])
    except Stuck as problem:
        stuck = problem
    finally:
        with open(args.dump, "w") as out:
            dump(app, out)
    passed = check.report()
    if stuck:
        print(f"demo_atspi: FAILED: {stuck}", file=sys.stderr)
    return 0 if passed and not stuck else 1


if __name__ == "__main__":
    sys.exit(main())
