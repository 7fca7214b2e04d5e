#!/usr/bin/python3
# A GTK window with a menu bar, as a text editor has: prints "shown <xid>"
# once on screen, "focused" when it has the keyboard and "menu File" each
# time its File menu opens (Alt+F, its mnemonic).
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def say(text):
    print(text, flush=True)


window = Gtk.Window(title="menus")
window.set_default_size(320, 120)
if len(sys.argv) > 2:
    window.move(int(sys.argv[1]), int(sys.argv[2]))
bar = Gtk.MenuBar()
file_item = Gtk.MenuItem.new_with_mnemonic("_File")
file_menu = Gtk.Menu()
file_menu.append(Gtk.MenuItem(label="Close"))
file_item.set_submenu(file_menu)
bar.append(file_item)
file_menu.connect("show", lambda *_: say("menu File"))
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
box.pack_start(bar, False, False, 0)
box.pack_start(Gtk.Entry(), False, False, 0)
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *_: say("shown %d" % window.get_window().get_xid()))
window.connect("focus-in-event", lambda *_: say("focused"))
window.show_all()
Gtk.main()
