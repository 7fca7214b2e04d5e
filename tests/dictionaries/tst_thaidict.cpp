/*
 * Checks a Thai word list read from tab-separated lines: exact lookup of a headword, the longest
 * headword at the start of a text, and the length limit that goes with it. The lookup and segment
 * rows each run on a fresh ThaiDict over the same sample file, and the segment test uses lookup to
 * confirm the entry it got. The last test asks before the file exists and again after it has
 * appeared.
 */
#include "thaidict.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets an Entry be a column of a data table and be fetched back by QFETCH.
Q_DECLARE_METATYPE(ThaiDict::Entry)

namespace {
const QString kSample = QStringLiteral(ORLYN_TEST_DATA "/dictionaries/wordlists/th-sample.tsv");
using S = ThaiDict::Sense;
} // namespace

class ThaiDictTest : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void segment_data();
    void segment();
    void maxLenCountsCharacters();
    void missingFile();
};

void ThaiDictTest::lookup_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::addColumn<ThaiDict::Entry>("entry");

    QTest::addRow("fields in order") << u"น้ำ"_qs << true
                                     << ThaiDict::Entry{u"náːm"_qs, u"náam"_qs, "nam",
                                                        {S{"n", "water"}, S{"n", "liquid"}}};
    // A line needs five fields to count. With four the word is not found at all, while an empty
    // fifth field gives an entry without senses.
    QTest::addRow("four fields skipped") << u"กิน"_qs << false << ThaiDict::Entry{};
    QTest::addRow("empty fifth field: no sense")
        << u"ว่าง"_qs << true << ThaiDict::Entry{u"wâːŋ"_qs, u"wâang"_qs, "wang", {}};
    QTest::addRow("malformed groups dropped, a sense without part of speech kept, bar kept in glosses")
        << u"กลุ่ม"_qs << true << ThaiDict::Entry{{}, {}, {}, {S{"", "x"}, S{"n", "a|b"}}};
    QTest::addRow("later line wins") << u"ซ้ำ"_qs << true
                                     << ThaiDict::Entry{u"sám"_qs, u"sám"_qs, "sam", {S{"n", "second"}}};
    QTest::addRow("extra fields ignored")
        << u"ม้า"_qs << true << ThaiDict::Entry{u"máː"_qs, u"máa"_qs, "ma", {S{"n", "horse"}}};
    QTest::addRow("absent") << u"ไฟ"_qs << false << ThaiDict::Entry{};
}

void ThaiDictTest::lookup()
{
    QFETCH(QString, word);
    QFETCH(bool, found);
    QFETCH(ThaiDict::Entry, entry);
    ThaiDict dict(kSample);
    const auto got = dict.lookup(word);
    QCOMPARE(got.has_value(), found);
    if (found)
        QCOMPARE(*got, entry);
}

void ThaiDictTest::segment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word"); // empty: none

    QTest::addRow("longer word wins") << u"น้ำแข็งใส"_qs << u"น้ำแข็ง"_qs;
    QTest::addRow("short word at the start") << u"น้ำร้อน"_qs << u"น้ำ"_qs;
    QTest::addRow("text shorter than the longest headword") << u"ไป"_qs << u"ไป"_qs;
    // Only a headword at the very start counts; the text is not searched further in.
    QTest::addRow("headword later in the text only") << u"ฉันไป"_qs << "";
    QTest::addRow("empty text") << "" << "";
}

void ThaiDictTest::segment()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    ThaiDict dict(kSample);
    const auto got = dict.segment(text);
    // A null QString equals an empty one, so rows expecting no match compare equal here.
    QCOMPARE(got ? got->first : QString(), word);
    if (got)
        QCOMPARE(got->second, *dict.lookup(word));
}

void ThaiDictTest::maxLenCountsCharacters()
{
    // น้ำแข็ง is four characters: น้ำ (with its tone mark and vowel), แ, ข็, ง.
    ThaiDict dict(kSample);
    // The same word takes seven UTF-16 units, so a limit taken from QString::size() would fail
    // here.
    QCOMPARE(dict.maxLen(), 4);
}

void ThaiDictTest::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"th-dict.tsv"_qs);
    ThaiDict dict(path);
    QVERIFY(!dict.lookup(u"น้ำ"_qs));
    QVERIFY(!dict.segment(u"น้ำ"_qs));
    QCOMPARE(dict.maxLen(), 1);
    // The copy comes after the first questions on purpose: a list once found missing stays empty,
    // even when its file turns up later.
    QVERIFY(QFile::copy(kSample, path));
    QVERIFY(!dict.lookup(u"น้ำ"_qs));
}

QTEST_GUILESS_MAIN(ThaiDictTest)
#include "tst_thaidict.moc"
