#!/usr/bin/python3
# A GTK 3 window that shows lines of text for the accessibility tests.
# Usage: textwindow.py X Y [--freeze] [--px=N] [--margin=N] LINE...
# Once drawn it prints one JSON line: its process id and, for every
# character, its index (in characters) and its rectangle on screen. With
# --freeze, a line on its standard input makes it stop answering anything,
# as a hung application does; it prints "frozen" first. With --px=N the text
# is N pixels high, else 16 points; with --margin=N the window shows N pixels
# of its background around the text, else none.
import json
import os
import sys
import time

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk, Pango  # noqa: E402

args = sys.argv[1:]
x, y = int(args[0]), int(args[1])
freeze = "--freeze" in args
pixels = [int(a[5:]) for a in args[2:] if a.startswith("--px=")]
margins = [int(a[9:]) for a in args[2:] if a.startswith("--margin=")]
lines = [a for a in args[2:] if a != "--freeze" and not a.startswith(("--px=", "--margin="))]
text = "\n".join(lines)

window = Gtk.Window(title="Texte")
window.set_decorated(False)
window.move(x, y)
view = Gtk.TextView()
view.set_editable(False)
view.set_cursor_visible(False)
view.get_buffer().set_text(text)
font = Pango.FontDescription("Noto Sans CJK SC 16")
if pixels:
    font.set_absolute_size(pixels[0] * Pango.SCALE)
view.override_font(font)
for margin in margins:
    view.set_left_margin(margin)
    view.set_right_margin(margin)
    view.set_top_margin(margin)
    view.set_bottom_margin(margin)
window.add(view)
window.set_default_size(700, 200)
reported = False


def report(*_):
    global reported
    if reported:
        return False
    # The window is placed after it is mapped: report its final place only.
    if tuple(window.get_window().get_origin()[1:]) != (x, y):
        return True
    reported = True
    gdkwin = view.get_window(Gtk.TextWindowType.TEXT)
    ox, oy = gdkwin.get_origin()[1:]
    buf = view.get_buffer()
    chars = []
    for i in range(len(text)):
        it = buf.get_iter_at_offset(i)
        r = view.get_iter_location(it)
        wx, wy = view.buffer_to_window_coords(Gtk.TextWindowType.TEXT, r.x, r.y)
        chars.append([i, ox + wx, oy + wy, r.width, r.height])
    print(json.dumps({"pid": os.getpid(), "chars": chars}), flush=True)
    if freeze:
        GLib.io_add_watch(sys.stdin, GLib.IO_IN, hang)
    return False


def hang(*_):
    sys.stdin.readline()
    print("frozen", flush=True)
    time.sleep(3600)
    return False


def drawn(*_):
    GLib.timeout_add(50, report)
    return False


window.connect("map-event", drawn)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
