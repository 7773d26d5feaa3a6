"""Reads the desktop program's accessibility tree over AT-SPI, as a screen reader does.

Waits for the application to register on the accessibility bus, finds its main window
("Vellix") and checks that every tool button is there by its name, that the gauge, the status
text and the clock panel read as they should, and that pressing the clock panel over the bus
switches it to the resource figures; or, in the page setup dialog, that the template variables
are buttons and that every button has a name. Prints the tree it read, then one line per
check; exits 1 when a check fails.

    accessibility-tree.py main-window SECONDS BUTTON...
    accessibility-tree.py page-setup SECONDS
"""
import sys
import time
import warnings

import gi

# The bindings of Debian 12 call some of the calls used here deprecated; they still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(node, depth=0, out=None):
    """Every node below `node` with its depth, children first-to-last."""
    if out is None:
        out = []
    out.append((depth, node))
    try:
        count = node.get_child_count()
    except Exception:
        return out
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except Exception:
            continue
        if child is not None:
            walk(child, depth + 1, out)
    return out


def describe(node):
    try:
        return node.get_role_name(), node.get_name() or "", node.get_description() or ""
    except Exception:
        return "?", "", ""


def find_window(title, deadline):
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and window.get_name() == title:
                    return app, window
        time.sleep(0.2)
    return None, None


def print_tree(nodes):
    for depth, node in nodes:
        role, name, description = describe(node)
        print("%s%s \"%s\"%s" % ("  " * depth, role, name,
                                  " (%s)" % description if description else ""))


def check_page_setup(seconds):
    """The page setup dialog, opened from the keyboard: its template variables are buttons
    by their captions (they are made while the bus listens), and no button is unnamed."""
    _, window = find_window("Vellix - Page Setup", time.time() + seconds)
    if window is None:
        print("FAIL: no window \"Vellix - Page Setup\" on the accessibility bus")
        return 1
    nodes = walk(window)
    print_tree(nodes)
    push = [describe(node)[1] for _, node in nodes if describe(node)[0] == "push button"]
    failures = []
    for variable in ("%f - File Name", "%d - Date & Time", "%p - Page Number",
                     "%s - Current Sub", "%n - Number of Pages"):
        if variable in push:
            print("ok: button \"%s\"" % variable)
        else:
            failures.append("no button \"%s\"" % variable)
    unnamed = push.count("")
    if unnamed:
        failures.append("%d buttons without a name" % unnamed)
    else:
        print("ok: all %d buttons have names" % len(push))
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


def main():
    if sys.argv[1] == "page-setup":
        return check_page_setup(float(sys.argv[2]))
    seconds = float(sys.argv[2])
    buttons = sys.argv[3:]
    app, window = find_window("Vellix", time.time() + seconds)
    if window is None:
        print("FAIL: no window \"Vellix\" on the accessibility bus")
        return 1
    nodes = walk(window)
    print("application: %s" % app.get_name())
    print_tree(nodes)

    failures = []
    found = {}
    for _, node in nodes:
        role, name, _ = describe(node)
        found.setdefault(role, []).append((name, node))
    push = [name for name, _ in found.get("push button", [])]
    for button in buttons:
        if button in push:
            print("ok: button \"%s\"" % button)
        else:
            failures.append("no button named \"%s\" (buttons: %s)" % (button, ", ".join(push)))

    bars = [node for name, node in found.get("progress bar", []) if name == "Progress"]
    # The bar is its own Value interface on the bus.
    value = bars[0] if bars and "Value" in bars[0].get_interfaces() else None
    if value is not None:
        print("ok: progress bar \"Progress\" at %g of %g..%g" % (
            value.get_current_value(), value.get_minimum_value(), value.get_maximum_value()))
    else:
        failures.append("no progress bar \"Progress\" with a value")

    status = "Choose a single file or a VB project to open."
    if any(name == status for name, _ in found.get("label", [])):
        print("ok: status text \"%s\"" % status)
    else:
        failures.append("no status text \"%s\"" % status)

    clocks = [node for _, node in nodes if describe(node)[1] == "Clock"]
    time_cell = clocks[0].get_child_at_index(0) if clocks and clocks[0].get_child_count() else None
    if time_cell is not None and time_cell.get_name():
        print("ok: clock panel showing \"%s\"" % time_cell.get_name())
    else:
        failures.append("no clock panel with its time")

    # The panel's press action switches it to the resource figures, as a click does.
    if clocks:
        panel = clocks[0]
        names = [panel.get_action_name(i) for i in range(panel.get_n_actions())]
        if "Press" in names:
            panel.do_action(names.index("Press"))
            deadline = time.time() + 5
            while time.time() < deadline and panel.get_name() != "System resources":
                time.sleep(0.1)
            cells = [panel.get_child_at_index(i).get_name() for i in range(panel.get_child_count())]
            if panel.get_name() == "System resources" and all(c.endswith("%") for c in cells):
                print("ok: pressed, the panel shows %s" % ", ".join(cells))
            else:
                failures.append("pressing the clock panel showed \"%s\": %s" % (
                    panel.get_name(), ", ".join(cells)))
        else:
            failures.append("the clock panel offers no Press action (%s)" % ", ".join(names))

    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
