#!/usr/bin/python3
# Presses, through the accessibility bus, the first showing control of the
# program with process id argv[1] whose name contains argv[2] (a menu item or
# a button). Prints "pressed <name>" and exits 0, or exits 1 when no such
# control shows yet.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PRESS_NAMES = ("press", "click", "activate", "toggle")


def find(node, needle, depth=0):
    if node is None or depth > 40:
        return None
    try:
        name = node.get_name() or ""
        states = node.get_state_set()
        showing = states.contains(Atspi.StateType.SHOWING)
    except Exception:
        return None
    if needle in name and showing and node.get_action_iface() is not None:
        return node
    try:
        count = node.get_child_count()
    except Exception:
        return None
    for i in range(count):
        try:
            found = find(node.get_child_at_index(i), needle, depth + 1)
        except Exception:
            found = None
        if found is not None:
            return found
    return None


def main():
    pid, needle = int(sys.argv[1]), sys.argv[2]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        node = find(app, needle)
        if node is None:
            continue
        action = node.get_action_iface()
        chosen = 0
        for k in range(action.get_n_actions()):
            if action.get_action_name(k).lower() in PRESS_NAMES:
                chosen = k
                break
        action.do_action(chosen)
        print("pressed " + node.get_name(), flush=True)
        return 0
    return 1


sys.exit(main())
