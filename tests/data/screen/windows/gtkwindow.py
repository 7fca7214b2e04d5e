# A GTK window at the top left of the screen (or at x y given after the
# size): a label of a line in a font (GTK label), or a picture (image window). Run with NO_AT_BRIDGE=1: no
# accessibility, as on a desktop whose accessibility bus is off.
import sys
import gi
gi.require_version('Gtk', '3.0')
from gi.repository import Gtk

window = Gtk.Window(type=Gtk.WindowType.POPUP)
window.move(int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) > 4 else window.move(0, 0)
window.set_default_size(420, 80)
if sys.argv[1] == '--image':
    window.add(Gtk.Image.new_from_file(sys.argv[2]))
else:
    label = Gtk.Label()
    label.set_markup('<span font_family="Noto Sans CJK SC" size="%d">%s</span>' % (int(sys.argv[2]) * 1024 * 3 // 4, sys.argv[1]))
    window.add(label)
window.show_all()
Gtk.main()
