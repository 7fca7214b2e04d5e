#!/usr/bin/python3
# Prints "x y width height", in screen pixels, of the first occurrence of a
# text inside a showing text object of the application with the given process
# id (a link inside an answer, for the tests that click it as a user does);
# prints nothing when there is none. With LENGTH, the extents of the
# occurrence's first LENGTH characters only.
# Usage: accessibletextrange.py PID TEXT [LENGTH]
import sys

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
wanted = sys.argv[2]
length = int(sys.argv[3]) if len(sys.argv) > 3 else len(wanted)


def find(node, depth):
    if node is None or depth > 40:
        return None
    try:
        text = node.get_text_iface()
        if text is not None and node.get_state_set().contains(Atspi.StateType.SHOWING):
            content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
            at = content.find(wanted)
            if at >= 0:
                return Atspi.Text.get_range_extents(text, at, at + length, Atspi.CoordType.SCREEN)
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
    r = find(app, 0)
    if r is not None and r.width > 0:
        print(r.x, r.y, r.width, r.height, flush=True)
    break
