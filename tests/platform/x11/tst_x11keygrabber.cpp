/*
 * Tests hotkeys with Alt, or with Control and Alt, from the lookup of a key code to the report of
 * a press. A second X client, kept for the whole run, types the keys and also plays the rival
 * program that holds grabs. The tests ask a fresh X11KeyGrabber for a letter's key, grab it under
 * an id, and then check the returned status or the ids its callback appends to m_pressed. The
 * server's keymap and lock state outlast a test, so a test that changes them ends by putting them
 * back.
 */
#include "headlessdesktoptest.h"
#include "x11keygrabber.h"
#include "x11testclient.h"

#include <QGuiApplication>
#include <QTest>
#include <xkbcommon/xkbcommon-keysyms.h>

// Against a private X server (US keyboard) that the test starts before the
// application connects to it.
class X11KeyGrabberTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11TestClient> m_other;
    QList<quint32> m_pressed;

    // The modifiers go down before the key and come up after it, so the server sees the key's
    // press and release with Alt, and Control if asked for, still held.
    void typeWithAlt(xcb_keysym_t sym, bool control = false)
    {
        const xcb_keycode_t alt = m_other->keycode(XKB_KEY_Alt_L);
        const xcb_keycode_t ctrl = m_other->keycode(XKB_KEY_Control_L);
        const xcb_keycode_t key = m_other->keycode(sym);
        if (control)
            m_other->key(ctrl, true);
        m_other->key(alt, true);
        m_other->key(key, true);
        m_other->key(key, false);
        m_other->key(alt, false);
        if (control)
            m_other->key(ctrl, false);
    }

private slots:
    void initTestCase()
    {
        // DISPLAY is read here, once the application runs, so this client joins the same server as
        // the application.
        m_other = std::make_unique<X11TestClient>(qgetenv("DISPLAY"));
        QVERIFY(m_other->ok());
    }

    // Runs before every data row too, so an id left by one row cannot satisfy the next row's
    // comparison.
    void init() { m_pressed.clear(); }

    void lettersFollowTheLayout_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<quint32>("keysym");
        QTest::addRow("x") << "x" << quint32(XKB_KEY_x);
        QTest::addRow("q") << "q" << quint32(XKB_KEY_q);
        QTest::addRow("comma") << "," << quint32(XKB_KEY_comma);
    }

    void lettersFollowTheLayout()
    {
        QFETCH(QString, letter);
        QFETCH(quint32, keysym);
        X11KeyGrabber grabber;
        const auto key = grabber.keyForLetter(letter);
        QVERIFY(key);
        // The expected code comes from the test client's own lookup by keysym, not from the
        // grabber.
        QCOMPARE(*key, KeyGrabber::Key(m_other->keycode(keysym)));
        // On the US layout a letter lies at its standard place, so both lookups have to agree.
        QCOMPARE(grabber.keyAtStandardPlace(letter), key);
        QVERIFY(!grabber.keyForLetter(QStringLiteral("é")));
        QVERIFY(!grabber.keyAtStandardPlace(QStringLiteral("<")));
    }

    // Neither model nor layout settles it alone: pc105 gives true with fr but false with us, and
    // fr gives true with pc105 but false with pc101.
    void lessGreaterKey_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<bool>("present");
        QTest::addRow("French 105 keys") << QByteArray("pc105") << QByteArray("fr") << true;
        QTest::addRow("German laptop") << QByteArray("thinkpad") << QByteArray("de") << true;
        QTest::addRow("US 104 keys") << QByteArray("pc104") << QByteArray("us") << false;
        QTest::addRow("US layout on Debian's default model") << QByteArray("pc105") << QByteArray("us") << false;
        QTest::addRow("French layout, 101 keys") << QByteArray("pc101") << QByteArray("fr") << false;
    }
    void lessGreaterKey()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, layout);
        QFETCH(bool, present);
        QCOMPARE(X11KeyGrabber::hasLessGreaterKey(model, layout), present);
    }

    // The key between left Shift and Z types "<" in the keymap of any
    // layout; it is used only where the keyboard has it.
    void lessFollowsTheKeyboard_data()
    {
        QTest::addColumn<QStringList>("setxkbmap");
        QTest::addColumn<bool>("found");
        QTest::addRow("French pc105") << QStringList{"-model", "pc105", "-layout", "fr"} << true;
        QTest::addRow("US pc104") << QStringList{"-model", "pc104", "-layout", "us"} << false;
    }
    void lessFollowsTheKeyboard()
    {
        QFETCH(QStringList, setxkbmap);
        QFETCH(bool, found);
        QProcess set;
        set.start(QStringLiteral("setxkbmap"), setxkbmap);
        QVERIFY(set.waitForFinished(30000));
        QCOMPARE(set.exitCode(), 0);
        // Made only after setxkbmap has ended with exit code 0, so the grabber starts out with the
        // row's keymap in force.
        X11KeyGrabber grabber;
        const auto key = grabber.keyForLetter(QStringLiteral("<"));
        QCOMPARE(bool(key), found);
        if (key)
            QCOMPARE(*key, KeyGrabber::Key(94));
        // The comma must be found in both rows, so an empty answer for "<" cannot come from a
        // lookup that finds nothing at all.
        QVERIFY(grabber.keyForLetter(QStringLiteral(",")));
        // Back to the session's keyboard for the other tests.
        set.start(QStringLiteral("setxkbmap"), {QStringLiteral("-model"), QStringLiteral("pc105"),
                                                QStringLiteral("-layout"), QStringLiteral("us")});
        QVERIFY(set.waitForFinished(30000));
    }

    void pressesReachTheProgram_data()
    {
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("capsLock");
        QTest::addRow("Alt+X") << false << false;
        QTest::addRow("Ctrl+Alt+X") << true << false;
        QTest::addRow("Alt+X with CapsLock on") << false << true;
    }

    void pressesReachTheProgram()
    {
        QFETCH(bool, control);
        QFETCH(bool, capsLock);
        X11KeyGrabber grabber;
        grabber.pressed = [this](quint32 id) { m_pressed << id; };
        const auto key = grabber.keyForLetter(QStringLiteral("x"));
        QCOMPARE(grabber.grab(3, *key, control), KeyGrabber::Status::Grabbed);
        const xcb_keycode_t caps = m_other->keycode(XKB_KEY_Caps_Lock);
        // One press and release switches the lock on and it stays on while the hotkey is typed;
        // the same pair afterwards switches it off for the presses and tests that follow.
        if (capsLock) {
            m_other->key(caps, true);
            m_other->key(caps, false);
        }
        typeWithAlt(XKB_KEY_x, control);
        if (capsLock) {
            m_other->key(caps, true);
            m_other->key(caps, false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_pressed, QList<quint32>{3}, 15000);
        // The other combination is not ours.
        typeWithAlt(XKB_KEY_x, !control);
        typeWithAlt(XKB_KEY_x, control); // a marker behind it
        // A press that must not be reported gives nothing to wait for. The first press left one id
        // and the marker adds one, so the count is two when the other combination added none.
        QTRY_COMPARE_WITH_TIMEOUT(m_pressed.size(), 2, 15000);
        QCOMPARE(m_pressed, (QList<quint32>{3, 3}));
    }

    void twiceTheSameIsRefused()
    {
        X11KeyGrabber grabber;
        const auto key = grabber.keyForLetter(QStringLiteral("d"));
        QCOMPARE(grabber.grab(1, *key, false), KeyGrabber::Status::Grabbed);
        // A new id does not help: key and modifiers decide. With Control added it is another
        // combination, so the refused id 4 is accepted on the next line.
        QCOMPARE(grabber.grab(4, *key, false), KeyGrabber::Status::AlreadyOurs);
        QCOMPARE(grabber.grab(4, *key, true), KeyGrabber::Status::Grabbed);
    }

    void heldByAnotherProgram_data()
    {
        QTest::addColumn<int>("variant"); // which lock combination the other program holds
        QTest::addRow("plain") << 0;
        QTest::addRow("with CapsLock") << 1;
        QTest::addRow("with NumLock") << 2;
        QTest::addRow("with both") << 3;
    }

    void heldByAnotherProgram()
    {
        QFETCH(int, variant);
        X11KeyGrabber grabber;
        const auto key = grabber.keyForLetter(QStringLiteral("q"));
        // X matches a grab against the exact modifier state, so each lock combination needs a grab
        // of its own. The row's number indexes this list, whose order must therefore be plain,
        // CapsLock, NumLock, both.
        const QList<quint16> variants = grabber.lockVariants(false);
        QCOMPARE(variants.size(), 4);
        QVERIFY(m_other->grabKey(xcb_keycode_t(*key), {variants.at(variant)}));
        // One held combination out of the four is enough for the whole grab to be refused.
        QCOMPARE(grabber.grab(6, *key, false), KeyGrabber::Status::Taken);
        // The rival lets go first, so that only something left behind by the refused grabber,
        // which is still alive, could block the third client.
        m_other->ungrabKey(xcb_keycode_t(*key));
        // No half-made grab: every combination is free for a third program.
        X11TestClient third(qgetenv("DISPLAY"));
        QVERIFY(third.grabKey(xcb_keycode_t(*key), variants));
        third.ungrabKey(xcb_keycode_t(*key));
    }

    void releasingFreesEveryCombination()
    {
        X11KeyGrabber grabber;
        const auto key = grabber.keyForLetter(QStringLiteral("k"));
        QCOMPARE(grabber.grab(7, *key, false), KeyGrabber::Status::Grabbed);
        X11TestClient third(qgetenv("DISPLAY"));
        // Shows that the grabber really holds the key; without this, the success after releaseAll
        // would prove nothing.
        QVERIFY(!third.grabKey(xcb_keycode_t(*key), grabber.lockVariants(false)));
        third.ungrabKey(xcb_keycode_t(*key));
        grabber.releaseAll();
        QVERIFY(third.grabKey(xcb_keycode_t(*key), grabber.lockVariants(false)));
        third.ungrabKey(xcb_keycode_t(*key));
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11KeyGrabberTest>(argc, argv);
}

#include "tst_x11keygrabber.moc"
