/*
 * Drives WordLog, the tab-separated journal of looked-up words, against a data directory on disk
 * and a clock the tests set by hand. Most tests write a journal and sometimes kept words, open the
 * store and then the log through Setup::start(), and compare rows, file bytes or figures with
 * values worked out by hand. A second WordLog on the same path stands for a restart of the
 * program. Expected days are Paris calendar days, so main() must set the time zone before a date
 * is built.
 */
#include "datasafety.h"
#include "daykey.h"
#include "wordlog.h"
#include "smalldisk.h"
#include "wordsfixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

using namespace WordsFixture;

namespace {

// The default hour is noon, twelve hours from either midnight, so an hour's shift cannot change
// the date. Tests about day limits pass the hour and minute themselves.
QDateTime at(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)); // local time: Europe/Paris in this test
}

// The date is overwritten after make(), so the entry belongs to the day of the given moment,
// whatever the test clock says. Meaning and context stay empty because the figures tested here
// depend on date and language.
SavedWord keptAt(const QString &text, const QString &lang, const QDateTime &when)
{
    SavedWord w = SavedWord::make(text, lang, QString(), QString());
    w.date = RefDate::fromDateTime(when);
    return w;
}

} // namespace

// Runs in the Paris time zone (set by main) so that day keys meet a
// 23-hour day: summer time starts on 2026-03-29.
class WordLogTest : public QObject
{
    Q_OBJECT

    struct Setup : WordsSetup
    {
        QString journal() const { return Platform::get().dataDir + QStringLiteral("/journal-mots.tsv"); }
        // The log holds a bare pointer to the store. As a member of the derived struct it is
        // destroyed before the members of WordsSetup, so that pointer does not outlive its target.
        std::unique_ptr<WordLog> log;
        // Kept words on disk, the journal's text, then both opened.
        WordLog &start(const QByteArray &lines, const QList<SavedWord> &kept = {}, const QDateTime &now = at(2026, 4, 5, 10))
        {
            // The clock is set before anything is opened, so the store and the log see the test's
            // day from their first reading.
            platform->clock->setNow(now);
            if (!kept.isEmpty())
                writeFile(path(), SavedWordFile::encode(kept));
            // A null array and an empty one differ here: QByteArray() leaves the journal absent,
            // while QByteArray("") would create an empty file. Tests that start without a journal
            // rely on the null form.
            if (!lines.isNull())
                writeFile(journal(), lines);
            // Both files must be written before this call and the next: the kept words and the
            // journal are expected to be there when the store and the log are opened. The store
            // also has to exist before its pointer is handed to the log.
            open();
            log = std::make_unique<WordLog>(journal(), store.get());
            return *log;
        }
    };

private slots:
    void readingTheJournal_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("rows"); // day|lang|word|new
        // A fifth field is ignored and the row kept; a line with three fields is dropped, since
        // the new/seen mark is missing. That leaves one row out of three lines.
        QTest::addRow("five fields, three fields, an empty line")
            << QByteArray("2026-04-01\tfr\tchat\t1\textra\n2026-04-01\tfr\tchien\n\n")
            << QStringList{"2026-04-01|fr|chat|1"};
        // Any mark other than "1" reads as seen, so "2" gives 0. The second line shows two more
        // tolerances: an empty word still makes a row, and a last line without a line feed is
        // read.
        QTest::addRow("new is only \"1\"") << QByteArray("2026-04-01\tzh\t书\t2\n2026-04-01\ten\t\t1")
                                          << QStringList{"2026-04-01|zh|书|0", "2026-04-01|en||1"};
        QTest::addRow("missing file") << QByteArray() << QStringList{};
    }
    void readingTheJournal()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, rows);
        Setup s;
        WordLog &log = s.start(text);
        QStringList got;
        for (const WordLog::Row &r : log.rows())
            got << r.day + u'|' + r.lang + u'|' + r.word + u'|' + (r.isNew ? u'1' : u'0');
        QCOMPARE(got, rows);
    }

    void recording_data()
    {
        QTest::addColumn<QStringList>("words"); // recorded in French, in order
        QTest::addColumn<QByteArray>("file");
        // All three texts become "bonjour" once trimmed and lower-cased, and a word is logged once
        // per day and language, so three calls leave one line.
        QTest::addRow("trimmed and lower-cased, once a day") << QStringList{"  Bonjour\n", "  Bonjour\n", "bonjour"}
                                                             << QByteArray("2026-04-05\tfr\tbonjour\t1\n");
        // The limit counts characters and not bytes: forty "é" take 80 bytes in UTF-8 and are
        // still logged. The 41-character text between them leaves no line at all, not a shortened
        // one.
        QTest::addRow("40 characters logged, 41 not")
            << QStringList{QString(40, u'a'), QString(41, u'b'), QStringLiteral("é").repeated(40)}
            << QByteArray("2026-04-05\tfr\t" + QByteArray(40, 'a') + "\t1\n2026-04-05\tfr\t"
                          + QStringLiteral("é").repeated(40).toUtf8() + "\t1\n");
        // A TAB or line break inside a word would add a field or a row to the journal. Each such
        // character is replaced by one blank, so CR LF gives two: "a\r\nb" becomes "a  b".
        QTest::addRow("line break and TAB become blanks")
            << QStringList{"pomme\tde\nterre", "a\r\nb"} << QByteArray("2026-04-05\tfr\tpomme de terre\t1\n2026-04-05\tfr\ta  b\t1\n");
        // Nothing remains after trimming, so no line is written.
        QTest::addRow("blank") << QStringList{" \n\t"} << QByteArray();
    }
    void recording()
    {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, file);
        Setup s;
        WordLog &log = s.start(QByteArray());
        for (const QString &w : words)
            log.record(w, QStringLiteral("fr"));
        // The file is read while the log is still alive, so record() has to write its line at once
        // and not wait for destruction.
        QCOMPARE(readAll(s.journal()), file);
        // Read again, the journal gives the same rows.
        WordLog again(s.journal(), nullptr);
        QCOMPARE(again.rows().size(), log.rows().size());
    }

    // A word that begins with U+FEFF is read back from the journal as it was
    // written: seen, not new again, after a restart.
    void aLeadingFeffIsReadBack()
    {
        // U+FEFF at the start of a text can be taken for a byte order mark and dropped while
        // decoding. The word would then come back as "chat", and the next lookup of the real word
        // would count as new.
        const QString word = QChar(0xFEFF) + u"chat"_qs;
        Setup s;
        s.start(QByteArray()).record(word, QStringLiteral("fr"));
        WordLog again(s.journal(), nullptr);
        QCOMPARE(again.rows().size(), 1);
        QCOMPARE(again.rows().first().word, word);
        // The next day is needed because a second lookup on the same day adds no row, which would
        // leave nothing to check.
        s.platform->clock->setNow(at(2026, 4, 6, 10));
        again.record(word, QStringLiteral("fr"));
        QCOMPARE(again.rows().size(), 2);
        QVERIFY(!again.rows().last().isNew);
    }

    // Whether a word is new is decided per language over the whole journal. "chat" was met in
    // French the day before, so today's French line ends in 0, while the first English lookup ends
    // in 1. The reopened log then lower-cases "Chat", finds it already logged for today and leaves
    // the file alone.
    void newOrSeenAcrossDaysAndLanguages()
    {
        Setup s;
        WordLog &log = s.start(QByteArray("2026-04-04\tfr\tchat\t1\n"));
        log.record(QStringLiteral("chat"), QStringLiteral("fr"));
        log.record(QStringLiteral("chat"), QStringLiteral("en"));
        // A restart the same day adds nothing for a word already logged.
        WordLog again(s.journal(), nullptr);
        again.record(QStringLiteral("Chat"), QStringLiteral("fr"));
        QCOMPARE(readAll(s.journal()),
                 QByteArray("2026-04-04\tfr\tchat\t1\n2026-04-05\tfr\tchat\t0\n2026-04-05\ten\tchat\t1\n"));
    }

    void aJournalThatCannotBeAppendedIsNotReplaced()
    {
        Setup s;
        // A directory at the journal's path makes every attempt to open it as a file fail,
        // whatever rights the user running the test has.
        QVERIFY(QDir().mkpath(s.journal()));
        WordLog &log = s.start(QByteArray());
        log.record(QStringLiteral("chat"), QStringLiteral("fr"));
        // The directory must survive: a fallback that removed what stands at the path and wrote a
        // new file would lose an existing journal.
        QVERIFY(QFileInfo(s.journal()).isDir());
        QCOMPARE(log.rows().size(), 1); // kept in memory
    }

    // A line that could not be written waits in memory and goes to the file
    // whole, in order, once space is back: at the next line, after a while,
    // or when the program quits. The user hears of it once.
    void linesWrittenOnAFullDiskWaitInMemory()
    {
        SmallDisk disk(64);
        // The small disk may not be available on this machine; the test is then skipped, not
        // failed.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        Setup s;
        s.platform->clock->setNow(at(2026, 4, 5, 10));
        const QString path = disk.filePath(QStringLiteral("journal-mots.tsv"));
        // A journal filling its last block exactly: the next line needs a new one.
        const QByteArray head = "2026-04-04\tfr\t" + QByteArray(4096 - 17, 'c') + "\t1\n";
        QVERIFY(writeFile(path, head));
        // This log is built directly, not by start(), because its journal must lie on the small
        // disk and not in the data directory.
        WordLog log(path, nullptr);
        disk.fill();
        log.record(QStringLiteral("chien"), QStringLiteral("fr"));
        log.record(QStringLiteral("loup"), QStringLiteral("fr"));
        QVERIFY(log.hasUnwrittenLines());
        // The journal still equals its first content, so a failed append leaves no partial line
        // behind.
        QCOMPARE(readAll(path), head);
        // The notice comes after a delay on the test clock. Two lines have failed by then, yet one
        // toast is shown.
        s.platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(s.platform->toasts->shown().size(), 1);
        QVERIFY(s.platform->toasts->shown().first().text.contains(QStringLiteral("journal")));
        disk.release();
        // Space alone does not trigger the write: the log tries again when its retry delay runs
        // out on the test clock.
        s.platform->clock->advance(WordLog::kRetryDelayMs);
        QVERIFY(!log.hasUnwrittenLines());
        QCOMPARE(readAll(path), head + "2026-04-05\tfr\tchien\t1\n2026-04-05\tfr\tloup\t1\n");

        // Another journal, full again; the program quits with space back.
        const QString other = disk.filePath(QStringLiteral("autre.tsv"));
        QVERIFY(writeFile(other, head));
        WordLog second(other, nullptr);
        disk.fill();
        second.record(QStringLiteral("ours"), QStringLiteral("fr"));
        QVERIFY(second.hasUnwrittenLines());
        disk.release();
        // quit() has no effect before the event loop runs, so it is queued with a zero timer and
        // takes place once exec() has started.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec(); // the quit writes what waits
        QCOMPARE(readAll(other), head + "2026-04-05\tfr\tours\t1\n");
        // Three rows are the long first line, chien and loup. The 40-character limit applies when
        // a word is recorded, not when the journal is read, or the 4079-letter word would be
        // missing.
        QCOMPARE(WordLog(path, nullptr).rows().size(), 3);
    }

    // A line torn by a crash is closed before the next one: two entries are
    // never glued into one.
    void aTornLastLineIsNotGluedToTheNext()
    {
        Setup s;
        // The journal ends in "2026" with no line feed. Appending directly would give a line with
        // four fields whose day is "20262026-04-05". Closing the fragment first leaves it as a
        // line with one field, which the reader drops.
        WordLog &log = s.start(QByteArray("2026-04-04\tfr\tchat\t1\n2026"));
        log.record(QStringLiteral("k-0"), QStringLiteral("fr"));
        WordLog again(s.journal(), nullptr);
        const QList<WordLog::Row> rows = again.rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last().day, QStringLiteral("2026-04-05"));
        QCOMPARE(rows.last().word, QStringLiteral("k-0"));
    }

    void periods_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<qint64>("consulted");
        QTest::addColumn<qint64>("fresh");
        QTest::addColumn<qint64>("fav");
        // Consulted counts journal rows, fresh the rows marked 1, fav the kept words of the
        // period. Today has rows c and a, of which c is new, and one word kept at 00:10: 2, 1, 1.
        // The week adds b and its kept word, giving 3, 2, 2. The month adds 书 and the earlier a,
        // so a counts twice: 5, 4, 3.
        QTest::addRow("day") << 0 << "" << qint64(2) << qint64(1) << qint64(1);
        QTest::addRow("week: today and 6 days before") << 1 << "" << qint64(3) << qint64(2) << qint64(2);
        QTest::addRow("month: today and 29 days before") << 2 << "" << qint64(5) << qint64(4) << qint64(3);
        QTest::addRow("month in Chinese") << 2 << "zh" << qint64(1) << qint64(1) << qint64(1);
    }
    void periods()
    {
        QFETCH(int, span);
        QFETCH(QString, lang);
        QFETCH(qint64, consulted);
        QFETCH(qint64, fresh);
        QFETCH(qint64, fav);
        Setup s;
        const QByteArray text = "2026-03-06\tfr\told\t1\n"   // 30 days ago: outside the month
                                "2026-03-07\tzh\t书\t1\n"    // 29 days ago
                                "2026-03-29\tfr\ta\t1\n"     // 7 days ago
                                "2026-03-30\tfr\tb\t1\n"     // 6 days ago
                                "2026-04-05\tfr\tc\t1\n"
                                "2026-04-05\tfr\ta\t0\n";
        // These times lie minutes from midnight to show that periods are whole calendar days. The
        // word kept on 30 March at 00:05 is more than six times 24 hours before the clock's 10:00,
        // yet belongs to the week; the one from 6 March at 23:59 misses the month by a minute.
        const QList<SavedWord> kept{keptAt("c", "fr", at(2026, 4, 5, 0, 10)), keptAt("b", "fr", at(2026, 3, 30, 0, 5)),
                                    keptAt("书", "zh", at(2026, 3, 7, 0, 1)), keptAt("x", "fr", at(2026, 3, 6, 23, 59))};
        WordLog &log = s.start(text, kept);
        // For counts() all languages are asked for with nullopt, while stats() below takes the
        // empty string for the same thing.
        const auto c = log.counts(WordLog::Span(span), lang.isEmpty() ? std::nullopt : std::optional<QString>(lang));
        QCOMPARE(c.consulted, consulted);
        QCOMPARE(c.fresh, fresh);
        QCOMPARE(c.fav, fav);
        // The same number is cast to both enums, so Span and Period must keep day, week and month
        // at 0, 1 and 2.
        const auto f = log.stats(JournalFigures::Period(span), lang);
        QCOMPARE(f.consulted, consulted);
        QCOMPARE(f.fresh, fresh);
        QCOMPARE(f.fav, fav);
    }

    void recentActivity()
    {
        Setup s;
        WordLog &log = s.start("2026-03-28\tfr\tx\t1\n2026-04-04\tfr\ty\t1\n2026-04-04\tfr\tz\t0\n"
                               "2026-04-05\tfr\ta\t1\n2026-04-05\tfr\tb\t1\n2026-04-05\ten\ta\t1\n");
        // The row from eight days ago is left out. The other five fall on two days, two on 4 April
        // and three on 5 April; entries count seen words as well as new ones.
        QCOMPARE(log.recentCount().days, 2);
        QCOMPARE(log.recentCount().entries, 5);
    }

    void fourteenDaysAcrossTheSpringNight()
    {
        Setup s;
        // At 00:20 in summer time, going back seven times 24 hours lands on 28 March at 23:20,
        // while six times lands on 30 March. Steps of fixed length would therefore skip 29 March;
        // the days have to be counted on the calendar.
        WordLog &log = s.start("2026-03-29\tfr\ta\t1\n2026-03-29\tfr\tb\t1\n2026-04-05\tfr\tc\t0\n",
                               {keptAt("k", "fr", at(2026, 3, 29, 0, 30)), keptAt("l", "fr", at(2026, 3, 30, 0, 30))},
                               at(2026, 4, 5, 0, 20));
        const QList<WordLog::DayStat> days = log.dayStats(14);
        QCOMPARE(days.size(), 14);
        QSet<QString> ids;
        for (int i = 0; i < days.size(); ++i) {
            ids.insert(days[i].id);
            QCOMPARE(days[i].id, DayKey::of(QDate(2026, 3, 23).addDays(i)));
            QCOMPARE(days[i].date, QDate(2026, 3, 23).addDays(i).startOfDay());
        }
        QCOMPARE(ids.size(), 14);
        // The fortnight does hold the short night.
        QCOMPARE(days.first().date.offsetFromUtc(), 3600);
        QCOMPARE(days.last().date.offsetFromUtc(), 7200);
        // The list runs from oldest to today, so index 6 is 23 March plus 6 days, the short day
        // itself.
        QCOMPARE(days[6].id, QStringLiteral("2026-03-29"));
        QCOMPARE(days[6].fresh, 2);
        QCOMPARE(days[6].fav, 1);
        QCOMPARE(days[7].fav, 1);
        // The word c was logged today but as already seen, so it does not raise the fresh figure.
        QCOMPARE(days.last().fresh, 0);
        QVERIFY(log.dayStats(0).isEmpty());
    }

    void anEmptyLogGivesZeroDays()
    {
        Setup s;
        // Days without activity are still listed, with zeros, so the result has as many elements
        // as the days asked for.
        const QList<WordLog::DayStat> days = s.start(QByteArray()).dayStats(14);
        QCOMPARE(days.size(), 14);
        QCOMPARE(days.last().id, QStringLiteral("2026-04-05"));
        for (const auto &d : days)
            QVERIFY(d.fresh == 0 && d.fav == 0);
    }

    void streak_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QStringList>("keptDays");
        QTest::addColumn<qint64>("streak");
        // A streak is a run of days with a new or kept word. A day still empty today does not end
        // it: the count then starts from yesterday, here giving 4 and 3 April.
        QTest::addRow("yesterday and the day before, nothing yet today")
            << QByteArray("2026-04-03\tfr\ta\t1\n2026-04-04\tfr\tb\t1\n") << QStringList{} << qint64(2);
        QTest::addRow("nothing today or yesterday") << QByteArray("2026-04-03\tfr\ta\t1\n") << QStringList{} << qint64(0);
        // The lookup on 3 April is marked 0, so that day does not count and the run stops after 5
        // and 4 April.
        QTest::addRow("a day of words only met again breaks it")
            << QByteArray("2026-04-02\tfr\ta\t1\n2026-04-03\tfr\ta\t0\n2026-04-04\tfr\tb\t1\n2026-04-05\tfr\tc\t1\n")
            << QStringList{} << qint64(2);
        // One new word on 28 March and eight days with a kept word make 9. The kept days have no
        // journal line, so either source is enough for a day.
        QTest::addRow("kept words count, across the short night")
            << QByteArray("2026-03-28\tfr\ta\t1\n") << QStringList{"2026-03-29", "2026-03-30", "2026-03-31", "2026-04-01",
                                                                    "2026-04-02", "2026-04-03", "2026-04-04", "2026-04-05"}
            << qint64(9);
    }
    void streak()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QStringList, keptDays);
        QFETCH(qint64, streak);
        QList<SavedWord> kept;
        // Each word is kept one minute after its day begins, where an error of an hour would move
        // it to the day before.
        for (const QString &d : keptDays)
            kept << keptAt(d, "fr", QDate::fromString(d, Qt::ISODate).startOfDay().addSecs(60));
        Setup s;
        QCOMPARE(s.start(journal, kept, at(2026, 4, 5, 23, 30)).streak(), streak);
    }

    void languagesInUse()
    {
        Setup s;
        WordLog &log = s.start("2026-04-01\tpl\ta\t1\n2026-04-01\tzh\tb\t1\n", {keptAt("x", "xx", at(2026, 4, 1))});
        // The language xx, found on a kept word alone, is not listed. The order is not that of the
        // journal either, where pl comes first.
        QCOMPARE(log.languagesInUse(), (QStringList{"zh", "pl"}));
    }

    void goalAndSummary_data()
    {
        QTest::addColumn<QVariant>("goal"); // stored "dailyGoal"; invalid: absent
        QTest::addColumn<int>("keptToday");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("summary");
        // The celebration is for exactly 3 of 3; a fourth word turns it into the plain "4/3 ✓".
        // Goal 0 removes both the message and the target in the summary, whereas a missing goal or
        // one stored as text counts as 10.
        QTest::addRow("goal reached") << QVariant(qint64(3)) << 3 << "   ·   🎯 objectif du jour atteint ! 🎉"
                                      << "Aujourd'hui : ☆ 3 (🎯 3) · 0 nouveaux · 1 consultés";
        QTest::addRow("beyond the goal") << QVariant(qint64(3)) << 4 << "   ·   🎯 objectif du jour : 4/3 ✓"
                                         << "Aujourd'hui : ☆ 4 (🎯 3) · 0 nouveaux · 1 consultés";
        QTest::addRow("below the goal") << QVariant(qint64(3)) << 1 << "   ·   🎯 objectif du jour : 1/3"
                                        << "Aujourd'hui : ☆ 1 (🎯 3) · 0 nouveaux · 1 consultés";
        QTest::addRow("goal 0") << QVariant(qint64(0)) << 0 << "" << "Aujourd'hui : ☆ 0 · 0 nouveaux · 1 consultés";
        QTest::addRow("goal absent: 10") << QVariant() << 0 << "   ·   🎯 objectif du jour : 0/10"
                                         << "Aujourd'hui : ☆ 0 (🎯 10) · 0 nouveaux · 1 consultés";
        QTest::addRow("goal stored as a text: 10") << QVariant(QStringLiteral("3")) << 0 << "   ·   🎯 objectif du jour : 0/10"
                                                   << "Aujourd'hui : ☆ 0 (🎯 10) · 0 nouveaux · 1 consultés";
    }
    void goalAndSummary()
    {
        QFETCH(QVariant, goal);
        QFETCH(int, keptToday);
        QFETCH(QString, message);
        QFETCH(QString, summary);
        Setup s;
        // An invalid variant stands for a goal never stored, so the key is left unset and not
        // written as an empty value.
        if (goal.isValid())
            s.platform->defaults->setObject(QStringLiteral("dailyGoal"), goal);
        QList<SavedWord> kept;
        for (int i = 0; i < keptToday; ++i)
            kept << keptAt(QString::number(i), "fr", at(2026, 4, 5, 8));
        // Words kept today make a streak of 1 at most: no flame.
        WordLog &log = s.start("2026-04-05\tfr\tz\t0\n", kept);
        // The one journal row is marked 0, which gives "0 nouveaux" and "1 consultés" in every
        // case; the goal is measured against kept words, not lookups.
        QCOMPARE(log.goalMessage(), message);
        QCOMPARE(log.todaySummary(), summary);
    }

    void dateTextFollowsTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addRow("French") << "fr" << "05/04/2026";
        QTest::addRow("English") << "en" << "4/5/26";
    }
    void dateTextFollowsTheInterfaceLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, text);
        Setup s;
        s.platform->defaults->setString(QStringLiteral("uiLang"), lang);
        // One minute before midnight, the text must still show the local day. The language is read
        // from the stored "uiLang" at the call, so it has to be set first.
        QCOMPARE(WordLog::dateText(at(2026, 4, 5, 23, 59)), text);
    }

    void summaryWithAStreak()
    {
        Setup s;
        WordLog &log = s.start("2026-04-04\tfr\ty\t1\n2026-04-05\tfr\tz\t1\n");
        // New words yesterday and today make a streak of 2, enough for the flame to appear. The
        // other figures cover today alone, so yesterday's y is not among them.
        QCOMPARE(log.todaySummary(), QStringLiteral("Aujourd'hui : ☆ 0 (🎯 10) · 1 nouveaux · 1 consultés · 🔥 2"));
    }
};

int main(int argc, char *argv[])
{
    // The zone must be in the environment before the first conversion to local time, since the
    // time functions may read it once and remember it. This is why the test has its own main().
    // The application object that follows is also what the test of quitting needs for its event
    // loop.
    qputenv("TZ", "Europe/Paris");
    QCoreApplication app(argc, argv);
    WordLogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wordlog.moc"
