#!/usr/bin/python3
# A GTK 3 window with one entry whose whole text is selected, for the
# accessibility tests. Usage: entrywindow.py X Y plain|password TEXT
# Once drawn it prints one JSON line: its process id and, for every
# character, its index and its rectangle on screen (as textwindow.py does).
import json
import os
import sys

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk, Pango  # noqa: E402

x, y, mode, text = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]

window = Gtk.Window(title="Entrée")
window.set_decorated(False)
window.move(x, y)
entry = Gtk.Entry()
entry.set_text(text)
# A hidden entry is what a password field is: its accessible role says so.
entry.set_visibility(mode != "password")
entry.override_font(Pango.FontDescription("Noto Sans 16"))
window.add(entry)
window.set_default_size(400, 40)
reported = False


def report(*_):
    global reported
    if reported:
        return False
    if tuple(window.get_window().get_origin()[1:]) != (x, y):
        return True
    reported = True
    entry.grab_focus()
    entry.select_region(0, -1)
    ox, oy = entry.get_window().get_origin()[1:]
    layout = entry.get_layout()
    lx, ly = entry.get_layout_offsets()
    chars = []
    for i in range(len(text)):
        index = len(text[:i].encode("utf-8"))
        r = layout.index_to_pos(index)
        chars.append([i, ox + lx + r.x // Pango.SCALE, oy + ly + r.y // Pango.SCALE,
                      max(1, r.width // Pango.SCALE), r.height // Pango.SCALE])
    print(json.dumps({"pid": os.getpid(), "chars": chars}), flush=True)
    return False


def drawn(*_):
    GLib.timeout_add(50, report)
    return False


window.connect("map-event", drawn)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
