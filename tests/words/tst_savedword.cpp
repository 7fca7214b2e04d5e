/*
 * Checks a kept word as a record and as a value: how its JSON is read and written, and what is
 * worked out from its fields. Reading gives either the whole list or nothing, so the tests look at
 * has_value before touching a word. The round trips compare decoded words with words encoded and
 * decoded again, which catches a field lost on either side. The later tests build words in memory
 * and check sentences, labels, levels, intervals and due dates. One platform, installed before the
 * first test, serves them all.
 */
#include "refdate.h"
#include "savedword.h"
#include "testplatform.h"
#include "wordsfixture.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QTest>

using namespace WordsFixture;

namespace {
// The members a record needs, except "word" and "date", which the rows give or leave out on
// purpose. The id is in upper case, so reading it is tested along the way.
const QByteArray kRequired = R"("id":"0F8E2B6A-1C3D-4E5F-8A9B-0C1D2E3F4A5B","lang":"fr","pinyin":"","simp":"","trad":"",)"
                             R"("definition":"","translations":{},"context":"")";
// The row's members come after the common ones. Some rows name "definition" or "context" again,
// and the later value must win: the row with two marks before the context passes only if its own
// context replaces the empty one.
QByteArray record(const QByteArray &members)
{
    return "[{" + kRequired + "," + members + "}]";
}
} // namespace

class SavedWordTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    // Runs once before the tests. The platform is a member of the class, so it outlives each word
    // made here.
    void initTestCase() { m_platform.install(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addRow("every field, both records") << "full.json" << "full.json";
        // An unknown member is accepted on reading but not carried along, so it is gone once the
        // file is written again.
        QTest::addRow("required keys, unknown member dropped, nulls absent, id upper case")
            << "required-with-unknown.json" << "required-only.json";
        QTest::addRow("backslashes and no quote") << "backslash.json" << "backslash.json";
    }
    void roundTrip()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const auto words = SavedWordFile::decode(readAll(fixture(input)));
        QVERIFY(words.has_value());
        // Compares the text itself, so the order of keys, the spacing and the form of numbers
        // count too. Turned into QString, a difference is readable in the test's output.
        QCOMPARE(QString::fromUtf8(SavedWordFile::encode(*words)), QString::fromUtf8(readAll(fixture(expected))));
        // Written and read again, every field keeps its value.
        QCOMPARE(SavedWordFile::decode(SavedWordFile::encode(*words)), words);
    }

    void fieldsAsRead()
    {
        const auto words = SavedWordFile::decode(readAll(fixture("full.json")));
        QVERIFY(words.has_value());
        const SavedWord &w = words->first();
        QCOMPARE(w.id, QUuid::fromString(QStringLiteral("0f8e2b6a-1c3d-4e5f-8a9b-0c1d2e3f4a5b")));
        QCOMPARE(w.date, 757382400.123456);
        // Dates count seconds from 1 January 2001 UTC. To 2025 that is 24 years with 6 leap days,
        // 8766 days, and 8766 * 86400 = 757382400. The fraction .123456 becomes 123 ms, as
        // QDateTime holds no finer part.
        QCOMPARE(RefDate::toDateTime(w.date).toUTC(), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0, 123), Qt::UTC));
        QCOMPARE(w.senses->at(1).date, 757500000.0);
        QCOMPARE(w.senses->at(0).sentenceMeaning, std::nullopt);
        QCOMPARE(w.triaged, std::optional<bool>(false));
        QCOMPARE(w.translations.value("choisie"), QStringLiteral("étudier"));
        const SavedWord &empty = words->at(1);
        // An empty list of senses stays a list and is not turned into an absent one; the optional
        // keeps the two apart.
        QVERIFY(empty.senses.has_value() && empty.senses->isEmpty());
        QVERIFY(!empty.hits && !empty.reviewStep && !empty.archived);
    }

    void readsLeniently_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("hitCount");
        QTest::addColumn<double>("date");
        // A word without a stored count answers 1, not 0, from hitCount; null and a missing key
        // give the same result.
        QTest::addRow("hits null reads as absent") << record(R"("word":"a","date":1.5,"hits":null)") << qint64(1) << 1.5;
        QTest::addRow("no hits key") << record(R"("word":"a","date":2)") << qint64(1) << 2.0;
        QTest::addRow("date written as an integer") << record(R"("word":"a","date":757382400,"hits":4)") << qint64(4)
                                                    << 757382400.0;
        // Written out in full because the common members already hold an id, in upper case.
        QTest::addRow("lower-case id, null optional text")
            << QByteArray(R"([{"id":"0f8e2b6a-1c3d-4e5f-8a9b-0c1d2e3f4a5b","word":"a","lang":"fr","pinyin":"","simp":"",)"
                          R"("trad":"","definition":"","translations":{},"context":"","date":3,"kind":null}])")
            << qint64(1) << 3.0;
    }
    void readsLeniently()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, hitCount);
        QFETCH(double, date);
        const auto words = SavedWordFile::decode(json);
        QVERIFY(words.has_value());
        QCOMPARE(words->first().hitCount(), hitCount);
        QCOMPARE(words->first().date, date);
        QVERIFY(!words->first().kind);
    }

    // The senses kept with their part of speech: written and read back; a
    // value this version cannot read leaves the record and its definition.
    void taggedSenses_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<TaggedSense>>("senses"); // empty: none read
        QTest::addRow("two parts of speech")
            << record(R"("word":"bread","date":1,"definition":"food / cover with bread",)"
                      R"("taggedSenses":[{"pos":"noun","text":"food"},{"pos":"verb","text":"cover with bread"}])")
            << QList<TaggedSense>{{PartOfSpeech::Noun, "food"}, {PartOfSpeech::Verb, "cover with bread"}};
        // An unknown part of speech costs only the label: the sense stays, with its text and no
        // part.
        QTest::addRow("a part this version does not know")
            << record(R"("word":"bread","date":1,"taggedSenses":[{"pos":"gerund","text":"food"}])")
            << QList<TaggedSense>{{std::nullopt, "food"}};
        QTest::addRow("not a list") << record(R"("word":"bread","date":1,"taggedSenses":"food")")
                                    << QList<TaggedSense>{};
        // One sense without its text drops the whole list, yet the word itself is still read.
        QTest::addRow("a sense without text")
            << record(R"("word":"bread","date":1,"taggedSenses":[{"pos":"noun"}])") << QList<TaggedSense>{};
    }
    void taggedSenses()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<TaggedSense>, senses);
        const auto words = SavedWordFile::decode(json);
        QVERIFY(words.has_value());
        QCOMPARE(words->first().taggedSenses.value_or(QList<TaggedSense>{}), senses);
        // value_or above cannot tell an absent list from an empty one. This line can: a list that
        // could not be read must be absent.
        QCOMPARE(words->first().taggedSenses.has_value(), !senses.isEmpty());
        QCOMPARE(SavedWordFile::decode(SavedWordFile::encode(*words)), words);
    }

    // Texts that begin with U+FEFF are written and read back the same, and
    // the senses keep their parts of speech.
    void aLeadingFeffIsKept_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addRow("the word") << QByteArray(R"("word":"\ufeffrue","date":1)");
        QTest::addRow("the definition and a sense")
            << QByteArray(R"("word":"rue","date":1,"definition":"\ufeffstreet / pave",)"
                          R"("taggedSenses":[{"pos":"noun","text":"\ufeffstreet"},{"pos":"verb","text":"pave"}])");
        QTest::addRow("two of them before the context") << QByteArray(R"("word":"rue","date":1,"context":"\ufeff\ufeffla rue")");
        QTest::addRow("one inside the definition") << QByteArray(R"("word":"rue","date":1,"definition":"a\ufeffb")");
    }
    void aLeadingFeffIsKept()
    {
        QFETCH(QByteArray, members);
        const auto words = SavedWordFile::decode(record(members));
        QVERIFY(words.has_value());
        const SavedWord &w = words->first();
        // Makes sure the mark survived the first reading. Without this, a reader that dropped it
        // would pass, since both sides compared below would lack it.
        QVERIFY(QStringList({w.word, w.definition, w.context}).join(u'|').contains(QChar(0xFEFF)));
        const auto back = SavedWordFile::decode(SavedWordFile::encode(*words));
        QVERIFY(back.has_value());
        QCOMPARE(back->first().word, w.word);
        QCOMPARE(back->first().definition, w.definition);
        QCOMPARE(back->first().context, w.context);
        QCOMPARE(back->first().taggedSenses, w.taggedSenses);
        // Covers the remaining fields; the lines above come first so that a failure names the text
        // that changed.
        QCOMPARE(back, words);
    }

    // One bad member makes the whole file unreadable, not just its record. Null is fine for
    // optional members such as hits, but not for a required one such as word.
    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addRow("missing word") << record(R"("date":1)");
        QTest::addRow("word null") << record(R"("word":null,"date":1)");
        QTest::addRow("date as an ISO text") << record(R"("word":"a","date":"2025-01-01T00:00:00Z")");
        QTest::addRow("hits with a fraction") << record(R"("word":"a","date":1,"hits":2.5)");
        QTest::addRow("hits as a text") << record(R"("word":"a","date":1,"hits":"2")");
        QTest::addRow("triaged as a number") << record(R"("word":"a","date":1,"triaged":1)");
        QTest::addRow("translation not a text") << record(R"("word":"a","date":1,"translations":{"en":3})");
        // Stricter than for taggedSenses, where a faulty list is left out and the word is kept: a
        // faulty entry in senses refuses the file.
        QTest::addRow("sense without target") << record(R"("word":"a","date":1,"senses":[{"meaning":"m","sentence":"s","date":1}])");
        QTest::addRow("id not an identifier") << QByteArray(R"([{"id":"12345","word":"a","lang":"fr","pinyin":"","simp":"","trad":"","definition":"","translations":{},"context":"","date":1}])");
        QTest::addRow("an object, not an array") << QByteArray(R"({"word":"a"})");
        // Cuts off the last three characters, the 1 and the closing brackets, so the text stops
        // right after "date":
        QTest::addRow("truncated") << record(R"("word":"a","date":1)").chopped(3);
        // An empty file counts as unreadable and not as an empty list, so a caller can tell the
        // two apart.
        QTest::addRow("empty file") << QByteArray();
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!SavedWordFile::decode(json).has_value());
    }

    void derivedValues_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("context");
        QTest::addColumn<int>("extraSenses");
        QTest::addColumn<qint64>("senseTurn");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("firstSentence");
        QTest::addColumn<int>("currentSense");
        QTest::addColumn<QString>("kindLabel");
        QTest::addColumn<bool>("chengyu");
        QTest::addRow("empty context shows the word") << "书" << "zh" << "" << 0 << qint64(0) << "" << "书" << 0 << "mot" << false;
        // Two added senses and the word's own make three. Turn 4 gives 4 mod 3 = 1, the first
        // added sense.
        QTest::addRow("two senses, turn 4") << "书" << "zh" << "看书" << 2 << qint64(4) << "" << "看书" << 1 << "mot" << false;
        QTest::addRow("capitalised kind is a word") << "x" << "fr" << "c" << 0 << qint64(0) << "Structure" << "c" << 0 << "mot" << false;
        QTest::addRow("phrase") << "x" << "fr" << "c" << 0 << qint64(0) << "phrase" << "c" << 0 << "phrase" << false;
        QTest::addRow("structure") << "x" << "fr" << "c" << 0 << qint64(0) << "structure" << "c" << 0 << "structure" << false;
        QTest::addRow("four Han: idiom") << "画蛇添足" << "zh" << "" << 0 << qint64(0) << "" << "画蛇添足" << 0 << "mot" << true;
        QTest::addRow("two Han two Latin") << "画蛇ab" << "zh" << "" << 0 << qint64(0) << "" << "画蛇ab" << 0 << "mot" << false;
        // Same count of Han characters as the idiom above, but the language must be exactly "zh".
        QTest::addRow("four Han in zh-Hant") << "畫蛇添足" << "zh-Hant" << "" << 0 << qint64(0) << "" << "畫蛇添足" << 0 << "mot" << false;
        QTest::addRow("five Han") << "一石二鸟啊" << "zh" << "" << 0 << qint64(0) << "" << "一石二鸟啊" << 0 << "mot" << false;
        // The first character takes two UTF-16 units, so the QString has length 5. The count must
        // go by code points to find four.
        QTest::addRow("four Han, one beyond U+FFFF") << "𠀋画蛇足" << "zh" << "" << 0 << qint64(0) << "" << "𠀋画蛇足" << 0 << "mot" << true;
    }
    void derivedValues()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, context);
        QFETCH(int, extraSenses);
        QFETCH(qint64, senseTurn);
        QFETCH(QString, kind);
        QFETCH(QString, firstSentence);
        QFETCH(int, currentSense);
        QFETCH(QString, kindLabel);
        QFETCH(bool, chengyu);
        SavedWord w = SavedWord::make(word, lang, QStringLiteral("def"), context);
        if (extraSenses > 0) {
            // The list is absent on a new word, so it has to be created before anything can be
            // appended.
            w.senses = QList<Sense>();
            for (int i = 0; i < extraSenses; ++i)
                w.senses->append({QStringLiteral("m%1").arg(i), QStringLiteral("s%1").arg(i), word, 0, {}, {}});
        }
        w.senseTurn = senseTurn;
        if (!kind.isEmpty())
            w.kind = kind;
        QCOMPARE(w.allSenses().size(), extraSenses + 1);
        // The word's own definition and context always stand first among the senses, ahead of the
        // added ones. With an empty context the word takes the sentence's place.
        QCOMPARE(w.allSenses().first().sentence, firstSentence);
        QCOMPARE(w.allSenses().first().meaning, QStringLiteral("def"));
        QCOMPARE(w.currentSenseIndex(), currentSense);
        QCOMPARE(w.kindLabel(), kindLabel);
        QCOMPARE(w.isChengyu(), chengyu);
    }

    void levelsAndPreview_data()
    {
        QTest::addColumn<int>("step"); // -1: never reviewed
        QTest::addColumn<QString>("archived");
        QTest::addColumn<double>("dueInDays");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("grade5Days"); // what grading 5 now would schedule
        QTest::addColumn<QString>("grade5Caption");
        // The due column is not used in this row: without a step the test sets no due date either.
        QTest::addRow("never reviewed") << -1 << "" << -1.0 << 0 << false << 7.0 << "dans 7 j";
        // The level is the step plus one, up to 6: step 4 gives 5, and step 6 below still gives 6.
        QTest::addRow("step 4, due") << 4 << "" << -1.0 << 5 << false << 90.0 << "dans 90 j";
        // Early, the schedule is one rung longer, and the caption names it.
        QTest::addRow("step 3, early: one rung longer") << 3 << "" << 2.0 << 4 << false << 35.0 << "dans 35 j";
        // Step 6 alone makes a word known, without the archive mark. In the next row the mark
        // alone does it, at step 1.
        QTest::addRow("step 6") << 6 << "" << -1.0 << 6 << true << 365.0 << "dans 1 an";
        QTest::addRow("archived known at step 1") << 1 << "known" << -1.0 << 2 << true << 16.0 << "dans 16 j";
    }
    // Asks what a grade would schedule without giving it. The same now goes to each call, because
    // the interval depends on whether the word is answered before its due date.
    void levelsAndPreview()
    {
        QFETCH(int, step);
        QFETCH(QString, archived);
        QFETCH(double, dueInDays);
        QFETCH(int, level);
        QFETCH(bool, known);
        QFETCH(double, grade5Days);
        QFETCH(QString, grade5Caption);
        const double now = RefDate::now();
        SavedWord w = word(QStringLiteral("a"));
        if (step >= 0) {
            w.reviewStep = step;
            w.reviewDue = now + dueInDays * 86400;
        }
        if (!archived.isEmpty())
            w.archived = archived;
        QCOMPARE(w.level(), level);
        QCOMPARE(w.isKnown(), known);
        QCOMPARE(w.nextInterval(5, now), grade5Days * 86400);
        // Grade 1 gives ten minutes whatever the step, the mark or the due date, so it needs no
        // column.
        QCOMPARE(w.nextInterval(1, now), 600.0);
        QCOMPARE(w.nextReviewCaption(5, now).text, grade5Caption);
    }

    void dueTest_data()
    {
        QTest::addColumn<double>("keptHoursAgo");
        QTest::addColumn<double>("dueInHours"); // NaN: never scheduled
        QTest::addColumn<QString>("archived");
        QTest::addColumn<bool>("due");
        const double never = qQNaN();
        // These two rows fix the limit: a word never scheduled becomes due at 24 h, that hour
        // included.
        QTest::addRow("kept 23 h ago, never scheduled") << 23.0 << never << "" << false;
        QTest::addRow("kept 24 h ago, never scheduled") << 24.0 << never << "" << true;
        QTest::addRow("useless, due long ago") << 100.0 << -50.0 << "useless" << false;
        // "known" only spaces reviews out and the due date still decides, while "useless" in the
        // row above overrides a date long passed.
        QTest::addRow("known, due date passed") << 100.0 << -1.0 << "known" << true;
        QTest::addRow("known, due in a year") << 100.0 << 8760.0 << "known" << false;
        // The limit is included here too. The word was kept only an hour ago, so a due date, once
        // set, replaces the 24 h rule.
        QTest::addRow("scheduled exactly now") << 1.0 << 0.0 << "" << true;
    }
    void dueTest()
    {
        QFETCH(double, keptHoursAgo);
        QFETCH(double, dueInHours);
        QFETCH(QString, archived);
        QFETCH(bool, due);
        // The row with exactly 24 h passes only if the word's date is reckoned from this same
        // instant; a clock that moved on would make the word slightly too young.
        const double now = RefDate::now();
        SavedWord w = word(QStringLiteral("a"), QStringLiteral("fr"), keptHoursAgo * 3600);
        if (!qIsNaN(dueInHours))
            w.reviewDue = now + dueInHours * 3600;
        if (!archived.isEmpty())
            w.archived = archived;
        QCOMPARE(w.isDue(now), due);
    }
};

QTEST_GUILESS_MAIN(SavedWordTest)
#include "tst_savedword.moc"
