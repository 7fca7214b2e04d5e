/*
 * Probes the input nodes in start(), then leaves run() blocked in poll on its own thread until the
 * destructor writes to a pipe. The descriptors and the pipe are shared by both threads without a
 * lock, because they are filled before the thread begins and closed after it is joined. Counts
 * come back as queued calls on m_receiver, so start() must be called on the thread that is to get
 * them.
 */
#include "evdevtouchpadwatcher.h"

#include <QDir>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <poll.h>
#include <unistd.h>

EvdevTouchpadWatcher::EvdevTouchpadWatcher(QString folder) : m_folder(std::move(folder)) {}

EvdevTouchpadWatcher::~EvdevTouchpadWatcher()
{
    // The byte ends a poll that has no timeout. The join must come before the closes below, since
    // run() still uses these descriptors.
    if (m_thread.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (int fd : m_fds)
        ::close(fd);
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

bool EvdevTouchpadWatcher::start(std::function<void(int fingers, qint64 ms)> onContacts)
{
    if (m_thread.joinable())
        return true;
    // Qt lists device nodes only when the System filter is given.
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("event*")}, QDir::System);
    for (const QString &name : names) {
        // Non-blocking, so that the inner read loop of run() ends with an error once a device has
        // no more events, instead of waiting there and ignoring the others.
        const int fd = ::open(QFile::encodeName(m_folder + u'/' + name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        libevdev *dev = nullptr;
        if (libevdev_new_from_fd(fd, &dev) == 0 && libevdev_has_event_code(dev, EV_KEY, BTN_TOOL_TRIPLETAP)
            && libevdev_has_event_code(dev, EV_ABS, ABS_X))
            m_fds.push_back(fd);
        else
            ::close(fd);
        // Frees only the probe: the descriptor stays open, and run() builds its own libevdev on
        // it.
        libevdev_free(dev);
    }
    if (m_fds.empty() || ::pipe2(m_wake, O_CLOEXEC) != 0)
        return false;
    m_onContacts = std::move(onContacts);
    m_receiver = std::make_unique<QObject>();
    m_thread = std::thread([this] { run(); });
    return true;
}

void EvdevTouchpadWatcher::run()
{
    std::vector<libevdev *> devices;
    // Slot 0 is the wake pipe, so polls[i] belongs to devices[i - 1]; both lists must grow
    // together.
    std::vector<pollfd> polls{{m_wake[0], POLLIN, 0}};
    for (int fd : m_fds) {
        libevdev *dev = nullptr;
        if (libevdev_new_from_fd(fd, &dev) == 0) {
            devices.push_back(dev);
            polls.push_back({fd, POLLIN, 0});
        }
    }
    // The tool keys say how many fingers touch: one, two, three, four, five.
    const auto fingersOf = [](unsigned code) {
        switch (code) {
        case BTN_TOOL_FINGER: return 1;
        case BTN_TOOL_DOUBLETAP: return 2;
        case BTN_TOOL_TRIPLETAP: return 3;
        case BTN_TOOL_QUADTAP: return 4;
        case BTN_TOOL_QUINTTAP: return 5;
        default: return 0;
        }
    };
    while (::poll(polls.data(), polls.size(), -1) >= 0) {
        if (polls[0].revents)
            break;
        for (size_t i = 1; i < polls.size(); ++i) {
            if (polls[i].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                // poll skips a negative descriptor. Erasing the slot instead would shift the later
                // ones away from their devices.
                polls[i].fd = -1; // unplugged: no longer watched
                continue;
            }
            if (!(polls[i].revents & POLLIN))
                continue;
            input_event ev;
            int rc;
            while ((rc = libevdev_next_event(devices[i - 1], LIBEVDEV_READ_FLAG_NORMAL, &ev)) >= 0) {
                if (rc != LIBEVDEV_READ_STATUS_SUCCESS || ev.type != EV_KEY)
                    continue;
                // BTN_TOOL_TRIPLETAP at 1 gives 3; at 0 it gives -1 and is dropped. BTN_TOUCH at 0
                // reports 0 fingers. BTN_LEFT at 1 also maps to 0, but the next test drops it, so
                // a click is not taken for a lift.
                const int fingers = ev.code == BTN_TOUCH && ev.value == 0 ? 0 : ev.value == 1 ? fingersOf(ev.code) : -1;
                if (fingers < 0 || (fingers == 0 && ev.code != BTN_TOUCH))
                    continue;
                // The event's own time, not the time of reading: 12 s and 345678 µs give 12345.
                const qint64 ms = qint64(ev.input_event_sec) * 1000 + ev.input_event_usec / 1000;
                // Calls still queued when m_receiver is destroyed are discarded with it.
                QMetaObject::invokeMethod(
                    m_receiver.get(), [f = m_onContacts, fingers, ms] { f(fingers, ms); }, Qt::QueuedConnection);
            }
        }
    }
    for (libevdev *dev : devices)
        libevdev_free(dev);
}
