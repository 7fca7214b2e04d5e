#!/usr/bin/python3
# Another application for the click sessions: a GTK 3 window with one
# button, which prints "pressed" for each press the button receives. The
# button shows no text: a rest on it reads nothing, and a click on it is
# never one on the word just read.
# Usage: buttonwindow.py X Y
# Once drawn it prints one JSON line: its process id and the button's
# rectangle on screen.
import json
import os
import sys

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

x, y = int(sys.argv[1]), int(sys.argv[2])
window = Gtk.Window(title="Bouton")
window.set_decorated(False)
window.move(x, y)
button = Gtk.Button()
window.add(button)
window.set_default_size(200, 80)
reported = False


def pressed(*_):
    print("pressed", flush=True)
    return False


def report(*_):
    global reported
    if reported:
        return False
    if tuple(window.get_window().get_origin()[1:]) != (x, y):
        return True
    reported = True
    ox, oy = button.get_window().get_origin()[1:]
    a = button.get_allocation()
    print(json.dumps({"pid": os.getpid(), "chars": [[0, ox + a.x, oy + a.y, a.width, a.height]]}), flush=True)
    return False


button.connect("button-press-event", pressed)
window.connect("map-event", lambda *_: GLib.timeout_add(50, report) and False)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
