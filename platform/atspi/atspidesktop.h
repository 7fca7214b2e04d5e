#pragma once

#include "accessibledesktop.h"

#include <chrono>
#include <memory>

// Other applications' text through AT-SPI 2 (libatspi). The application is
// found from the X11 client window under the pointer, since AT-SPI knows no
// stacking order. libatspi keeps one connection per process: make one
// instance, on the thread that will use it, and use it only there.
class AtspiDesktop : public AccessibleDesktop
{
public:
    // Every request to an application gives up after this; a frozen
    // application would otherwise hold a read for 15 s.
    static constexpr int kTimeoutMs = 200;
    // The whole walk of one read from the application to the element with
    // text, however deep a page nests its elements; what it reached by then
    // is read.
    static constexpr int kDescentMs = 1000;
    // How long starting the library waits for the main thread to stop
    // dispatching (see start()).
    static constexpr std::chrono::milliseconds kWaitForMainAtStart{2000};

    AtspiDesktop();
    ~AtspiDesktop() override;

    std::unique_ptr<AccessibleTextElement> textElementAt(QPointF point) override;
    bool pixelsOnlyAt(QPointF point) override;
    Miss lastMiss() const override;
    bool lastWasFirstContact() const override;
    QString frontmostApplicationName() override;
    void prepare() override;

private:
    // The element as the bus gives it; `lastMiss` tells why there is none.
    std::unique_ptr<AccessibleTextElement> textElementOnBus(QPointF point);
    void start();
    // The library started and what the bus told since taken in; false
    // when there is no accessibility bus.
    bool busReady();

    struct Private;
    std::unique_ptr<Private> d;
};
