/*
 * Compares the command table with what depends on it: the hot key and menu action enums, the
 * shortcuts list, and the hooks that carry commands out. The first two tests walk an enum and
 * count the matching table entries, the third walks the shortcuts list, and the last fills chosen
 * members of a ShellHooks and reads which commands remain unhandled. No state passes from one test
 * to another.
 */
#include "hotkeyprefs.h"
#include "shellcommands.h"
#include "shellhooks.h"

#include <QTest>

// The one table of commands the tray menu, the hot keys and the shortcuts
// list read: each hot key and each menu action is one command, and a
// command nothing does is named among the open plug points.
class ShellCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Counting tells a missing entry (0) from a duplicate (2 or more), which a lookup alone could
    // not. Commands without a hot key match no id and add nothing.
    void everyHotKeyIsOneCommand()
    {
        for (HotKey id : kAllHotKeys) {
            int n = 0;
            for (const ShellCommand &c : ShellCommands::all())
                n += c.hotKey == id ? 1 : 0;
            QVERIFY2(n == 1, qPrintable(QString::number(hotKeyNumber(id))));
            // QVERIFY leaves the test on a null result, before the next line dereferences it.
            QVERIFY(ShellCommands::forHotKey(id));
            QCOMPARE(*ShellCommands::forHotKey(id)->hotKey, id);
        }
    }

    void everyMenuActionIsOneCommand()
    {
        // Walks the enum by number, so its values must run without gaps from Toggle to Quit. A gap
        // would count 0 and fail, while an action placed outside these two ends would not be
        // checked.
        for (int a = int(MenuAction::Toggle); a <= int(MenuAction::Quit); ++a) {
            const auto action = MenuAction(a);
            int n = 0;
            for (const ShellCommand &c : ShellCommands::all())
                n += c.action == action ? 1 : 0;
            QVERIFY2(n == 1, qPrintable(QString::number(a)));
            QCOMPARE(ShellCommands::forAction(action)->action, action);
        }
    }

    // The shortcuts list is the table's hot keys with a title, in its order.
    void shortcutsListReadsTheTable()
    {
        QList<HotKey> listed;
        for (const HotKeyPrefs::Def &d : HotKeyPrefs::all()) {
            listed << d.id;
            const ShellCommand *c = ShellCommands::forHotKey(d.id);
            QCOMPARE(d.title, c->title);
            QCOMPARE(d.letter, c->letter);
        }
        // The order is written out here, so adding, removing or moving a listed shortcut means
        // changing this list too.
        QCOMPARE(listed, (QList<HotKey>{HotKey::SavePassage, HotKey::CaptureRegion, HotKey::SpeakShown,
                                        HotKey::AutoSpeak, HotKey::CloseAllBubbles, HotKey::Shortcuts,
                                        HotKey::SubtitleBand, HotKey::KeepShown}));
    }

    void unhandledCommands_data()
    {
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QStringList>("unhandled");
        // The commands reported when no hook is set. QCOMPARE compares lists by position, so they
        // stand in the order unhandled() returns them.
        const QStringList hookBacked{"savePassage", "captureRegion", "speakShown", "closeAllBubbles",
                                     "showShortcuts", "subtitleBand", "keepShown", "openWords", "openReview",
                                     "openHighlights", "openGrammarGuide", "openSettings", "openTips", "openContact",
                                     "openReport"};
        QTest::addRow("no hook filled") << QStringList{} << hookBacked;
        // The single openWords hook serves three commands, so filling it takes the fifteen names
        // down to twelve.
        QStringList withoutWords = hookBacked;
        withoutWords.removeAll(QStringLiteral("openWords"));
        withoutWords.removeAll(QStringLiteral("openReview"));
        withoutWords.removeAll(QStringLiteral("openHighlights"));
        QTest::addRow("the word list filled") << QStringList{"openWords"} << withoutWords;
        // These are hook names, not command names: speak stands behind speakShown, for example.
        // Twelve hooks cover all fifteen commands, openContact among them although no hook bears
        // its name.
        QTest::addRow("every hook filled")
            << QStringList{"savePassage", "captureRegion", "speak", "closeAllBubbles", "showShortcuts",
                           "toggleSubtitleBand", "keepShownWord", "openWords", "openGrammarGuide", "openSettings",
                           "openTips", "openReport"}
            << QStringList{};
    }
    void unhandledCommands()
    {
        QFETCH(QStringList, filled);
        QFETCH(QStringList, unhandled);
        ShellHooks h;
        // A name without a line below is passed over silently, so a new hook needs its line here
        // as well as its name in the rows.
        for (const QString &hook : filled) {
            if (hook == u"savePassage") h.savePassage = [] {};
            if (hook == u"captureRegion") h.captureRegion = [] {};
            if (hook == u"speak") h.speak = [](const QString &, const QString &) {};
            if (hook == u"closeAllBubbles") h.closeAllBubbles = [] {};
            if (hook == u"showShortcuts") h.showShortcuts = [] {};
            if (hook == u"toggleSubtitleBand") h.toggleSubtitleBand = [] {};
            if (hook == u"keepShownWord") h.keepShownWord = [] { return true; };
            if (hook == u"openWords") h.openWords = [](bool, bool) {};
            if (hook == u"openGrammarGuide") h.openGrammarGuide = [] {};
            if (hook == u"openSettings") h.openSettings = [](std::optional<int>) {};
            if (hook == u"openTips") h.openTips = [] {};
            if (hook == u"openReport") h.openReport = [](const QString &) {};
        }
        QCOMPARE(ShellCommands::unhandled(h), unhandled);
    }
};

QTEST_GUILESS_MAIN(ShellCommandsTest)
#include "tst_shellcommands.moc"
