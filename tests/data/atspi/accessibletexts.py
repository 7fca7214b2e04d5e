#!/usr/bin/python3
# Prints, one per line, the names and texts of every accessible object of the
# application with the given process id, for the tests that check what a
# program shows on screen.
# Usage: accessibletexts.py PID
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
        if name:
            out.append(name)
        text = node.get_text_iface()
        if text is not None:
            content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
            if content:
                out.append(content)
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
