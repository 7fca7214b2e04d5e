#!/usr/bin/python3
# What a screen reader reads of the application with a given process id, for
# the tests that check what a program shows and click its controls as a user
# does. Four looks:
#   texts PID                the names and texts of every accessible object,
#                            one per line
#   extents PID ROLE NAME    "x y width height", in screen pixels, of the first
#                            showing object of that role ("check box", "page
#                            tab") and name; nothing when there is none
#   textrange PID TEXT [N]   "x y width height" of the first occurrence of TEXT
#                            inside a showing text object (with N, of its first
#                            N characters only); nothing when there is none
#   places PID               every showing named object and where it is:
#                            "name<TAB>x<TAB>y<TAB>w<TAB>h", one per line
# Usage: accessiblelooks.py LOOK PID [ARGUMENTS]   (one look, then it ends)
#        accessiblelooks.py --serve
# Serving, it reads one look a line on its standard input, as a JSON array
# ["texts", PID, ARGUMENTS...], and answers each with the lines the one look
# prints, then a line "\x1fdone" (or "\x1ffailed" when the look failed, as a
# one look's run then ends in an error). It ends at the end of its input, or
# with the session bus of the session it was started in: a test process keeps
# one for a whole session, sparing the start of an interpreter and its
# connection to the accessibility bus at every look.
import json
import os
import sys

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

MAX_DEPTH = 40


def applications(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                yield app
        except GLib.Error:
            continue


def each_object(pid, visit):
    """Calls `visit` on every object of the applications of `pid`, depth
    first; an object the bus fails to answer for is left with what lies
    under it."""

    def walk(node, depth):
        if node is None or depth > MAX_DEPTH:
            return
        try:
            visit(node)
            for i in range(node.get_child_count()):
                walk(node.get_child_at_index(i), depth + 1)
        except GLib.Error:
            pass

    for app in applications(pid):
        walk(app, 0)


def texts(pid):
    out = []

    def visit(node):
        name = node.get_name()
        if name:
            out.append(name)
        text = node.get_text_iface()
        if text is not None:
            content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
            if content:
                out.append(content)

    each_object(pid, visit)
    return ["\n".join(out)]


def places(pid):
    out = []

    def visit(node):
        name = node.get_name()
        if name and node.get_state_set().contains(Atspi.StateType.SHOWING):
            box = node.get_component_iface()
            if box is not None:
                e = Atspi.Component.get_extents(box, Atspi.CoordType.SCREEN)
                out.append("%s\t%d\t%d\t%d\t%d" % (name.replace("\n", " "), e.x, e.y, e.width, e.height))

    each_object(pid, visit)
    return ["\n".join(out)]


# The first object under `node`, depth first, for which `pick` gives an
# answer other than None; that answer.
def first(node, depth, pick):
    if node is None or depth > MAX_DEPTH:
        return None
    try:
        found = pick(node)
        if found is not None:
            return found
        for i in range(node.get_child_count()):
            found = first(node.get_child_at_index(i), depth + 1, pick)
            if found is not None:
                return found
    except GLib.Error:
        pass
    return None


def extents(pid, role, name):
    def pick(node):
        if node.get_role_name() == role and node.get_name() == name \
                and node.get_state_set().contains(Atspi.StateType.SHOWING):
            return node
        return None

    for app in applications(pid):
        node = first(app, 0, pick)
        if node is not None:
            r = node.get_extents(Atspi.CoordType.SCREEN)
            return ["%d %d %d %d" % (r.x, r.y, r.width, r.height)]
    return []


def textrange(pid, wanted, length=None):
    length = int(length) if length is not None else len(wanted)

    def pick(node):
        text = node.get_text_iface()
        if text is not None and node.get_state_set().contains(Atspi.StateType.SHOWING):
            content = Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
            at = content.find(wanted)
            if at >= 0:
                return Atspi.Text.get_range_extents(text, at, at + length, Atspi.CoordType.SCREEN)
        return None

    # The first application of that process only.
    for app in applications(pid):
        r = first(app, 0, pick)
        if r is not None and r.width > 0:
            return ["%d %d %d %d" % (r.x, r.y, r.width, r.height)]
        return []
    return []


LOOKS = {"texts": texts, "extents": extents, "textrange": textrange, "places": places}


def answer(which, pid, args):
    return "".join(line + "\n" for line in LOOKS[which](int(pid), *args))


def serve():
    loop = GLib.MainLoop()
    # A connection to the session's bus ends this process when the bus goes,
    # that is when the session it reads ends.
    session = None
    if os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        try:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        except GLib.Error:
            pass
    pending = bytearray()

    def look(line):
        try:
            request = json.loads(line)
            # What libatspi keeps of the objects it has read (names, states,
            # children) would show the program as it was at an earlier look:
            # every look reads it anew, as a process of its own would.
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()
            for app in [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]:
                if app is not None:
                    app.clear_cache()
            return answer(request[0], request[1], [str(a) for a in request[2:]]) + "\x1fdone\n"
        except Exception:  # a look that fails, as a one-look run that ends in an error
            return "\x1ffailed\n"

    def readable(fd, condition):
        try:
            chunk = os.read(fd, 65536)
            if not chunk:
                raise EOFError
            pending.extend(chunk)
            while b"\n" in pending:
                at = pending.index(b"\n")
                line = bytes(pending[:at]).decode("utf-8", "replace")
                del pending[:at + 1]
                sys.stdout.write(look(line))
                sys.stdout.flush()
        except (OSError, EOFError):  # the test process is gone
            loop.quit()
            return False
        return True

    GLib.unix_fd_add_full(GLib.PRIORITY_DEFAULT, sys.stdin.fileno(),
                          GLib.IOCondition.IN | GLib.IOCondition.HUP | GLib.IOCondition.ERR, readable)
    loop.run()
    del session


if __name__ == "__main__":
    if sys.argv[1:2] == ["--serve"]:
        serve()
    else:
        sys.stdout.write(answer(sys.argv[1], sys.argv[2], sys.argv[3:]))
        sys.stdout.flush()
