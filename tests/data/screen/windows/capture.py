# Saves the screen rectangle x y w h of the X display as a PNG, once a window
# there shows ink on a light ground (the bare screen is black).
import sys, time
import gi
gi.require_version('Gdk', '3.0')
from gi.repository import Gdk

x, y, w, h = (int(v) for v in sys.argv[1:5])
root = Gdk.get_default_root_window()
for _ in range(100):
    shot = Gdk.pixbuf_get_from_window(root, x, y, w, h)
    pixels = shot.get_pixels()
    if any(b > 200 for b in pixels[::3]) and any(b < 100 for b in pixels[::3]):
        time.sleep(0.5)  # the whole line drawn, not its first glyphs
        shot = Gdk.pixbuf_get_from_window(root, x, y, w, h)
        shot.savev(sys.argv[5], 'png', [], [])
        sys.exit(0)
    time.sleep(0.1)
sys.exit('no ink on the screen')
