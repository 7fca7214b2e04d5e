#!/usr/bin/python3
# In the open popup menu of the program with process id argv[1], moves down
# item by item with the Down key until the accessibility bus reports the item
# whose name begins with argv[2] as focused, then presses Return. Prints
# "chosen <name>" and exits 0, or exits 1 when no such item comes.
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, wanted = int(sys.argv[1]), sys.argv[2]
state = {"name": None, "presses": 0, "done": False}


def on_event(event):
    try:
        if event.source is None or event.source.get_process_id() != pid:
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        state["name"] = event.source.get_name() or ""
    except Exception:
        return


def step():
    name = state["name"]
    if name is not None and name.startswith(wanted):
        subprocess.run(["xdotool", "key", "Return"], check=False)
        print("chosen " + name, flush=True)
        state["done"] = True
        Atspi.event_quit()
        return False
    if state["presses"] >= 30:
        Atspi.event_quit()
        return False
    state["name"] = None
    state["presses"] += 1
    subprocess.run(["xdotool", "key", "Down"], check=False)
    return True


listener = Atspi.EventListener.new(on_event)
listener.register("object:state-changed:focused")
listener.register("focus:")
listener.register("object:state-changed:selected")
GLib.timeout_add(400, step)
Atspi.event_main()
sys.exit(0 if state["done"] else 1)
