#include "readercontext.h"

#include <QCoreApplication>
#include <QThread>
#include <atspi/atspi.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

// How long a read waits for the main thread to come to the handover.
constexpr std::chrono::milliseconds kWaitForMain{25};

// Marks a connection served on the reader's context.
dbus_int32_t takenSlot = -1;
char taken;

// The two threads' meeting for one handover.
struct Meeting
{
    enum class State { Asked, Parked, Done, Dropped };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Asked;
};

} // namespace

GMainContext *AtspiReaderContext::context()
{
    static GMainContext *context = g_main_context_new();
    return context;
}

bool AtspiReaderContext::whileMainWaits(const std::function<void()> &work, std::chrono::milliseconds patience)
{
    QCoreApplication *app = QCoreApplication::instance();
    // The main thread itself, or no loop to dispatch the default context:
    // nothing runs beside the work.
    if (!app || app->thread() == QThread::currentThread()) {
        work();
        return true;
    }
    auto meeting = std::make_shared<Meeting>();
    QMetaObject::invokeMethod(
        app,
        [meeting] {
            std::unique_lock lock(meeting->mutex);
            if (meeting->state != Meeting::State::Asked)
                return; // the reader went on without it
            meeting->state = Meeting::State::Parked;
            meeting->changed.notify_all();
            meeting->changed.wait(lock, [&] { return meeting->state == Meeting::State::Done; });
        },
        Qt::QueuedConnection);
    std::unique_lock lock(meeting->mutex);
    if (!meeting->changed.wait_for(lock, patience, [&] { return meeting->state == Meeting::State::Parked; })) {
        meeting->state = Meeting::State::Dropped;
        return false;
    }
    // The main thread waits inside a posted call, outside any of the
    // connections' handlers.
    work();
    meeting->state = Meeting::State::Done;
    meeting->changed.notify_all();
    return true;
}

void AtspiReaderContext::takeOver(DBusConnection *bus)
{
    QCoreApplication *app = QCoreApplication::instance();
    // A reader on the main thread dispatches the default context itself.
    if (!bus || bus == atspi_get_a11y_bus() || !app || app->thread() == QThread::currentThread())
        return;
    if (takenSlot < 0 && !dbus_connection_allocate_data_slot(&takenSlot))
        return;
    if (dbus_connection_get_data(bus, takenSlot))
        return;
    whileMainWaits(
        [bus] {
            // This thread is in none of libdbus's calls.
            atspi_dbus_connection_setup_with_g_main(bus, context());
            dbus_connection_set_data(bus, takenSlot, &taken, nullptr);
        },
        kWaitForMain);
}
