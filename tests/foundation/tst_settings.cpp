/*
 * Checks how Settings turns a key-value store and a list of preferred languages into typed fields,
 * and how writes to those fields reach the store and the change signals. Nearly all tests build a
 * Settings object on a store of their own, in memory or in a temporary directory, so nothing
 * stored by one leaks into another; sharedIsCreatedOnce() uses the process-wide instance instead.
 * The creation() table covers first-launch guesses, one-time migrations and odd stored values. The
 * other tests follow a living object through a second launch, refused numbers, a burst of writes
 * and changes made behind its back.
 */
#include "debuglog.h"
#include "jsonuserdefaults.h"
#include "settings.h"
#include "testplatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <QThread>

namespace {

// Searches the fields by key and returns an invalid QVariant when no field has it. creation()
// checks for that, so a misspelt key in a row fails by name instead of being compared as empty
// text.
QVariant fieldValue(Settings &s, const QString &key)
{
    for (SettingBase *f : s.fields())
        if (f->key() == key)
            return f->toVariant();
    return {};
}

using Values = QVariantMap;

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the platform is in place before
    // any Settings object exists.
    void initTestCase() { m_platform.install(); }

    // Stored state and preferred languages in, fields and stored keys out.
    void creation_data()
    {
        QTest::addColumn<Values>("stored");
        QTest::addColumn<QStringList>("preferred");
        // A row lists only the fields it cares about; a field left out is not checked.
        QTest::addColumn<Values>("fields");
        QTest::addColumn<Values>("storedAfter"); // an invalid QVariant means "absent"

        // 0 is on and 2 is off. Some rows also use 1, the value the Thai row further down calls
        // the hold key.
        const qint64 on = 0, off = 2;
        // The tips marker alone does not count as an earlier choice: the guess still runs, and the
        // marker is expected to be gone afterwards. Not every guess is written: Thai off is
        // stored, while Polish is off in its field and absent from the store.
        QTest::addRow("fresh, French desktop")
            << Values{{"tipsShown1", true}} << QStringList{"fr-FR"}
            << Values{{"zhMode", on},   {"frMode", on},    {"enMode", on},         {"thMode", off},
                      {"jaMode", off},  {"ruMode", off},   {"plMode", off},        {"popupTheme", qint64(6)},
                      {"appIcon", "west"}, {"delay", 0.1}, {"zhVoice", "zh-TW"},   {"uiLang", "auto"},
                      {"currency", "auto"}, {"maxHeightPct", 0.9}, {"enabled", true}, {"autoSpeak", false},
                      {"claudeModel", "claude-haiku-4-5-20251001"}, {"prefHan", "zh"}, {"dictFR", ""}}
            << Values{{"popupTheme", qint64(6)}, {"appIcon", "west"}, {"theme173", true}, {"iconWest132", true},
                      {"learnGuess167", true},   {"tipsShown1", QVariant()}, {"zhMode", on}, {"thMode", off},
                      {"plMode", QVariant()}};
        // The desktop language joins Chinese and English, which are on in this guess too, and
        // French is off.
        QTest::addRow("fresh, Polish desktop")
            << Values{} << QStringList{"pl-PL"}
            << Values{{"plMode", on}, {"frMode", off}, {"zhMode", on}, {"enMode", on}, {"thMode", off},
                      {"jaMode", off}, {"ruMode", off}}
            << Values{};
        // French is on here as well, unlike on the Polish desktop or with no preferred language.
        QTest::addRow("fresh, simplified Chinese desktop")
            << Values{} << QStringList{"zh-Hans"}
            << Values{{"zhMode", on}, {"frMode", on}, {"enMode", on}, {"thMode", off}, {"plMode", off}}
            << Values{};
        // An empty list is valid input and still leaves Chinese and English on.
        QTest::addRow("fresh, no preferred language")
            << Values{} << QStringList{}
            << Values{{"zhMode", on}, {"frMode", off}, {"enMode", on}, {"plMode", off}} << Values{};
        // With no guess made yet, the guess wins over the value carried by the old key, so zhMode
        // ends at 0 and not at 1.
        QTest::addRow("legacy Chinese mode, then the guess")
            << Values{{"chineseMode", qint64(1)}} << QStringList{"fr-FR"} << Values{{"zhMode", on}} << Values{};
        // The marker keeps the guess from running, so the old value 1 shows in the field. It is
        // not copied to the store: zhMode stays absent there.
        QTest::addRow("legacy Chinese mode, guess already made")
            << Values{{"chineseMode", qint64(1)}, {"learnGuess167", true}} << QStringList{"fr-FR"}
            << Values{{"zhMode", qint64(1)}} << Values{{"zhMode", QVariant()}};
        // The guess fills only the modes that are not stored, so frMode keeps 1. The tips marker
        // survives here, whereas the first row, with no stored mode, expects it removed.
        QTest::addRow("a stored mode stands, the others are guessed")
            << Values{{"frMode", qint64(1)}, {"tipsShown1", true}} << QStringList{"en-US"}
            << Values{{"frMode", qint64(1)}, {"thMode", off}, {"zhMode", on}, {"enMode", on}, {"jaMode", off},
                      {"ruMode", off}}
            << Values{{"learnGuess167", true}, {"tipsShown1", true}, {"frMode", qint64(1)}, {"thMode", off},
                      {"jaMode", off}};
        // The guess would give 0 for Chinese, yet the stored 2 stays, and French is still guessed
        // and written.
        QTest::addRow("a stored mode that turns a guessed language off stands")
            << Values{{"zhMode", off}} << QStringList{"fr-FR"}
            << Values{{"zhMode", off}, {"frMode", on}, {"enMode", on}, {"thMode", off}}
            << Values{{"zhMode", off}, {"frMode", on}, {"thMode", off}};
        // A stored 0 is replaced by 6 because its marker is absent, and the marker is written with
        // it.
        QTest::addRow("theme reset once from the old default")
            << Values{{"popupTheme", qint64(0)}} << QStringList{"fr-FR"} << Values{{"popupTheme", qint64(6)}}
            << Values{{"popupTheme", qint64(6)}, {"theme173", true}};
        // Only the old default is replaced. The marker is written even though the value 2 was left
        // alone.
        QTest::addRow("a chosen theme survives the reset")
            << Values{{"popupTheme", qint64(2)}} << QStringList{"fr-FR"} << Values{{"popupTheme", qint64(2)}}
            << Values{{"popupTheme", qint64(2)}, {"theme173", true}};
        QTest::addRow("theme kept after the reset")
            << Values{{"popupTheme", qint64(2)}, {"theme173", true}} << QStringList{"fr-FR"}
            << Values{{"popupTheme", qint64(2)}} << Values{{"popupTheme", qint64(2)}};
        // Unlike the theme, a stored icon other than the new default is replaced too, as long as
        // its marker is missing.
        QTest::addRow("icon reset once")
            << Values{{"appIcon", "zh"}} << QStringList{"fr-FR"} << Values{{"appIcon", "west"}}
            << Values{{"appIcon", "west"}};
        QTest::addRow("icon kept after the reset")
            << Values{{"appIcon", "zh"}, {"iconWest132", true}} << QStringList{"fr-FR"} << Values{{"appIcon", "zh"}}
            << Values{};
        // When the guess is skipped the plain defaults show: Thai is 1, not the 2 that the guess
        // gives, and it is not written to the store.
        QTest::addRow("no guess: Thai defaults to the hold key")
            << Values{{"learnGuess167", true}} << QStringList{"fr-FR"}
            << Values{{"thMode", qint64(1)}, {"frMode", on}, {"plMode", off}} << Values{{"thMode", QVariant()}};
        // The default is true, so a stored false taken for a missing value would switch the
        // setting back on.
        QTest::addRow("stored false survives")
            << Values{{"enabled", false}} << QStringList{"fr-FR"} << Values{{"enabled", false}}
            << Values{{"enabled", false}};
        // The defaults are "zh" and "zh-TW", so testing for emptiness instead of presence would
        // bring them back.
        QTest::addRow("stored empty string is a value")
            << Values{{"prefHan", ""}, {"zhVoice", ""}} << QStringList{"fr-FR"}
            << Values{{"prefHan", ""}, {"zhVoice", ""}} << Values{};
        // Text is not parsed for a real or a mode: "0.5" leaves delay at 0.1 and "1" leaves zhMode
        // to the guess. Numbers are looser: integer 2 is expected as scale 2.0 and integer 0 as
        // false. toggleKey refuses 2.5 outright, while zhScript in the next row cuts 1.9 down to
        // 1.
        QTest::addRow("wrong-typed values fall back")
            << Values{{"delay", "0.5"},           {"enabled", "yes"},         {"toggleKey", 2.5},
                      {"popupScale", qint64(2)},  {"showConj", qint64(0)},    {"dictFR", Values{{"a", 1}}},
                      {"zhMode", "1"},            {"debugLog", qint64(7)},    {"popupWidth", true}}
            << QStringList{"fr-FR"}
            << Values{{"delay", 0.1},    {"enabled", true},   {"toggleKey", qint64(0)}, {"popupScale", 2.0},
                      {"showConj", false}, {"dictFR", ""},    {"zhMode", on},           {"debugLog", false},
                      {"popupWidth", 1.0}}
            << Values{};
        // These fields do convert: the text "2" gives 2, 1.9 is cut to 1, integer 1 gives true and
        // true gives 1.
        QTest::addRow("lenient integer and boolean reads")
            << Values{{"modifier", "2"}, {"zhScript", 1.9}, {"autoSpeak", qint64(1)}, {"aiProvider", true}}
            << QStringList{"fr-FR"}
            << Values{{"modifier", qint64(2)}, {"zhScript", qint64(1)}, {"autoSpeak", true}, {"aiProvider", qint64(1)}}
            << Values{};
        // 9.3e18 lies just above the largest qint64, about 9.22e18. Casting such a double to an
        // integer is undefined in C++, so the range has to be checked before the conversion, for
        // numbers and for numeric text alike.
        QTest::addRow("integers beyond range read as the default")
            << Values{{"modifier", 1e300}, {"zhScript", "1e300"}, {"unitSystem", -1e300}, {"aiProvider", 9.3e18},
                      {"aiBackup", "-9.3e18"}, {"toggleKey", 1e300}}
            << QStringList{"fr-FR"}
            << Values{{"modifier", qint64(0)}, {"zhScript", qint64(0)}, {"unitSystem", qint64(0)},
                      {"aiProvider", qint64(0)}, {"aiBackup", qint64(0)}, {"toggleKey", qint64(0)}}
            << Values{};
    }
    void creation()
    {
        QFETCH(Values, stored);
        QFETCH(QStringList, preferred);
        QFETCH(Values, fields);
        QFETCH(Values, storedAfter);

        // The test keeps its own reference to the store, to look into it after Settings has done
        // its work.
        auto store = std::make_shared<MemoryUserDefaults>(stored);
        // Reading, migrating and guessing must be finished when the constructor returns, for the
        // checks follow at once.
        Settings s(store, preferred);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QVariant actual = fieldValue(s, it.key());
            QVERIFY2(actual.isValid(), qPrintable(it.key()));
            // Both sides are compared as text, so 2.0 and integer 2 are equal here. The key is
            // appended so that a failure names the setting.
            QCOMPARE(actual.toString() + u'|' + it.key(), it.value().toString() + u'|' + it.key());
        }
        // An absent key and an expected invalid QVariant both become an empty string, which is how
        // a row says that a key is not stored.
        for (auto it = storedAfter.begin(); it != storedAfter.end(); ++it)
            QCOMPARE(store->object(it.key()).toString() + u'|' + it.key(), it.value().toString() + u'|' + it.key());
        // Checked in both directions for each row: a row that does not mention the tips marker
        // expects it to be absent.
        QCOMPARE(store->contains(QStringLiteral("tipsShown1")),
                 storedAfter.contains(QStringLiteral("tipsShown1")) && storedAfter.value(QStringLiteral("tipsShown1")).isValid());
    }

    void secondLaunchRunsNoMigration()
    {
        auto store = std::make_shared<MemoryUserDefaults>();
        {
            // The scope ends the first launch before the second opens the same store. The values
            // set here differ from what a fresh start on a French desktop gives (west, 6 and off),
            // so a migration run twice would show.
            Settings first(store, {QStringLiteral("fr-FR")});
            first.appIcon.set(QStringLiteral("zh"));
            first.popupTheme.set(3);
            first.jaMode.set(0);
        }
        Settings second(store, {QStringLiteral("en-US")});
        QCOMPARE(second.appIcon.get(), QStringLiteral("zh"));
        QCOMPARE(second.popupTheme.get(), 3);
        QCOMPARE(second.jaMode.get(), 0);
        QCOMPARE(second.frMode.get(), 0); // the guess of the first launch stays
    }

    // A number the store could not keep is refused at once: the field keeps
    // its value, nothing is written, nobody is told of a change.
    void nonFiniteNumbersAreRefused_data()
    {
        QTest::addColumn<double>("value");
        QTest::addRow("not a number") << std::nan("");
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::addRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }
    void nonFiniteNumbersAreRefused()
    {
        QFETCH(double, value);
        auto store = std::make_shared<MemoryUserDefaults>();
        Settings s(store, {QStringLiteral("fr-FR")});
        // Set before the spy is attached, so that its own signal is not counted below.
        s.popupScale = 1.25;
        QSignalSpy changed(&s.popupScale, &SettingBase::changed);
        s.popupScale = value;
        QCOMPARE(s.popupScale.get(), 1.25);
        QCOMPARE(store->object(QStringLiteral("popupScale")), QVariant(1.25));
        QCOMPARE(changed.count(), 0);
    }

    // A slider bound to a setting: a thousand changes within a second. The
    // caller never waits for the disk, and what stays is the last value, in
    // one whole file.
    void burstOfChangesLeavesTheLastValue()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        // Declared outside the block because it is checked only after the store is gone.
        qint64 longestNs = 0;
        {
            auto d = std::make_shared<JsonUserDefaults>(path, nullptr);
            Settings s(d, {QStringLiteral("fr-FR")});
            // A second key, written once before the burst, shows that rewriting the file for one
            // setting does not lose another.
            s.uiLang = QStringLiteral("en");
            QElapsedTimer run;
            run.start();
            // Step i waits until i milliseconds after the start, not for a fixed pause, so a slow
            // step is caught up and the run still takes about a second. The scale goes from 0.01
            // at i = 1 to 10.0 at i = 1000.
            for (int i = 1; i <= 1000; ++i) {
                QElapsedTimer one;
                one.start();
                s.popupScale = i / 100.0;
                // Taken before the pause, so that only the assignment itself is timed.
                longestNs = std::max(longestNs, one.nsecsElapsed());
                // Spread over about a second, as a hand on a slider would.
                while (run.nsecsElapsed() < i * 1000000LL)
                    QThread::usleep(200);
            }
            // Read before flush(): the store must give the newest value whether or not the disk
            // has it yet.
            QCOMPARE(d->object(QStringLiteral("popupScale")), QVariant(10.0));
            d->flush();
            // Flushed: on disk before the store goes.
            QCOMPARE(JsonUserDefaults(path, nullptr).object(QStringLiteral("popupScale")), QVariant(10.0));
        }
        // Runs after the store has been destroyed; no temporary file may be left beside the real
        // one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"defaults.json"});
        QCOMPARE(JsonUserDefaults(path, nullptr).string(QStringLiteral("uiLang")), QStringLiteral("en"));
        // A frame is 16 ms; the bound is generous for a loaded machine, and
        // the figure itself is measured by the benchmark.
        QVERIFY2(longestNs < 100000000LL, qPrintable(QString::number(longestNs / 1000000.0) + " ms"));
    }

    void writesReachTheStoreAndPublish()
    {
        auto store = std::make_shared<MemoryUserDefaults>();
        Settings s(store, {QStringLiteral("fr-FR")});
        QSignalSpy field(&s.enabled, &SettingBase::changed);
        // One signal for all fields, which carries the key of the field that changed.
        QSignalSpy any(&s, &Settings::fieldChanged);

        s.enabled = false;
        QCOMPARE(store->object(QStringLiteral("enabled")), QVariant(false));
        QCOMPARE(field.count(), 1);
        QCOMPARE(any.takeFirst().at(0).toString(), QStringLiteral("enabled"));

        s.enabled = false; // an equal value is written and published all the same
        QCOMPARE(field.count(), 2);

        // An empty string is written as a value and does not remove the key.
        s.dictFR.set(QString());
        QVERIFY(store->contains(QStringLiteral("dictFR")));
        QCOMPARE(store->string(QStringLiteral("dictFR")), QString());

        s.toggleKey = 9; // stored as is; readers clamp
        QCOMPARE(store->integer(QStringLiteral("toggleKey")), 9);
        QCOMPARE(s.toggleKey.get(), 9);

        // The kind in the store follows the type of the field, so a later read finds a real for
        // delay and an integer for modifier.
        s.delay = 0.25;
        QCOMPARE(UserDefaults::kindOf(store->object(QStringLiteral("delay"))), UserDefaults::Kind::Real);
        s.modifier = 2;
        QCOMPARE(UserDefaults::kindOf(store->object(QStringLiteral("modifier"))), UserDefaults::Kind::Integer);
    }

    void outsideChangesWaitForTheNextLaunch()
    {
        auto store = std::make_shared<MemoryUserDefaults>();
        Settings s(store, {QStringLiteral("fr-FR")});
        // Written behind the field's back. The field keeps the value it read at construction, and
        // its next write replaces 0.7 without noticing it.
        store->setReal(QStringLiteral("delay"), 0.7);
        QCOMPARE(s.delay.get(), 0.1);
        s.delay = 0.2;
        QCOMPARE(store->real(QStringLiteral("delay")), 0.2);
    }

    void logSwitchFollowsTheField()
    {
        Settings s(std::make_shared<MemoryUserDefaults>(), {QStringLiteral("fr-FR")});
        // The switch is global to the process, not part of this Settings object. Ending on false
        // leaves file logging off for the tests that follow.
        s.debugLog = true;
        QVERIFY(DebugLog::fileEnabled());
        s.debugLog = false;
        QVERIFY(!DebugLog::fileEnabled());
    }

    void storedBoolOrTrue()
    {
        MemoryUserDefaults d({{QStringLiteral("off"), false}, {QStringLiteral("number"), qint64(0)}});
        QCOMPARE(Settings::storedBoolOrTrue(QStringLiteral("off"), d), false);
        // Only a stored boolean false gives false. Integer 0 gives true here, although the
        // showConj field in creation_data() reads the same 0 as false.
        QCOMPARE(Settings::storedBoolOrTrue(QStringLiteral("number"), d), true);
        QCOMPARE(Settings::storedBoolOrTrue(QStringLiteral("absent"), d), true);
    }

    void sharedIsCreatedOnce()
    {
        Settings *a = nullptr;
        Settings *b = nullptr;
        // Both threads ask for the instance at about the same time, and either may be the one that
        // creates it. The worker's pointer is read only after wait(), so the two threads do not
        // race on it.
        std::unique_ptr<QThread> t(QThread::create([&] { a = &Settings::shared(); }));
        t->start();
        b = &Settings::shared();
        t->wait();
        QCOMPARE(a, b);
        // Whichever thread came first, the object must belong to the main thread. The field is
        // checked separately because moving a QObject to another thread takes along its children,
        // not members that have no parent.
        QCOMPARE(b->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(b->enabled.thread(), QCoreApplication::instance()->thread());
    }

private:
    TestPlatform m_platform;
};

// Creates a QCoreApplication without a display, which the thread checks above rely on.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
