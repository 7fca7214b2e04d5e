#pragma once

// Kept apart from the desktop itself: the benchmarks start a private
// desktop too, and they do not link Qt Test.
#include "headlessdesktop.h"

#include <QTest>

#include <type_traits>

// The whole main() of a test on a private X server of its own: the server,
// its private session bus, the application (of type `App`) on it through the
// X11 platform, and the run of the test object, given the desktop when it
// takes one.
template <class App, class Test>
int runOnHeadlessDesktop(int argc, char *argv[])
{
    HeadlessDesktop desktop;
    const QString missing = desktop.start(false);
    if (!missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    qputenv("DISPLAY", desktop.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.busAddress().toLocal8Bit());
    // The toolkit must not pick a Wayland session of the machine running the tests.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    App app(argc, argv);
    if constexpr (std::is_constructible_v<Test, HeadlessDesktop &>) {
        Test test(desktop);
        return QTest::qExec(&test, argc, argv);
    } else if constexpr (std::is_constructible_v<Test, HeadlessDesktop *>) {
        Test test(&desktop);
        return QTest::qExec(&test, argc, argv);
    } else {
        Test test;
        return QTest::qExec(&test, argc, argv);
    }
}
