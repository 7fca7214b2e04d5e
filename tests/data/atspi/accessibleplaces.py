#!/usr/bin/python3
# Prints, one per line, every named accessible object of the application with
# the given process id and where it is on screen: "name<TAB>x<TAB>y<TAB>w<TAB>h",
# for the tests that click what a program shows.
# Usage: accessibleplaces.py PID
import sys

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
out = []


def walk(node, depth):
    if node is None or depth > 40:
        return
    try:
        name = node.get_name()
        if name and node.get_state_set().contains(Atspi.StateType.SHOWING):
            box = node.get_component_iface()
            if box is not None:
                e = Atspi.Component.get_extents(box, Atspi.CoordType.SCREEN)
                out.append("%s\t%d\t%d\t%d\t%d" % (name.replace("\n", " "), e.x, e.y, e.width, e.height))
        for i in range(node.get_child_count()):
            walk(node.get_child_at_index(i), depth + 1)
    except gi.repository.GLib.Error:
        pass


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    try:
        if app is not None and app.get_process_id() == pid:
            walk(app, 0)
    except gi.repository.GLib.Error:
        pass
print("\n".join(out), flush=True)
