/*
 * Tests the shortcuts card by building it over test preferences, acting on its controls and
 * reading the result back from HotKeyPrefs and GesturePrefs. Some tests make a panel of their own
 * on the stack, while others go through the static calls that keep one shown panel. Preferences,
 * the registration results and the application palette are shared by all tests, so they are
 * cleared before each test or put back by the one that changes them.
 */
#include "contrastratio.h"
#include "gestureprefs.h"
#include "hotkeyprefs.h"
#include "settings.h"
#include "shortcutspanel.h"
#include "testplatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTest>

// The shortcuts card: one row per shortcut, changes stored at once.
class ShortcutsPanelTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
    }

    void init()
    {
        // Without stored keys every shortcut has its factory letter and every gesture is on, the
        // state the tests start from.
        for (const QString &k : m_platform.defaults->keys())
            if (k.startsWith(QLatin1String("hk.")) || k.startsWith(QLatin1String("gesture")))
                m_platform.defaults->remove(k);
        // These two hold the outcome of the last registration outside the preferences, so removing
        // keys does not empty them.
        HotKeyPrefs::refused().clear();
        HotKeyPrefs::registeredLabels().clear();
    }

    void rows()
    {
        ShortcutsPanel panel;
        for (const HotKeyPrefs::Def &d : HotKeyPrefs::all()) {
            QVERIFY(panel.switchOf(d.id)->isChecked());
            // The item's data is the letter as stored, in lower case, and its text is the
            // upper-case form: "a" is shown as "A".
            QCOMPARE(panel.letterOf(d.id)->currentData().toString(), d.letter);
            QCOMPARE(panel.letterOf(d.id)->currentText(), d.letter.toUpper());
            // No mark, as nothing was refused and no other label was registered.
            QCOMPARE(panel.markOf(d.id)->text(), QString());
        }
        QCOMPARE(panel.toggleRow()->text(), QStringLiteral("Ctrl+Alt+X   Activer / désactiver Orlyn"));
    }

    void changesAreStored()
    {
        ShortcutsPanel panel;
        QComboBox *letter = panel.letterOf(HotKey::AutoSpeak);
        const int j = letter->findData(QStringLiteral("j"));
        QVERIFY(j >= 0);
        letter->setCurrentIndex(j);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the test emits it to play that part.
        emit letter->activated(j);
        QCOMPARE(HotKeyPrefs::letter(HotKey::AutoSpeak), QStringLiteral("j"));
        QCOMPARE(HotKeyPrefs::label(HotKey::AutoSpeak), QStringLiteral("Ctrl+Alt+J"));

        panel.switchOf(HotKey::AutoSpeak)->click();
        QVERIFY(!HotKeyPrefs::isOn(HotKey::AutoSpeak));
        // A shortcut that is off keeps its row, but its letter can't be changed until it is on
        // again.
        QVERIFY(!letter->isEnabled());
        panel.switchOf(HotKey::AutoSpeak)->click();
        QVERIFY(HotKeyPrefs::isOn(HotKey::AutoSpeak));
        QVERIFY(letter->isEnabled());
    }

    // What the last registration did shows on each row.
    void registrationMarks()
    {
        // Both results are filled in before the panel is built. A refused shortcut gets the
        // warning sign, and one registered under another letter shows that label: "m" gives "→
        // Ctrl+Alt+M".
        HotKeyPrefs::refused().insert(HotKey::SavePassage);
        HotKeyPrefs::registeredLabels().insert(HotKey::SpeakShown, QStringLiteral("m"));
        ShortcutsPanel panel;
        QCOMPARE(panel.markOf(HotKey::SavePassage)->text(), QStringLiteral("⚠️"));
        QCOMPARE(panel.markOf(HotKey::SpeakShown)->text(), QStringLiteral("→ Ctrl+Alt+M"));
    }

    void openToggleAndEscape()
    {
        QVERIFY(!ShortcutsPanel::shown());
        ShortcutsPanel::togglePanel();
        // A guarded pointer turns null when the panel is deleted, so the test can see the first
        // card go without touching freed memory.
        QPointer<ShortcutsPanel> first = ShortcutsPanel::shown();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        ShortcutsPanel::showPanel(); // a fresh card replaces it
        // Waits, since the old card need not be gone by the time showPanel returns.
        QTRY_VERIFY_WITH_TIMEOUT(!first, 10000);
        QVERIFY(ShortcutsPanel::shown());
        QTest::keyClick(ShortcutsPanel::shown(), Qt::Key_Escape);
        QVERIFY(!ShortcutsPanel::shown());
        ShortcutsPanel::togglePanel();
        QVERIFY(ShortcutsPanel::shown());
        ShortcutsPanel::togglePanel();
        QVERIFY(!ShortcutsPanel::shown());
        ShortcutsPanel::closePanel(); // none: nothing happens
    }

    // The bubble's own actions: the screen-zone key named as it is now.
    void bubbleActions_data()
    {
        QTest::addColumn<bool>("zoneOn");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("shown");
        QTest::addRow("factory") << true << "a" << "(Ctrl+Alt+A)";
        QTest::addRow("another letter") << true << "z" << "(Ctrl+Alt+Z)";
        // When the shortcut is off the parentheses stay in the text with nothing between them.
        QTest::addRow("switched off") << false << "a" << "()";
    }
    void bubbleActions()
    {
        QFETCH(bool, zoneOn);
        QFETCH(QString, letter);
        QFETCH(QString, shown);
        // Stored before the rows are asked for, because their text is made from the current
        // preferences.
        HotKeyPrefs::setLetter(HotKey::CaptureRegion, letter);
        HotKeyPrefs::setOn(HotKey::CaptureRegion, zoneOn);
        const QList<QPair<QString, QString>> rows = ShortcutsPanel::bubbleActions();
        QCOMPARE(rows.size(), 8);
        QVERIFY2(rows.at(0).second.contains(shown), qPrintable(rows.at(0).second));
        // The key must be written in the Ctrl+Alt form, not with the Mac's modifier signs.
        QVERIFY(!rows.at(0).second.contains(QStringLiteral("⌃⌥A")));
        QCOMPARE(rows.at(7).first, QStringLiteral("Échap"));
        // Every row shows on the card.
        ShortcutsPanel panel;
        QStringList texts;
        for (const QLabel *l : panel.findChildren<QLabel *>())
            texts << l->text();
        for (const auto &[key, text] : rows) {
            QVERIFY2(texts.contains(key), qPrintable(key));
            QVERIFY2(texts.contains(text), qPrintable(text));
        }
    }

    // A gesture never set is on; its switch stores at once.
    void gestures()
    {
        ShortcutsPanel panel;
        for (const ShortcutsPanel::GestureText &g : ShortcutsPanel::gestures()) {
            QCheckBox *box = panel.gestureSwitch(g.gesture);
            QVERIFY(box);
            QVERIFY(box->isChecked());
            box->click();
            QVERIFY(!GesturePrefs::isOn(g.gesture));
            // A gesture's key is "gesture." followed by its name, which is why init can clear them
            // by prefix.
            QCOMPARE(m_platform.defaults->object(QStringLiteral("gesture.") + gestureName(g.gesture)), QVariant(false));
            box->click();
            QVERIFY(GesturePrefs::isOn(g.gesture));
        }
        // A gesture the card doesn't offer has no switch, and asking for it gives null.
        QVERIFY(!panel.gestureSwitch(Gesture::FirmClick));
    }

    // The card fits a 1366×768 screen's free height.
    // The hints under the rows read on the card, light or dark: their
    // strongest pixel stands out from the card at least 4.5 to 1.
    void hintsRead_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addRow("light") << false;
        QTest::addRow("dark") << true;
    }
    void hintsRead()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        QPalette p = QApplication::style()->standardPalette();
        if (dark) {
            p.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
            p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
            p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6a, 0x6a, 0x6a));
        }
        // Set before the panel is made, so that its labels take their colours from this palette.
        QApplication::setPalette(p);
        ShortcutsPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QColor card = p.color(QPalette::Window);
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        // Starts from the card's colour, so a pixel the panel leaves unpainted has a contrast of 1
        // and can't help a hint pass.
        image.fill(card);
        {
            QPainter painter(&image);
            panel.render(&painter);
        }
        // Put back before the checks, since a failed one leaves the function at once and the next
        // tests would inherit the palette.
        QApplication::setPalette(before);
        int hints = 0;
        for (const QLabel *label : panel.findChildren<QLabel *>()) {
            if (!label->text().startsWith(QStringLiteral("Coche / décoche"))
                && !label->text().startsWith(QStringLiteral("💡")))
                continue;
            ++hints;
            // The image has the panel's size, so a label's place in the panel is also its place in
            // the image.
            const QRect r(label->mapTo(&panel, QPoint(0, 0)), label->size());
            // 1 is the lowest possible ratio, that of two equal colours. The strongest pixel is
            // kept because the smoothed edges of letters are paler than their strokes.
            double best = 1;
            // QRect's right and bottom are the last pixels inside it, hence the inclusive bounds.
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    best = std::max(best, ContrastRatio::of(image.pixelColor(x, y), card));
            QVERIFY2(best >= 4.5, qPrintable(label->text().left(20) + u' ' + QString::number(best)));
        }
        // The hints are found by how their text starts, so a reworded one would be skipped. The
        // count makes that fail instead of passing unmeasured.
        QCOMPARE(hints, 2);
    }

    void fitsTheScreen()
    {
        ShortcutsPanel::showPanel();
        ShortcutsPanel *panel = ShortcutsPanel::shown();
        QVERIFY(panel);
        QCOMPARE(panel->width(), 470);
        // Its whole content, within the free height of a 1366×768 screen
        // under a 32-pixel panel.
        QCOMPARE(panel->height(), std::min(panel->sizeHint().height(),
                                           QGuiApplication::primaryScreen()->availableGeometry().height()));
        // The height above may be cut to the screen the test runs on. This check holds the full
        // content to 768 - 32 = 736 pixels whatever that screen is.
        QVERIFY2(panel->sizeHint().height() <= 768 - 32, qPrintable(QString::number(panel->sizeHint().height())));
        ShortcutsPanel::closePanel();
    }
};

QTEST_MAIN(ShortcutsPanelTest)
#include "tst_shortcutspanel.moc"
