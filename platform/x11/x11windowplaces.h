#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>

// Keeps the toolkit's idea of where the program's top-level windows are
// true while a window manager frames them anew. A window hidden and shown
// again (the bubble's, kept for the next bubble) is moved while the window
// manager lets it go and frames it again; the toolkit hears of the move
// late and, instead of the place the event gives, asks the server where
// the window is at that moment: inside a frame not yet placed, at the
// screen's corner. No later event corrects it (the window ends where it
// asked to be), and the program would then measure, refit and cut the
// click shield's holes at the corner. While a window is a child of the root
// window, the place a move event gives is already the window's place on
// screen: it is handed to the toolkit as such. Main thread.
class X11WindowPlaces : public QAbstractNativeEventFilter
{
public:
    // Watches the program's events from now on; nothing without an X11
    // connection.
    X11WindowPlaces();
    ~X11WindowPlaces() override;
    X11WindowPlaces(const X11WindowPlaces &) = delete;
    X11WindowPlaces &operator=(const X11WindowPlaces &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // Whether `window` is one of the toolkit's top-level windows.
    static bool isOwnTopLevel(quint32 window);

    bool m_installed = false;
    quint32 m_root = 0;
    // The parent each of the program's windows was last moved into; a
    // window not listed has stayed where it was made, on the root window.
    QHash<quint32, quint32> m_parents;
};
