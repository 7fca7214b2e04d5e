# A GTK window at the top left of the screen (or at x y given after the
# size): a label of a line in a font (GTK label), or a picture (image window). Run with NO_AT_BRIDGE=1: no
# accessibility, as on a desktop whose accessibility bus is off.
# With a width after x y, the window is that wide and the label wraps its
# text over as many lines as it needs; once drawn it prints one JSON line:
# its process id and, for every character, its index and its rectangle on
# screen (as the accessibility tests' text window does).
import json
import os
import sys
import gi
gi.require_version('Gtk', '3.0')
from gi.repository import GLib, Gtk, Pango

# A window no window manager places (override-redirect), unless
# ORLYN_MANAGED_WINDOW is set: then an ordinary one without decorations, as
# an application's own window on a desktop with a window manager.
managed = bool(os.environ.get('ORLYN_MANAGED_WINDOW'))
window = Gtk.Window(type=Gtk.WindowType.TOPLEVEL if managed else Gtk.WindowType.POPUP)
if managed:
    window.set_decorated(False)
window.move(int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) > 4 else window.move(0, 0)
window.set_default_size(420, 80)
if sys.argv[1] == '--image':
    window.add(Gtk.Image.new_from_file(sys.argv[2]))
else:
    label = Gtk.Label()
    label.set_markup('<span font_family="Noto Sans CJK SC" size="%d">%s</span>' % (int(sys.argv[2]) * 1024 * 3 // 4, sys.argv[1]))
    window.add(label)
    if len(sys.argv) > 5:
        label.set_line_wrap(True)
        label.set_line_wrap_mode(Pango.WrapMode.WORD_CHAR)
        label.set_xalign(0)
        # The label's least width is the window's: its height is that of
        # the lines at this width, not of one character a line.
        label.set_size_request(int(sys.argv[5]), -1)
        window.set_default_size(int(sys.argv[5]), -1)

        def report(*_):
            text = sys.argv[1]
            ox, oy = window.get_window().get_origin()[1:]
            lx, ly = label.get_layout_offsets()
            layout = label.get_layout()
            chars = []
            for i in range(len(text)):
                r = layout.index_to_pos(len(text[:i].encode()))
                chars.append([i, ox + lx + r.x / Pango.SCALE, oy + ly + r.y / Pango.SCALE,
                              r.width / Pango.SCALE, r.height / Pango.SCALE])
            print(json.dumps({"pid": os.getpid(), "chars": chars}), flush=True)
            return False

        window.connect("map-event", lambda *_: GLib.timeout_add(200, report) and False)
window.show_all()
Gtk.main()
