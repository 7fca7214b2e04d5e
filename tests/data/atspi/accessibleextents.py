#!/usr/bin/python3
# Prints "x y width height", in screen pixels, of the first showing accessible
# object of the application with the given process id whose role and name
# are the given ones, for the tests that click a program's controls as a
# user does; prints nothing when there is none.
# Usage: accessibleextents.py PID ROLE NAME   (ROLE as "check box", "page tab")
import sys

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
role = sys.argv[2]
name = sys.argv[3]


def find(node, depth):
    if node is None or depth > 40:
        return None
    try:
        if node.get_role_name() == role and node.get_name() == name:
            states = node.get_state_set()
            if states.contains(Atspi.StateType.SHOWING):
                return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), depth + 1)
            if found is not None:
                return found
    except gi.repository.GLib.Error:
        pass
    return None


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    try:
        if app is None or app.get_process_id() != pid:
            continue
    except gi.repository.GLib.Error:
        continue
    node = find(app, 0)
    if node is not None:
        r = node.get_extents(Atspi.CoordType.SCREEN)
        print(r.x, r.y, r.width, r.height, flush=True)
        break
