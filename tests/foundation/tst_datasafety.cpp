/*
 * Checks how unreadable data files are set aside under a dated name and how the user is told,
 * first through the DataSafety functions alone, then through a JsonUserDefaults store that takes
 * them as callbacks. Each test gets a fresh TestPlatform, whose temporary home holds the files and
 * whose fake clock drives the dates, the log stamps and the notice delay. That clock starts at
 * 14:05:00 on 31 January 2026, hence the 2026-01-31-1405 in expected names. Tests move time by
 * advancing the clock, never by sleeping, so a notice has to be reached that way before the toasts
 * are read.
 */
#include "datasafety.h"
#include "debuglog.h"
#include "jsonuserdefaults.h"
#include "loc.h"
#include "testplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {

// These French texts serve both as keys for Loc::t and as the wording expected in French, so
// changing one character here breaks the lookup and the comparisons.
const QString kKeptKey = QStringLiteral("Un fichier de données était illisible ; une copie a été gardée :");
const QString kNotMovedKey =
    QStringLiteral("Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :");

// An empty result can mean a missing file, one that won't open or one with no bytes, so tests that
// depend on the difference also check existence or the folder listing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as a failure, like a failed open. The result is returned rather than
// checked here so that QVERIFY at the call site ends the test itself.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A name that fits in a folder but leaves no room for ".broken-YYYY-MM-DD-HHMM":
// moving it aside fails even for root. Short enough that the store could still
// write to it (its temporary file adds a few characters only).
QString tooLongToSetAside()
{
    // Common Linux file systems allow 255 bytes in a name, so 240 fits and 263 doesn't. The name
    // is pure ASCII, which makes its length in characters equal to its length in bytes.
    return QString(235, u'd') + QStringLiteral(".json"); // 240 bytes; aside name 263 bytes
}

// Hidden files are included so that a leftover with a leading dot is noticed too. Folders are left
// out, and the order is by name, not by creation.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class DataSafetyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    // Created empty inside the temporary home by init(), so a test can compare its whole listing
    // with the files it expects.
    QString m_dir;

    // The translation is looked up when this is called, so a test that changes the language has to
    // do so first.
    QString keptToast(const QString &aside) const
    {
        return QStringLiteral("⚠️ ") + Loc::t(kKeptKey) + u' ' + aside;
    }
    // Names the original file, because a failed move leaves no copy to point to; keptToast() takes
    // the name of the copy instead.
    QString notMovedToast(const QString &name) const
    {
        return QStringLiteral("⚠️ ") + Loc::t(kNotMovedKey) + u' ' + name;
    }
    // Toasts whose display time is over are still in shown(), so this gives the history in order
    // of appearance, not what is on screen now.
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : m_platform->toasts->shown())
            out << t.text;
        return out;
    }
    // The notice comes 3 s later, for 8 s, and not a moment sooner.
    void expectNoticeAfterDelay(const QString &text)
    {
        // A failed check in this helper returns from the helper alone: the test is marked as
        // failed, but its remaining lines still run.
        QVERIFY(m_platform->toasts->shown().isEmpty());
        // Stops one millisecond short of the delay, where nothing may show yet; the advance(1)
        // below then lands exactly on it. With 3 s that is 2999 ms, then 3000.
        m_platform->clock->advance(DataSafety::kNoticeDelayMs - 1);
        QVERIFY(m_platform->toasts->shown().isEmpty());
        m_platform->clock->advance(1);
        const auto shown = m_platform->toasts->shown();
        // The count comes before first(), which needs a list that isn't empty.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, text);
        QCOMPARE(shown.first().seconds, 8.0);
        // A further minute is well past the 8 s on screen, so a second notice waiting its turn
        // would have appeared by now and raised the count.
        m_platform->clock->advance(60000);
        QCOMPARE(m_platform->toasts->shown().size(), 1);
    }

private slots:
    // The platform is installed before the log is touched, and the log is emptied because it is
    // shared by the whole process: tests that compare its full text need to start from nothing.
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        QVERIFY(m_platform->home.isValid());
        m_platform->install();
        m_dir = m_platform->home.path() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(m_dir));
        DebugLog::setFileEnabled(false);
        DebugLog::clearForTesting();
    }

    void cleanup()
    {
        // Queued messages are let through before the list is cleared and the platform destroyed;
        // otherwise one of them could land in the next test's log.
        DebugLog::waitForQueue();
        DebugLog::clearForTesting();
        m_platform.reset();
    }

    // The stamp goes in front of the last extension: "defaults.json" becomes "defaults",
    // ".broken-2026-01-31-1405", then ".json". Counter 1 adds nothing, while higher ones follow
    // the time as "-2" or "-10".
    void asideName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("expected");
        const QDateTime t(QDate(2026, 1, 31), QTime(14, 5, 0));
        QTest::addRow("extension") << QStringLiteral("defaults.json") << t << 1
                                   << QStringLiteral("defaults.broken-2026-01-31-1405.json");
        // With no extension the name still ends with the separating dot, which the rows below and
        // the tests on real files rely on as well.
        QTest::addRow("no extension ends with the dot")
            << QStringLiteral("mots") << t << 1 << QStringLiteral("mots.broken-2026-01-31-1405.");
        QTest::addRow("second copy") << QStringLiteral("defaults.json") << t << 2
                                     << QStringLiteral("defaults.broken-2026-01-31-1405-2.json");
        QTest::addRow("tenth copy, no extension")
            << QStringLiteral("mots") << t << 10 << QStringLiteral("mots.broken-2026-01-31-1405-10.");
        QTest::addRow("only the last extension moves")
            << QStringLiteral("kept.v2.json") << t << 1 << QStringLiteral("kept.v2.broken-2026-01-31-1405.json");
        // A leading dot marks a hidden file and doesn't start an extension, so ".orlyn" is kept
        // whole as the base name.
        QTest::addRow("hidden file has no extension")
            << QStringLiteral(".orlyn") << t << 1 << QStringLiteral(".orlyn.broken-2026-01-31-1405.");
        QTest::addRow("hidden file with extension")
            << QStringLiteral(".orlyn.json") << t << 1 << QStringLiteral(".orlyn.broken-2026-01-31-1405.json");
        // Seconds are dropped, not rounded: 09:07:59 gives 0907 and not 0908.
        QTest::addRow("zero-padded time")
            << QStringLiteral("journal.json") << QDateTime(QDate(2026, 3, 4), QTime(9, 7, 59)) << 1
            << QStringLiteral("journal.broken-2026-03-04-0907.json");
        QTest::addRow("midnight") << QStringLiteral("journal.json") << QDateTime(QDate(2027, 12, 31), QTime(0, 0)) << 1
                                  << QStringLiteral("journal.broken-2027-12-31-0000.json");
        QTest::addRow("non-Latin name") << QStringLiteral("mots ☆ 字.json") << t << 1
                                        << QStringLiteral("mots ☆ 字.broken-2026-01-31-1405.json");
    }

    void asideName()
    {
        QFETCH(QString, fileName);
        QFETCH(QDateTime, when);
        QFETCH(int, counter);
        QFETCH(QString, expected);
        QCOMPARE(DataSafety::asideName(fileName, when, counter), expected);
        // Calling without a counter has to give the same name as counter 1, the form without a
        // suffix.
        if (counter == 1)
            QCOMPARE(DataSafety::asideName(fileName, when), expected);
    }

    void movesTheFileAside_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("aside");
        const QDateTime t(QDate(2026, 1, 31), QTime(14, 5, 0));
        QTest::addRow("json") << QStringLiteral("defaults.json") << t
                              << QStringLiteral("defaults.broken-2026-01-31-1405.json");
        QTest::addRow("no extension") << QStringLiteral("mots") << t << QStringLiteral("mots.broken-2026-01-31-1405.");
        // The last millisecond of 14:05 still belongs to 1405, which shows that the stamp is cut
        // to the minute.
        QTest::addRow("later in the minute") << QStringLiteral("journal.json")
                                             << QDateTime(QDate(2026, 1, 31), QTime(14, 5, 59, 999))
                                             << QStringLiteral("journal.broken-2026-01-31-1405.json");
        QTest::addRow("other day") << QStringLiteral("journal.json") << QDateTime(QDate(2026, 11, 2), QTime(8, 30))
                                   << QStringLiteral("journal.broken-2026-11-02-0830.json");
        QTest::addRow("non-Latin name") << QStringLiteral("mots ☆.json") << t
                                        << QStringLiteral("mots ☆.broken-2026-01-31-1405.json");
    }

    void movesTheFileAside()
    {
        QFETCH(QString, fileName);
        QFETCH(QDateTime, when);
        QFETCH(QString, aside);
        // The clock is set before the move because the copy's name and the log line both take
        // their time from it.
        m_platform->clock->setNow(when);
        const QString path = m_dir + u'/' + fileName;
        QVERIFY(writeFile(path, "{ pas du JSON"));

        QVERIFY(DataSafety::keepBrokenCopy(path));

        QVERIFY(!QFile::exists(path));
        // Comparing the full listing shows that the file was renamed, not copied, and that nothing
        // else was left beside it.
        QCOMPARE(filesIn(m_dir), QStringList{aside});
        QCOMPARE(readAll(m_dir + u'/' + aside), QByteArray("{ pas du JSON"));
        // Equality on the whole log, rather than a search in it, also proves that one move writes
        // one message.
        QCOMPARE(DebugLog::recent(), when.toString(QStringLiteral("HH:mm:ss"))
                                         + QStringLiteral("  fichier illisible mis de côté : ") + aside);
        expectNoticeAfterDelay(keptToast(aside));
    }

    void sameMinuteKeepsEveryCopy_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("asides");
        QTest::addRow("json") << QStringLiteral("defaults.json")
                              << QStringList{QStringLiteral("defaults.broken-2026-01-31-1405.json"),
                                             QStringLiteral("defaults.broken-2026-01-31-1405-2.json"),
                                             QStringLiteral("defaults.broken-2026-01-31-1405-3.json"),
                                             QStringLiteral("defaults.broken-2026-01-31-1406.json")};
        QTest::addRow("no extension") << QStringLiteral("mots")
                                      << QStringList{QStringLiteral("mots.broken-2026-01-31-1405."),
                                                     QStringLiteral("mots.broken-2026-01-31-1405-2."),
                                                     QStringLiteral("mots.broken-2026-01-31-1405-3."),
                                                     QStringLiteral("mots.broken-2026-01-31-1406.")};
    }

    // Files broken within the same minute compete for the same dated name, so each later one needs
    // the next counter. A new minute gives a new name, and the numbering starts over without a
    // suffix.
    void sameMinuteKeepsEveryCopy()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, asides);
        const QString path = m_dir + u'/' + fileName;
        // three broken files within 14:05, then one at 14:06
        const QList<qint64> steps{0, 20000, 39999, 1};
        const QList<QByteArray> contents{"un", "deux", "trois", "quatre"};
        // The steps add up to 14:05:00, 14:05:20, 14:05:59.999 and 14:06:00, so the third file
        // falls in the last millisecond of the minute and the fourth in the first of the next.
        for (int i = 0; i < contents.size(); ++i) {
            m_platform->clock->advance(steps.at(i));
            QVERIFY(writeFile(path, contents.at(i)));
            QVERIFY(DataSafety::keepBrokenCopy(path));
            QVERIFY(!QFile::exists(path));
        }
        // The listing comes back sorted by name while asides is in order of creation. The two
        // differ: "-" sorts before ".", so "1405-2.json" comes ahead of "1405.json".
        QStringList sorted = asides;
        sorted.sort();
        QCOMPARE(filesIn(m_dir), sorted);
        for (int i = 0; i < asides.size(); ++i)
            QCOMPARE(readAll(m_dir + u'/' + asides.at(i)), contents.at(i));

        // The last two were raised together: the second shows when the
        // first has had its time.
        m_platform->clock->advance(DataSafety::kNoticeDelayMs + qint64(DataSafety::kNoticeSeconds * 1000));
        // Counted from the first file, the notices are due at 3, 23, 62.999 and 63 s. The fourth
        // has to wait for the third to finish at 70.999 s, and the advance above reaches 71 s,
        // just enough for it to show.
        QStringList expected;
        for (const QString &a : asides)
            expected << keptToast(a);
        QCOMPARE(toastTexts(), expected);
    }

    // The preference store that cannot write says so through the same
    // notice, with the system's reason.
    void settingsThatCannotBeWrittenAreTold()
    {
        // The notice carries the system's reason but not the file, while the log line checked
        // below names the file without its folder.
        DataSafety::reportUnwritableSettings(m_platform->home.path() + QStringLiteral("/defaults.json"),
                                             QStringLiteral("No space left on device"));
        expectNoticeAfterDelay(QStringLiteral("⚠️ ")
                               + Loc::t(QStringLiteral("Les réglages ne peuvent pas être enregistrés ; ils restent en "
                                                       "mémoire et seront enregistrés dès que possible :"))
                               + QStringLiteral(" No space left on device"));
        QVERIFY(DebugLog::recent().contains(QStringLiteral("réglages : écriture impossible de defaults.json")));
    }

    // Two damaged files found together (a bubble built opens both stores):
    // each notice has its own time on screen, none covers another. The same
    // notice raised twice before it shows (two files of one store failing
    // for one reason) shows once.
    void noticesRaisedTogetherShowOneAfterTheOther()
    {
        const QString first = m_dir + QStringLiteral("/savoir.json");
        const QString second = m_dir + QStringLiteral("/mes-definitions.json");
        QVERIFY(writeFile(first, "[cassé"));
        QVERIFY(writeFile(second, "{cassé"));
        QVERIFY(DataSafety::keepBrokenCopy(first));
        QVERIFY(DataSafety::keepBrokenCopy(second));
        const QString key = QStringLiteral("Le glossaire des œuvres ne peut pas être enregistré ; il reste en mémoire :");
        // Both calls pass the same key and the same reason, which is what makes them one notice;
        // the two moved files above have different names and so keep one each.
        DataSafety::reportUnwritable(key, QStringLiteral("No space left on device"));
        DataSafety::reportUnwritable(key, QStringLiteral("No space left on device"));
        // Order matters here: notices appear in the order they were raised. The third text is
        // compared with the key as it was passed in.
        const QStringList expected{keptToast(QStringLiteral("savoir.broken-2026-01-31-1405.json")),
                                   keptToast(QStringLiteral("mes-definitions.broken-2026-01-31-1405.json")),
                                   QStringLiteral("⚠️ ") + key + QStringLiteral(" No space left on device")};
        m_platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(toastTexts(), expected.mid(0, 1));
        const qint64 onScreenMs = qint64(DataSafety::kNoticeSeconds * 1000);
        // With a 3 s delay and 8 s on screen, the first notice shows at 3 s and the second at 11
        // s, not at 10.999. The third follows at 19 s.
        m_platform->clock->advance(onScreenMs - 1);
        QCOMPARE(toastTexts(), expected.mid(0, 1));
        m_platform->clock->advance(1);
        QCOMPARE(toastTexts(), expected.mid(0, 2));
        m_platform->clock->advance(onScreenMs);
        QCOMPARE(toastTexts(), expected);
        // Another minute without a fourth toast shows that the repeated report was dropped, not
        // just postponed.
        m_platform->clock->advance(60000);
        QCOMPARE(toastTexts(), expected);
    }

    // The lowest free counter is taken, even in a gap: with 1, 2 and 4 in use the copy gets 3, and
    // with only 2 in use it gets the plain name.
    void neverReplacesAnExistingCopy_data()
    {
        QTest::addColumn<QList<int>>("occupied");
        QTest::addColumn<int>("expectedCounter");
        QTest::addRow("first taken") << QList<int>{1} << 2;
        QTest::addRow("first two taken") << QList<int>{1, 2} << 3;
        QTest::addRow("only the second taken") << QList<int>{2} << 1;
        QTest::addRow("gap") << QList<int>{1, 2, 4} << 3;
    }

    void neverReplacesAnExistingCopy()
    {
        QFETCH(QList<int>, occupied);
        QFETCH(int, expectedCounter);
        // Time stands still until the notice is checked, so names built from this value match the
        // one keepBrokenCopy() works out for itself.
        const QDateTime when = m_platform->clock->now();
        for (int c : occupied)
            QVERIFY(writeFile(m_dir + u'/' + DataSafety::asideName(QStringLiteral("defaults.json"), when, c),
                              "ancienne copie " + QByteArray::number(c)));
        const QString path = m_dir + QStringLiteral("/defaults.json");
        QVERIFY(writeFile(path, "cassé"));

        QVERIFY(DataSafety::keepBrokenCopy(path));

        QVERIFY(!QFile::exists(path));
        const QString aside = DataSafety::asideName(QStringLiteral("defaults.json"), when, expectedCounter);
        QCOMPARE(readAll(m_dir + u'/' + aside), QByteArray("cassé"));
        // Each older copy has its own number in its content, so a replaced or swapped one would be
        // caught, not only a missing one.
        for (int c : occupied)
            QCOMPARE(readAll(m_dir + u'/' + DataSafety::asideName(QStringLiteral("defaults.json"), when, c)),
                     "ancienne copie " + QByteArray::number(c));
        // The older copies plus the new one: the original name is gone and no temporary file
        // remains.
        QCOMPARE(filesIn(m_dir).size(), occupied.size() + 1);
        expectNoticeAfterDelay(keptToast(aside));
    }

    // A failed move returns false and must leave the file's name and content as they were, because
    // the store relies on that result to decide whether it may write.
    void whenTheMoveFails()
    {
        const QString name = tooLongToSetAside();
        const QString path = m_dir + u'/' + name;
        QVERIFY(writeFile(path, "{ intact"));

        QVERIFY(!DataSafety::keepBrokenCopy(path));

        QCOMPARE(filesIn(m_dir), QStringList{name});
        QCOMPARE(readAll(path), QByteArray("{ intact"));
        const QString log = DebugLog::recent();
        QCOMPARE(log.count(u'\n'), 0); // one line
        QVERIFY2(log.startsWith(QStringLiteral("14:05:00  ")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("impossible de le mettre de côté")), qPrintable(log));
        QVERIFY2(log.contains(name), qPrintable(log));
        // The success message must not be logged as well. The first 235 characters are the name
        // without ".json", which is how the copy's name would begin.
        QVERIFY2(!log.contains(QStringLiteral("mis de côté : ") + name.left(235) + QStringLiteral(".broken")),
                 qPrintable(log));
        expectNoticeAfterDelay(notMovedToast(name));
    }

    void noticeIsTranslated_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("expectedStart");
        // The expected French is built from the raw keys and the English is written out, so
        // neither goes through Loc::t and a missing translation can't hide on both sides.
        QTest::addRow("French, kept") << QStringLiteral("fr") << true << QStringLiteral("⚠️ ") + kKeptKey + u' ';
        QTest::addRow("English, kept") << QStringLiteral("en") << true
                                       << QStringLiteral("⚠️ A data file couldn't be read; a copy was kept: ");
        QTest::addRow("French, not moved")
            << QStringLiteral("fr") << false << QStringLiteral("⚠️ ") + kNotMovedKey + u' ';
        QTest::addRow("English, not moved")
            << QStringLiteral("en") << false
            << QStringLiteral("⚠️ A data file is unreadable and could not be set aside; it will not be changed: ");
    }

    void noticeIsTranslated()
    {
        QFETCH(QString, uiLang);
        QFETCH(bool, moved);
        QFETCH(QString, expectedStart);
        // The language is chosen before the file is reported, so that the setting is in place
        // whenever the notice's text is looked up.
        m_platform->defaults->setString(QStringLiteral("uiLang"), uiLang);
        const QString name = moved ? QStringLiteral("defaults.json") : tooLongToSetAside();
        QVERIFY(writeFile(m_dir + u'/' + name, "x"));
        QCOMPARE(DataSafety::keepBrokenCopy(m_dir + u'/' + name), moved);
        // A kept file is announced under the name of its copy, one that couldn't be moved under
        // its own name.
        const QString named = moved ? QStringLiteral("defaults.broken-2026-01-31-1405.json") : name;
        expectNoticeAfterDelay(expectedStart + named);
    }

    // ---- with the user defaults store ----

    void unreadableStoreIsSetAside_data()
    {
        // Unreadable covers more than broken syntax: a file with no bytes, valid JSON that isn't
        // an object, and an object with another "format" value are all set aside.
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("not JSON") << QByteArray("{ \"format\": ");
        QTest::addRow("empty file") << QByteArray();
        QTest::addRow("JSON array") << QByteArray("[1, 2]");
        QTest::addRow("other format") << QByteArray(R"({"format": "autre", "values": {}})");
    }

    void unreadableStoreIsSetAside()
    {
        QFETCH(QByteArray, content);
        const QString dir = m_platform->home.path() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/defaults.json");
        const QString aside = QStringLiteral("defaults.broken-2026-01-31-1405.json");
        QVERIFY(writeFile(path, content));
        {
            // The inner scope ends this store before a second one reads the same path, so the
            // value found later comes from the disk and not from this object's memory.
            JsonUserDefaults store(path, &DataSafety::keepBrokenCopy);
            QCOMPARE(store.keys(), QStringList());
            // Once the damaged file has been moved, its path is free and the store may write there
            // again.
            QVERIFY(!store.isMemoryOnly());
            QCOMPARE(filesIn(dir), QStringList{aside});
            QCOMPARE(readAll(dir + u'/' + aside), content);
            store.setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        }
        // a fresh file took its place; the copy is untouched
        QCOMPARE(JsonUserDefaults(path, nullptr).string(QStringLiteral("uiLang")), QStringLiteral("en"));
        QCOMPARE(readAll(dir + u'/' + aside), content);
        // The fresh file and the copy, with no temporary file left from the save.
        QCOMPARE(filesIn(dir).size(), 2);
        expectNoticeAfterDelay(keptToast(aside));
    }

    // The name used below is short enough for the store to write to: so the
    // next test shows the store refusing to, not the system.
    void longNameIsWritableByTheStore()
    {
        const QString path = m_dir + u'/' + tooLongToSetAside();
        {
            JsonUserDefaults store(path, &DataSafety::keepBrokenCopy);
            store.setInteger(QStringLiteral("n"), 1);
        }
        // A second store reads the value back, which proves that the first one reached the disk
        // under the 240-byte name.
        QCOMPARE(JsonUserDefaults(path, nullptr).integer(QStringLiteral("n")), qint64(1));
    }

    // A preference file in place that cannot be opened: logged, said once,
    // and left exactly where it is.
    void unopenableStoreIsLeftInPlaceAndSaidOnce()
    {
        const QString path = m_dir + QStringLiteral("/defaults.json");
        QVERIFY(QDir().mkpath(path)); // a folder: there, and never opened as a file
        {
            JsonUserDefaults store(path, &DataSafety::keepBrokenCopy, &DataSafety::reportUnopenable);
            QVERIFY(store.keys().isEmpty());
            // Several changes in a row must not each raise a notice; the single one is checked
            // further down. The last value written is 2, and it's still readable from memory.
            for (int i = 0; i < 3; ++i)
                store.setInteger(QStringLiteral("n"), i);
            QCOMPARE(store.integer(QStringLiteral("n")), qint64(2));
            QVERIFY(store.isMemoryOnly());
        }
        QVERIFY(QFileInfo(path).isDir());
        // filesIn() doesn't list folders, so the one standing at the store's path isn't counted;
        // an empty list means that no copy or temporary file was made.
        QCOMPARE(filesIn(m_dir), QStringList());
        expectNoticeAfterDelay(notMovedToast(QStringLiteral("defaults.json")));
        // The notice check has moved the clock on by 63 s, still inside the 180 s that recent()
        // covers by default.
        QVERIFY(DebugLog::recent().contains(QStringLiteral("laissé en place : defaults.json")));
    }

    // The preference store that the notice's own language is read from.
    void thePlatformsOwnPreferences()
    {
        const QString dir = m_platform->home.path() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/defaults.json");
        QVERIFY(writeFile(path, QByteArray("{ broken")));
        // The new platform shares the clock and toasts of m_platform, so the helpers of this class
        // still see the notice. Its preferences, though, come from the damaged file.
        Platform p;
        p.defaults = std::make_shared<JsonUserDefaults>(path, &DataSafety::keepBrokenCopy);
        p.clock = m_platform->clock;
        p.toasts = m_platform->toasts;
        p.alerts = m_platform->alerts;
        p.languages = m_platform->languages;
        p.http = m_platform->fakeHttp;
        p.homeDir = m_platform->home.path();
        Platform::install(p);

        // The damaged file yields no uiLang setting, so the language has to come from the
        // platform's list.
        m_platform->languages->set({QStringLiteral("en-US")});
        QCOMPARE(Loc::t(QStringLiteral("installée le")), QStringLiteral("installed"));
        expectNoticeAfterDelay(keptToast(QStringLiteral("defaults.broken-2026-01-31-1405.json")));
        // Makes sure that the expected text was English too; otherwise the comparison above could
        // pass with French on both sides.
        QVERIFY(keptToast(QString()).contains(QStringLiteral("data file")));
    }

    void storeNeverOverwritesWhatItCouldNotSetAside()
    {
        const QString name = tooLongToSetAside();
        const QString path = m_dir + u'/' + name;
        // The format name is the right one but the JSON is cut off, so the file is rejected for
        // its syntax.
        const QByteArray original("{ \"format\": \"orlyn-defaults\", \"values\": { tronqué");
        QVERIFY(writeFile(path, original));

        JsonUserDefaults store(path, &DataSafety::keepBrokenCopy);
        QCOMPARE(store.keys(), QStringList());
        // keepBrokenCopy() returned false, which bars the store from writing: the file in place
        // holds the sole copy of the user's data.
        QVERIFY(store.isMemoryOnly());
        // Setting a string, a number and an object and removing a key are each tried, since any
        // one of them could trigger a save.
        store.setString(QStringLiteral("uiLang"), QStringLiteral("ru"));
        store.setInteger(QStringLiteral("n"), 3);
        store.remove(QStringLiteral("n"));
        store.setObject(QStringLiteral("usage"), QVariantMap{{QStringLiteral("fiches"), qint64(1)}});

        // kept in memory for this run
        QCOMPARE(store.string(QStringLiteral("uiLang")), QStringLiteral("ru"));
        QVERIFY(!store.contains(QStringLiteral("n")));
        // the original is still there, byte for byte, and nothing else was written
        QCOMPARE(readAll(path), original);
        QCOMPARE(filesIn(m_dir), QStringList{name});
        expectNoticeAfterDelay(notMovedToast(name));
    }
};

// No graphical application is needed. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_GUILESS_MAIN(DataSafetyTest)
#include "tst_datasafety.moc"
