#pragma once

#include "../keygrabber.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <memory>

struct xcb_connection_t;

// Hot keys held with key grabs on the root window of the toolkit's own X
// connection, one per lock-key combination (none, CapsLock, NumLock, both);
// their presses arrive through a native event filter on the main thread.
// Letters are placed with the user's keyboard layout (XKB). Main thread.
class X11KeyGrabber : public KeyGrabber, public QAbstractNativeEventFilter
{
public:
    X11KeyGrabber();
    ~X11KeyGrabber() override;

    std::optional<Key> keyForLetter(const QString &letter) const override;
    std::optional<Key> keyAtStandardPlace(const QString &letter) const override;
    Status grab(quint32 id, Key key, bool control) override;
    void releaseAll() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The X modifier masks of one hot key, for each lock combination.
    QList<quint16> lockVariants(bool control) const;

    // Whether a keyboard of `model` with `layout` (as the X server's
    // _XKB_RULES_NAMES gives them) has the key between left Shift and Z.
    // Keymaps map that key whatever the keyboard, so the model and layout
    // decide: 101- and 104-key models and US keyboards lack it.
    static bool hasLessGreaterKey(const QByteArray &model, const QByteArray &layout);

private:
    struct Held
    {
        quint32 id;
        Key key;
        quint16 modifiers; // without the lock keys
    };
    struct Keymap;

    void loadKeymap();
    void ungrab(Key key, quint16 modifiers);

    xcb_connection_t *m_c = nullptr;
    quint32 m_root = 0;
    quint16 m_numLock = 0;
    bool m_lessGreaterKey = true;
    std::unique_ptr<Keymap> m_keymap;
    QList<Held> m_held;
    QObject m_context; // presses queued for the main loop die with the grabber
};
