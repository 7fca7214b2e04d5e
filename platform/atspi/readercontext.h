#pragma once

#include <chrono>
#include <functional>

typedef struct _GMainContext GMainContext;
typedef struct DBusConnection DBusConnection;

// The GLib context libatspi's connections are served on: the reading
// thread's own, which it dispatches before each read. It lives as long as
// the process, as libatspi's connections do.
namespace AtspiReaderContext {

GMainContext *context();

// Has an application's own connection served on context(); reading thread
// only, between two requests. libatspi opens that connection (once the
// application tells its address, some time after the first request) on the
// default context, which the program's main thread polls and dispatches:
// there it takes replies the reader is waiting for, and that wait runs into
// its time-out although the application answered at once. The connection
// changes hands only while the main thread waits, parked by a call posted
// to it: otherwise one thread would free the handlers the other is running.
// Gives up (and tries again at the next call) when the main thread does not
// come to the call within a few milliseconds, so a busy main thread costs a
// read no more than that.
void takeOver(DBusConnection *bus);

// Runs `work` while the main thread waits, parked by a call posted to it, so
// that it dispatches none of the connections `work` moves between contexts:
// a handler of the default context running while another thread moves its
// connection finds its watch gone and libdbus aborts the process. False,
// with nothing run, when the main thread does not come within `patience`.
// Runs `work` at once on the main thread or without an application.
bool whileMainWaits(const std::function<void()> &work, std::chrono::milliseconds patience);

} // namespace AtspiReaderContext
