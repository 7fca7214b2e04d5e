/*
 * Runs the global shortcuts against a fake keyboard and checks what each of the nine ends up as:
 * its label, whether it is held, and whether it counts as refused. HotKeys::registerAll() reads
 * the preferences and tries the keys on the FakeKeyGrabber; the outcome is then read back through
 * HotKeyPrefs, the log, the fake alerts and the toasts. A pressed key travels through HotKeys to
 * the delegate's hooks, which write their names into m_calls. Preferences and settings must be in
 * place before registerAll(), and time passes only when a case advances the fake clock.
 */
#include "appdelegate.h"
#include "debuglog.h"
#include "hotkeyprefs.h"
#include "hotkeys.h"
#include "inputfakes.h"
#include "settings.h"
#include "testplatform.h"

#include <QApplication>
#include <QTest>

namespace {

// A US keyboard: every letter on its own key, "<" only with Shift.
std::shared_ptr<FakeKeyGrabber> usKeyboard()
{
    // Key codes are 10 plus the place in the string: "a" is 10, "q" is 26 and "," is 36. The same
    // codes go into the layout and the standard places, so on this keyboard both ways of finding a
    // key agree.
    auto k = std::make_shared<FakeKeyGrabber>();
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz,");
    for (int i = 0; i < letters.size(); ++i) {
        k->layout.insert(letters.mid(i, 1), KeyGrabber::Key(10 + i));
        k->standardPlaces.insert(letters.mid(i, 1), KeyGrabber::Key(10 + i));
    }
    return k;
}

// The inverse of the numbering in usKeyboard(), so both strings must stay identical. A character
// outside the string gives indexOf() -1 and therefore code 9, which belongs to no letter.
KeyGrabber::Key keyOf(const QString &letter)
{
    return KeyGrabber::Key(10 + QStringLiteral("abcdefghijklmnopqrstuvwxyz,").indexOf(letter));
}

// The log is shared by all the cases and gathers one summary for each registration, so the search
// runs from the last line backwards and stops at the first match. Whatever stands before
// "raccourcis" on the line is cut off, to compare with the expected text. Without a summary the
// result is an empty string, which matches no row.
QString lastSummary()
{
    const QStringList lines = DebugLog::recent(3600).split(u'\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (it->contains(QStringLiteral("raccourcis enregistrés")))
            return it->mid(it->indexOf(QStringLiteral("raccourcis")));
    return {};
}

} // namespace

// QTest calls init() before every case and every data row, so rows share the platform and the
// delegate but not their preferences, alerts, toasts or recorded calls. A case that replaces a
// hook of the delegate has to put it back itself, since init() doesn't.
class HotKeysTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Declared after m_platform, so it is destroyed before the platform it was started on.
    std::unique_ptr<AppDelegate> m_delegate;
    QStringList m_calls;

    // The prefix covers hk.off.N, hk.letter.N, hk.warned and also hkIntro143, so the conflict
    // alert and the introduction count as never shown. toggleKey doesn't begin with "hk"; init()
    // resets it through Settings.
    void clearPrefs()
    {
        for (const QString &key : m_platform.defaults->keys())
            if (key.startsWith(QStringLiteral("hk")))
                m_platform.defaults->remove(key);
    }

private slots:
    void initTestCase()
    {
        // The fake platform has to be in place before the settings are first written and the
        // delegate starts. The language is fixed because labels of alerts and toasts are compared
        // with their French wording.
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        ShellHooks h;
        // Each hook only records its own name. The name is copied into the lambda as a QString,
        // because the hooks outlive the loop variable.
        for (auto [hook, name] : {std::pair{&ShellHooks::savePassage, "savePassage"},
                                  {&ShellHooks::captureRegion, "captureRegion"},
                                  {&ShellHooks::closeAllBubbles, "closeAllBubbles"},
                                  {&ShellHooks::showShortcuts, "showShortcuts"},
                                  {&ShellHooks::toggleSubtitleBand, "toggleSubtitleBand"}})
            h.*hook = [this, name = QString::fromLatin1(name)] { m_calls << name; };
        h.keepShownWord = [this] {
            m_calls << QStringLiteral("keep");
            return true;
        };
        // The language is dropped; only the text is recorded, so reading the shown bubble aloud
        // appears as "speak 你好".
        h.speak = [this](const QString &text, const QString &) { m_calls << QStringLiteral("speak ") + text; };
        // The bubble shown says 你好.
        h.shownSpeech = [] { return std::optional(std::pair(QStringLiteral("你好"), QStringLiteral("zh"))); };
        m_delegate = std::make_unique<AppDelegate>(h);
        m_delegate->applicationDidFinishLaunching();
    }

    void init()
    {
        m_platform.clock->advance(60000); // alerts and introductions left by the previous case
        // Cleared after the clock has moved, not before: an introduction or alert that was still
        // waiting can fire during the advance and leave a preference, an alert or a call behind.
        clearPrefs();
        m_platform.alerts->clear();
        m_platform.toasts->clear();
        m_calls.clear();
        // 0 stands for X, the letter the default labels give to id 3. Reading is switched on again
        // because dispatch() and toggleKeySwitchesReading() can leave it off.
        Settings::shared().toggleKey.set(0);
        Settings::shared().enabled.set(true);
    }

    void registration_data()
    {
        QTest::addColumn<QStringList>("layout");  // letters the layout lacks ("-x") or keys taken ("!x", "!^a")
        QTest::addColumn<QVariantMap>("prefs");
        QTest::addColumn<QStringList>("labels");  // ids 1..9
        QTest::addColumn<QString>("summary");

        // The label of id n is at index n - 1. Id 2 shows "," here because the plain US layout has
        // no "<" key of its own; the row that adds one expects "<".
        const QStringList defaults{"Ctrl+Alt+D", "Ctrl+Alt+,", "Ctrl+Alt+X", "Ctrl+Alt+C", "Ctrl+Alt+A",
                                   "Ctrl+Alt+Q", "Ctrl+Alt+K", "Ctrl+Alt+S", "Ctrl+Alt+F"};
        QTest::addRow("default preferences") << QStringList() << QVariantMap() << defaults
                                             << "raccourcis enregistrés · refusés : []";
        QTest::addRow("Alt+letter held by applications: ours all the same")
            << QStringList{"!d", "!f", "!x", "!q"} << QVariantMap() << defaults
            << "raccourcis enregistrés · refusés : []";
        // Each variation copies the defaults and changes only the labels it is about, so a row
        // also checks that the other shortcuts keep theirs.
        QStringList withLess = defaults;
        withLess[1] = QStringLiteral("Ctrl+Alt+<");
        QTest::addRow("a layout with a \"<\" key") << QStringList{"+<"} << QVariantMap() << withLess
                                                 << "raccourcis enregistrés · refusés : []";
        // Q is id 6, whose replacement letter is S. Id 8 holds S, so nothing is left to fall back
        // on: 6 is refused, and its label still names the key that was wanted.
        QTest::addRow("Q taken, S the band's: refused")
            << QStringList{"!^q"} << QVariantMap() << defaults << "raccourcis enregistrés · refusés : [6]";
        // With id 8 switched off, S is free and id 6 moves there. The label of 8 becomes empty,
        // and neither of them counts as refused.
        QStringList q = defaults;
        q[5] = QStringLiteral("Ctrl+Alt+S");
        q[7] = QString();
        QTest::addRow("Q taken, band key off: S instead")
            << QStringList{"!^q"} << QVariantMap{{"hk.off.8", true}} << q << "raccourcis enregistrés · refusés : []";
        // The row stores "q" straight into the preferences. HotKeyPrefs::setLetter() would forget
        // it, since Q is the table's own letter for id 6.
        QTest::addRow("Q taken, letter chosen: refused")
            << QStringList{"!^q"} << QVariantMap{{"hk.letter.6", "q"}} << defaults
            << "raccourcis enregistrés · refusés : [6]";
        // The replacement for F is J, which no other shortcut uses, so id 9 is registered without
        // any change of preference.
        QStringList f = defaults;
        f[8] = QStringLiteral("Ctrl+Alt+J");
        QTest::addRow("F taken: J instead") << QStringList{"!^f"} << QVariantMap() << f
                                            << "raccourcis enregistrés · refusés : []";
        // A and S are refused outright: their labels stay as they were and no other letter is
        // tried in their place. The summary lists the ids in ascending order.
        QTest::addRow("two refused") << QStringList{"!^a", "!^s"} << QVariantMap() << defaults
                                     << "raccourcis enregistrés · refusés : [5, 8]";
        // Off is not refused: the label is empty and the id is missing from the summary.
        QStringList off = defaults;
        off[3] = QString();
        QTest::addRow("switched off") << QStringList() << QVariantMap{{"hk.off.4", true}} << off
                                      << "raccourcis enregistrés · refusés : []";
        // Id 4 is given the D of id 1. The lower id keeps the key and 4 is refused, while both
        // labels read Ctrl+Alt+D, so a label alone doesn't tell that a key is held.
        QStringList same = defaults;
        same[3] = QStringLiteral("Ctrl+Alt+D");
        QTest::addRow("same letter as another: the second refused")
            << QStringList() << QVariantMap{{"hk.letter.4", "d"}} << same << "raccourcis enregistrés · refusés : [4]";
        // "é" is in neither the layout nor the standard places, so there is no key code to grab
        // and id 1 is refused. The label shows the letter in upper case all the same.
        QStringList unknown = defaults;
        unknown[0] = QStringLiteral("Ctrl+Alt+É");
        QTest::addRow("a letter no key types") << QStringList() << QVariantMap{{"hk.letter.1", "é"}} << unknown
                                               << "raccourcis enregistrés · refusés : [1]";
        // toggleKey 5 stands for G. Id 3 keeps that label and isn't held, yet the summary stays
        // empty; this is the one row where a shortcut is neither held, off nor refused, hence the
        // exception at the end of registration().
        QStringList toggle = defaults;
        toggle[2] = QStringLiteral("Ctrl+Alt+G");
        QTest::addRow("toggle letter G, taken: not counted as refused")
            << QStringList{"!^g"} << QVariantMap{{"toggleKey", 5}} << toggle << "raccourcis enregistrés · refusés : []";
    }

    void registration()
    {
        QFETCH(QStringList, layout);
        QFETCH(QVariantMap, prefs);
        QFETCH(QStringList, labels);
        QFETCH(QString, summary);
        auto keys = usKeyboard();
        // "+" adds a key to the layout, with code 99 to stay clear of the letters' 10 to 36. The
        // flag stored with a taken key says whether Ctrl is part of it: "!^q" takes Ctrl+Alt+Q,
        // while "!q" takes Alt+Q only. "!^" must be tested before the plain form, which would
        // otherwise swallow it.
        for (const QString &change : layout) {
            if (change.startsWith(u'+'))
                keys->layout.insert(change.mid(1), 99);
            else if (change.startsWith(QStringLiteral("!^")))
                keys->takenByOthers.insert({keyOf(change.mid(2)), true});
            else
                keys->takenByOthers.insert({keyOf(change.mid(1)), false});
        }
        // The toggle letter goes through Settings, as a number; the others are written raw under
        // their preference keys. All of it must come before registerAll(), which works from these
        // values.
        for (auto it = prefs.cbegin(); it != prefs.cend(); ++it) {
            if (it.key() == u"toggleKey")
                Settings::shared().toggleKey.set(it->toLongLong());
            else
                m_platform.defaults->setObject(it.key(), *it);
        }
        HotKeys hotKeys(keys);
        hotKeys.registerAll();
        QStringList got;
        // Labels are read after registering, because a replacement such as J for F is known only
        // once the grabber has turned the first letter down.
        for (HotKey id : kAllHotKeys)
            got << HotKeyPrefs::label(id);
        QCOMPARE(got, labels);
        QCOMPARE(lastSummary(), summary);
        // What is held is what the labels say.
        for (HotKey id : kAllHotKeys) {
            // Held keys are filed under the shortcut's number, not its key code. A shortcut must
            // be held exactly when it is neither refused nor switched off (empty label), apart
            // from the taken toggle letter G.
            const bool held = keys->held.contains(hotKeyNumber(id));
            QCOMPARE(held, !HotKeyPrefs::refused().contains(id) && !labels.at(int(hotKeyNumber(id)) - 1).isEmpty()
                               && !(id == HotKey::Toggle && layout.contains(QStringLiteral("!^g"))));
        }
    }

    void refusalIsNamedInTheLog()
    {
        // "a" is the first letter of the layout, which gives the code 10 in the expected line. The
        // shortcut is named by id, label and code, so a refusal can be traced from the log alone.
        auto keys = usKeyboard();
        keys->takenByOthers.insert({keyOf(QStringLiteral("a")), true});
        HotKeys hotKeys(keys);
        hotKeys.registerAll();
        QVERIFY2(DebugLog::recent(3600).contains(QStringLiteral("raccourci 5 (touche Ctrl+Alt+A, code 10) refusé : déjà pris par une autre app")),
                 qPrintable(DebugLog::recent(3600)));
    }

    void conflictAlertOncePerSignature()
    {
        auto keys = usKeyboard();
        keys->takenByOthers.insert({keyOf(QStringLiteral("a")), true});
        keys->takenByOthers.insert({keyOf(QStringLiteral("s")), true});
        // The answer has to be queued before the clock brings the alert up. 2 is the last of the
        // three buttons and changes no preference.
        m_platform.alerts->queueAnswer(2); // later
        HotKeys hotKeys(keys);
        hotKeys.registerAll();
        // The signature joins id and letter of each refused shortcut, in the order of the ids. It
        // is stored at registration already, before the alert has been on screen.
        QCOMPARE(m_platform.defaults->string(QStringLiteral("hk.warned")), QStringLiteral("5a,8s"));
        QVERIFY(m_platform.alerts->shown().isEmpty()); // two seconds later
        m_platform.clock->advance(HotKeyPrefs::kConflictAlertMs);
        QCOMPARE(m_platform.alerts->shown().size(), 1);
        // One alert covers all refusals, with a line for each shortcut, rather than one alert per
        // key.
        const auto alert = m_platform.alerts->shown().first();
        QCOMPARE(alert.title, QStringLiteral("Raccourci déjà utilisé par une autre app"));
        QVERIFY2(alert.text.startsWith(QStringLiteral("• Ctrl+Alt+A — Traduire une zone de l'écran\n• Ctrl+Alt+S — "
                                                      "Bande sous-titres (masquer / lire)\n\nOrlyn ne peut pas")),
                 qPrintable(alert.text));
        QVERIFY(alert.text.contains(QStringLiteral("à tout moment : Ctrl+Alt+K ou Réglages")));
        QCOMPARE(alert.buttons.size(), 3);

        // The same two refusals give "5a,8s" again, equal to what is stored, so no alert is
        // scheduled.
        hotKeys.registerAll();
        m_platform.clock->advance(HotKeyPrefs::kConflictAlertMs);
        QCOMPARE(m_platform.alerts->shown().size(), 1);

        // Another set is reported again.
        keys->takenByOthers.insert({keyOf(QStringLiteral("d")), true});
        hotKeys.registerAll();
        m_platform.clock->advance(HotKeyPrefs::kConflictAlertMs);
        QCOMPARE(m_platform.alerts->shown().size(), 2);
        QCOMPARE(m_platform.defaults->string(QStringLiteral("hk.warned")), QStringLiteral("1d,5a,8s"));
    }

    // Answers are the button's index. With the list's own shortcut (id 7) off, neither the alert
    // nor the toast may offer Ctrl+Alt+K, so both point to the settings instead.
    void conflictAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shortcutsOff");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("toasts");
        QTest::addRow("change the letter") << 0 << false << QStringList{"showShortcuts"} << QStringList();
        QTest::addRow("switch it off") << 1 << false << QStringList() << QStringList{"Raccourci désactivé — Ctrl+Alt+K pour le réactiver"};
        QTest::addRow("switch it off, list key off") << 1 << true << QStringList()
                                                     << QStringList{"Raccourci désactivé — Réglages → Général → Raccourcis pour le réactiver"};
        QTest::addRow("later") << 2 << false << QStringList() << QStringList();
    }

    void conflictAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, shortcutsOff);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, toasts);
        if (shortcutsOff)
            m_platform.defaults->setBool(QStringLiteral("hk.off.7"), true);
        // C is the letter of id 4, AutoSpeak, for which no replacement is tried: taking it is
        // enough to raise the alert.
        auto keys = usKeyboard();
        keys->takenByOthers.insert({keyOf(QStringLiteral("c")), true});
        HotKeys hotKeys(keys);
        // Switching a shortcut off from the alert has to register the keys again. The hook leads
        // that to this case's HotKeys instead of the program's.
        m_delegate->hooks().registerHotKeys = [&hotKeys] { hotKeys.registerAll(); };
        m_platform.alerts->queueAnswer(answer);
        hotKeys.registerAll();
        m_platform.clock->advance(HotKeyPrefs::kConflictAlertMs);
        // The hook refers to a local object, so it goes before the first check: a failing QCOMPARE
        // returns from the function at once and would leave the hook dangling.
        m_delegate->hooks().registerHotKeys = nullptr;
        QCOMPARE(m_platform.alerts->shown().size(), 1);
        QCOMPARE(m_platform.alerts->shown().first().text.contains(QStringLiteral("à tout moment : Réglages ou")),
                 shortcutsOff);
        QCOMPARE(m_calls, calls);
        QStringList shown;
        for (const auto &t : m_platform.toasts->shown())
            shown << t.text;
        QCOMPARE(shown, toasts);
        // Switched off: registered again without it, and no longer refused.
        QCOMPARE(HotKeyPrefs::isOn(HotKey::AutoSpeak), answer != 1);
        // Only answer 1 takes C off the refused list. After the other two the shortcut is still on
        // and still refused.
        QCOMPARE(HotKeyPrefs::refused().contains(HotKey::AutoSpeak), answer != 1);
    }

    // Only a letter that differs from the table's is stored: "w" for id 6 is written, and going
    // back to "q" removes the entry instead of storing "q". A shortcut that is off adds no hint to
    // a menu text; one that is on adds its label after three spaces.
    void choosingTheTableLetterForgetsTheChoice()
    {
        HotKeyPrefs::setLetter(HotKey::CloseAllBubbles, QStringLiteral("w"));
        QCOMPARE(m_platform.defaults->string(QStringLiteral("hk.letter.6")), QStringLiteral("w"));
        QVERIFY(HotKeyPrefs::hasCustomLetter(HotKey::CloseAllBubbles));
        HotKeyPrefs::setLetter(HotKey::CloseAllBubbles, QStringLiteral("q"));
        QVERIFY(!m_platform.defaults->contains(QStringLiteral("hk.letter.6")));
        HotKeyPrefs::setOn(HotKey::CloseAllBubbles, false);
        QCOMPARE(HotKeyPrefs::withHint(QStringLiteral("Fermer"), HotKey::CloseAllBubbles), QStringLiteral("Fermer"));
        HotKeyPrefs::setOn(HotKey::CloseAllBubbles, true);
        QCOMPARE(HotKeyPrefs::withHint(QStringLiteral("Fermer"), HotKey::CloseAllBubbles),
                 QStringLiteral("Fermer   Ctrl+Alt+Q"));
    }

    // The rows give the things that hold the introduction back one at a time: a refused shortcut,
    // no hook for the list, and the welcome still showing.
    void introOnce_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("listReady"); // the shortcuts list can be shown
        QTest::addColumn<bool>("welcome"); // the first start's welcome is on screen
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("nothing refused: the list") << false << true << false << QStringList{"showShortcuts"};
        QTest::addRow("refusals: the alert instead") << true << true << false << QStringList();
        QTest::addRow("no list to show yet") << false << false << false << QStringList();
        QTest::addRow("the welcome on screen") << false << true << true << QStringList();
    }

    // Marked shown only once shown: otherwise it comes at a later start.
    void introOnce()
    {
        QFETCH(bool, refused);
        QFETCH(bool, listReady);
        QFETCH(bool, welcome);
        QFETCH(QStringList, calls);
        HotKeyPrefs::setWelcomeShown([welcome] { return welcome; });
        auto keys = usKeyboard();
        // K is the list's own shortcut, id 7. Any refusal brings up the alert, for which the
        // answer "later" is queued below.
        if (refused)
            keys->takenByOthers.insert({keyOf(QStringLiteral("k")), true});
        m_platform.alerts->queueAnswer(2);
        HotKeys hotKeys(keys);
        hotKeys.registerAll();
        // Kept aside because the delegate is shared: without it, later cases would find no list to
        // show.
        const std::function<void()> list = m_delegate->hooks().showShortcuts;
        if (!listReady)
            m_delegate->hooks().showShortcuts = nullptr;
        // Asked for twice on purpose: the expected calls hold a single showShortcuts, so a second
        // request before the first is shown must not add another.
        HotKeyPrefs::showIntroOnce();
        HotKeyPrefs::showIntroOnce();
        m_platform.clock->advance(HotKeyPrefs::kIntroMs);
        // Both are put back before the checks, since a failing check leaves the function and the
        // following cases would run without them.
        m_delegate->hooks().showShortcuts = list;
        HotKeyPrefs::setWelcomeShown(nullptr);
        QCOMPARE(m_calls, calls);
        // The mark must be there exactly when the list was shown. Set too early, it would keep the
        // introduction from ever coming after a start that was held back.
        QCOMPARE(m_platform.defaults->boolean(QStringLiteral("hkIntro143")), !calls.isEmpty());
        // The next start, with nothing in the way, shows it once.
        keys->takenByOthers.clear();
        // Registering again empties the list of refusals, which would still hold the introduction
        // back otherwise.
        hotKeys.registerAll();
        m_calls.clear();
        HotKeyPrefs::showIntroOnce();
        m_platform.clock->advance(HotKeyPrefs::kIntroMs);
        QCOMPARE(m_calls, calls.isEmpty() ? QStringList{"showShortcuts"} : QStringList());
        QVERIFY(m_platform.defaults->boolean(QStringLiteral("hkIntro143")));
    }

    // Reading switched off silences the shortcuts that work on text, here D and F. Closing the
    // bubbles, the list and the subtitle band stay available.
    void dispatch_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("on: save passage") << true << "d" << QStringList{"savePassage"};
        QTest::addRow("on: speak") << true << "," << QStringList{"speak 你好"};
        QTest::addRow("on: capture") << true << "a" << QStringList{"captureRegion"};
        QTest::addRow("on: keep") << true << "f" << QStringList{"keep"};
        QTest::addRow("on: close all") << true << "q" << QStringList{"closeAllBubbles"};
        QTest::addRow("off: save passage does nothing") << false << "d" << QStringList();
        QTest::addRow("off: keep does nothing") << false << "f" << QStringList();
        QTest::addRow("off: close all still closes") << false << "q" << QStringList{"closeAllBubbles"};
        QTest::addRow("off: the list") << false << "k" << QStringList{"showShortcuts"};
        QTest::addRow("off: the band") << false << "s" << QStringList{"toggleSubtitleBand"};
    }

    void dispatch()
    {
        QFETCH(bool, reading);
        QFETCH(QString, letter);
        QFETCH(QStringList, calls);
        Settings::shared().enabled.set(reading);
        auto keys = usKeyboard();
        HotKeys hotKeys(keys);
        hotKeys.registerAll();
        // Alt+letter is the applications' (menus, a browser's address bar).
        QVERIFY(!keys->press(keyOf(letter), false));
        // The press is accepted in the "off" rows too: the key remains held while reading is off,
        // and only what it does depends on the setting.
        QVERIFY(keys->press(keyOf(letter), true));
        QTRY_COMPARE(m_calls, calls);
        QCOMPARE(Settings::shared().enabled.get(), reading);
    }

    void toggleKeySwitchesReading()
    {
        auto keys = usKeyboard();
        HotKeys hotKeys(keys);
        // Set before registering, so that R is grabbed in place of X. The presses below check that
        // X is free again and that R needs Ctrl as well.
        Settings::shared().toggleKey.set(2); // R
        hotKeys.registerAll();
        QVERIFY(!keys->press(keyOf(QStringLiteral("x")), true));
        QVERIFY(!keys->press(keyOf(QStringLiteral("r")), false));
        QVERIFY(keys->press(keyOf(QStringLiteral("r")), true));
        // init() left reading on, so one press switches it off.
        QVERIFY(!Settings::shared().enabled.get());
        QCOMPARE(m_platform.toasts->shown().last().text, QStringLiteral("🫧  Orlyn désactivée"));
        QCOMPARE(HotKeyPrefs::label(HotKey::Toggle), QStringLiteral("Ctrl+Alt+R"));
    }
};

QTEST_MAIN(HotKeysTest)
#include "tst_hotkeys.moc"
