#include "hotkeyprefs.h"
#include "settings.h"
#include "shortcutspanel.h"
#include "testplatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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
        for (const QString &k : m_platform.defaults->keys())
            if (k.startsWith(QLatin1String("hk.")))
                m_platform.defaults->remove(k);
        HotKeyPrefs::refused().clear();
        HotKeyPrefs::registeredLabels().clear();
    }

    void rows()
    {
        ShortcutsPanel panel;
        for (const HotKeyPrefs::Def &d : HotKeyPrefs::all()) {
            QVERIFY(panel.switchOf(d.id)->isChecked());
            QCOMPARE(panel.letterOf(d.id)->currentData().toString(), d.letter);
            QCOMPARE(panel.letterOf(d.id)->currentText(), d.letter.toUpper());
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
        emit letter->activated(j);
        QCOMPARE(HotKeyPrefs::letter(HotKey::AutoSpeak), QStringLiteral("j"));
        QCOMPARE(HotKeyPrefs::label(HotKey::AutoSpeak), QStringLiteral("Ctrl+Alt+J"));

        panel.switchOf(HotKey::AutoSpeak)->click();
        QVERIFY(!HotKeyPrefs::isOn(HotKey::AutoSpeak));
        QVERIFY(!letter->isEnabled());
        panel.switchOf(HotKey::AutoSpeak)->click();
        QVERIFY(HotKeyPrefs::isOn(HotKey::AutoSpeak));
        QVERIFY(letter->isEnabled());
    }

    // What the last registration did shows on each row.
    void registrationMarks()
    {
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
        QPointer<ShortcutsPanel> first = ShortcutsPanel::shown();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        ShortcutsPanel::showPanel(); // a fresh card replaces it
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
};

QTEST_MAIN(ShortcutsPanelTest)
#include "tst_shortcutspanel.moc"
