#pragma once

#include "accessibletextelement.h"

#include <QPointF>
#include <QString>
#include <memory>

// The other applications' windows, as the accessibility interface and the
// window system show them. One instance belongs to one thread: it holds that
// thread's connections and is used only there.
class AccessibleDesktop
{
public:
    virtual ~AccessibleDesktop() = default;

    // The element with text under the screen point, in the application whose
    // window is on top there; null when there is none or it does not answer
    // in time.
    virtual std::unique_ptr<AccessibleTextElement> textElementAt(QPointF point) = 0;

    // How the application under the point answered the last textElementAt
    // that found no text element. Some applications (Firefox) build their
    // accessible tree on the first request and answer it, and the requests
    // of the next moments, with no element at all.
    enum class Miss {
        Other,          // no application there, a failure, or an element without text
        NoElement,      // the application answered with no element at the point
        FirstNoElement, // the same, to the first request that application was ever asked
        NoAnswer,       // the application did not answer in time: busy, or frozen
        OwnWindow,      // the window there is the program's own, never read
        Furniture,      // a panel, a dock, a tray host, the desktop's background window: no page, never read
    };
    // Whether the window at the point belongs to another application that
    // gives no accessible text at all (it is not on the accessibility bus,
    // or there is no bus): a rest there reads the screen's pixels. False
    // where no application's window is, over the desktop's furniture (its
    // background, a panel, a dock, a tray host), and for the program's own
    // windows. Asks no application.
    virtual bool pixelsOnlyAt(QPointF /*point*/) { return false; }
    virtual Miss lastMiss() const { return Miss::Other; }
    // Whether the last textElementAt was the first request the application
    // under the point was ever asked, whatever it answered. One that builds
    // its accessible tree on that request may answer it, and the requests of
    // the next moments, late, with no element, or with an element whose text
    // is not there yet.
    virtual bool lastWasFirstContact() const { return false; }

    // The name of the active window's application for the trace; empty when
    // no window is active.
    virtual QString frontmostApplicationName() = 0;
    // What a first read asks of the desktop whatever the point (the
    // applications there and their processes), asked ahead of it, so that
    // the first rest does not wait for it. Asks no application itself.
    virtual void prepare() {}
};
