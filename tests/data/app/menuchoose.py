#!/usr/bin/python3
# In the open popup menu of the program with process id argv[1], moves down
# item by item with the Down key until the accessibility bus reports the item
# whose name begins with argv[2] as focused, then presses Return. Prints
# "chosen <name>" and exits 0, or exits 1 when no such item comes.
#
# The program tells the item a key made current some time after the key, a
# second or more on a busy machine. A key is only sent once the news of the
# one before has come: a Down sent before it, or a Return sent on news that a
# key still on its way has made stale, would choose the item after the
# wanted one.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, wanted = int(sys.argv[1]), sys.argv[2]

# Without any news after the first key, the menu was not showing yet and the
# key went elsewhere: it is sent again. After a later key, news this late
# means the key was lost.
FIRST_KEY_SECONDS = 3.0
LATER_KEY_SECONDS = 15.0
MOST_KEYS = 30
LIMIT_SECONDS = 120.0

MENU_ROLES = (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM, Atspi.Role.MENU)

state = {"name": None, "told": 0, "keys": 0, "since": time.monotonic(), "done": False}
started = time.monotonic()


def on_event(event):
    try:
        if event.source is None or event.source.get_process_id() != pid:
            return
        # An item losing its focus or selection is no news of where the menu is.
        if event.type.startswith("object:state-changed:") and event.detail1 != 1:
            return
        # The program's other windows tell their own focus: only a menu's items count.
        if event.source.get_role() not in MENU_ROLES:
            return
        name = event.source.get_name() or ""
    except Exception:
        return
    # An item is told once for each of the events listened to.
    if name and name != state["name"]:
        state["name"] = name
        state["told"] += 1
        state["since"] = time.monotonic()


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)
    state["since"] = time.monotonic()


def step():
    quiet = time.monotonic() - state["since"]
    settled = state["told"] >= state["keys"]
    if not settled:
        waited = FIRST_KEY_SECONDS if state["told"] == 0 else LATER_KEY_SECONDS
        if quiet < waited:
            return True
        state["keys"] = state["told"]  # the keys without news went nowhere
    name = state["name"]
    if name is not None and name.startswith(wanted):
        key("Return")
        print("chosen " + name, flush=True)
        state["done"] = True
        Atspi.event_quit()
        return False
    if state["keys"] >= MOST_KEYS or time.monotonic() - started > LIMIT_SECONDS:
        Atspi.event_quit()
        return False
    state["keys"] += 1
    key("Down")
    return True


listener = Atspi.EventListener.new(on_event)
listener.register("object:state-changed:focused")
listener.register("focus:")
listener.register("object:state-changed:selected")
GLib.timeout_add(100, step)
Atspi.event_main()
sys.exit(0 if state["done"] else 1)
