#pragma once

#include "../buttongrabber.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

struct xcb_connection_t;

// A passive button grab on the root window of the toolkit's own X
// connection. With Alt it is placed once per combination of the other
// modifiers and lock keys, so that CapsLock or NumLock never let a click
// through; without Alt one grab covers every modifier. Presses arrive
// through a native event filter. Main thread.
class X11ButtonGrabber : public ButtonGrabber, public QAbstractNativeEventFilter
{
public:
    X11ButtonGrabber();
    ~X11ButtonGrabber() override;

    bool grab(int button, bool withAlt) override;
    void release() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QList<quint16> masks(bool withAlt) const;

    xcb_connection_t *m_c = nullptr;
    quint32 m_root = 0;
    int m_button = 0;
    bool m_withAlt = false;
    QObject m_context; // presses queued for the main loop die with the grabber
};
