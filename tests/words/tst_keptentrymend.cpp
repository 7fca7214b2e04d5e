#include "cedict.h"
#include "keptentrymend.h"
#include "pinyin.h"
#include "savedword.h"
#include "shownentry.h"
#include "testplatform.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(EntryList)

// Chinese words kept before the shown entry was kept, read again on the
// dictionary the build makes (data/generated): a record of the
// dictionary's first entry, a name or a variant, gets the entry its bubble
// shows first; a record the user changed, or of an entry already right,
// stays as it is.
class KeptEntryMendTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    CEDict m_dict;

    // The record the former keeping wrote: the dictionary's first entry.
    SavedWord keptBefore(const QString &word)
    {
        const EntryList entries = m_dict.lookup(word);
        const Entry &first = entries.first();
        SavedWord w = SavedWord::make(word, QStringLiteral("zh"), first.defs.mid(0, 4).join(QStringLiteral("; ")),
                                      QStringLiteral("…") + word + QStringLiteral("…"), Pinyin::marked(first.pinyin));
        w.simp = first.simp;
        w.trad = first.trad;
        return w;
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        const QString dir = QStringLiteral(ORLYN_BUILT_DATA);
        QVERIFY2(QFile::exists(dir + QStringLiteral("/cedict.txt")) && QFile::exists(dir + QStringLiteral("/hanzi.tsv")),
                 "the built data is missing: run ./scripts/build-data.sh first");
        m_dict.load(dir + QStringLiteral("/cedict.txt"), dir + QStringLiteral("/unihan.tsv"),
                    dir + QStringLiteral("/wordfreq.tsv"));
        QVERIFY(m_dict.loaded());
    }

    void aNameOrAVariantKeptBeforeIsMended_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("trad");
        QTest::addColumn<QString>("definition");
        QTest::addRow("苹果") << "苹果" << "píng guǒ" << "蘋果" << "apple";
        QTest::addRow("书") << "书" << "shū" << "書" << "book; letter; document; to write";
        QTest::addRow("王") << "王" << "wáng" << "王" << "king or monarch; best or strongest of its type; grand; great";
        QTest::addRow("法") << "法" << "fǎ" << "法" << "law; method; way; to emulate";
        QTest::addRow("和") << "和" << "hé" << "和"
                            << "(joining two nouns) and; together with; with; (math.) sum; to make peace; "
                               "(sports) to draw; to tie";
    }
    void aNameOrAVariantKeptBeforeIsMended()
    {
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, trad);
        QFETCH(QString, definition);
        SavedWord w = keptBefore(word);
        const SavedWord before = w;
        QVERIFY(KeptEntryMend::mend(w, m_dict.lookup(word)));
        QCOMPARE(w.pinyin, pinyin);
        QCOMPARE(w.simp, word);
        QCOMPARE(w.trad, trad);
        QCOMPARE(w.definition, definition);
        // Nothing else of the record moves.
        SavedWord rest = w;
        rest.pinyin = before.pinyin;
        rest.simp = before.simp;
        rest.trad = before.trad;
        rest.definition = before.definition;
        QCOMPARE(rest, before);
        // Read again, it stays.
        QVERIFY(!KeptEntryMend::mend(w, m_dict.lookup(word)));
    }

    void whatStaysAsItIs_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition"); // empty: as kept before
        QTest::addColumn<QString>("pinyin");     // empty: as kept before
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("simp"); // empty: as kept before
        QTest::addColumn<QString>("trad"); // empty: as kept before
        QTest::addRow("a definition the user chose") << "水" << "Shui ethnic group" << "" << "zh" << "" << "";
        QTest::addRow("a reading the user wrote") << "水" << "" << "shui" << "zh" << "" << "";
        QTest::addRow("its first entry is the common word") << "图书馆" << "" << "" << "zh" << "" << "";
        QTest::addRow("only a name") << "北京" << "" << "" << "zh" << "" << "";
        QTest::addRow("a Japanese word") << "水" << "" << "" << "ja" << "" << "";
        QTest::addRow("a traditional form of another entry") << "书" << "" << "" << "zh" << "" << "书";
        QTest::addRow("a simplified form of another entry") << "苹果" << "" << "" << "zh" << "苹菓" << "";
    }
    void whatStaysAsItIs()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(QString, pinyin);
        QFETCH(QString, lang);
        QFETCH(QString, simp);
        QFETCH(QString, trad);
        SavedWord w = keptBefore(word);
        w.lang = lang;
        if (!definition.isEmpty())
            w.definition = definition;
        if (!pinyin.isEmpty())
            w.pinyin = pinyin;
        if (!simp.isEmpty())
            w.simp = simp;
        if (!trad.isEmpty())
            w.trad = trad;
        const SavedWord before = w;
        QVERIFY(!KeptEntryMend::mend(w, m_dict.lookup(word)));
        QCOMPARE(w, before);
    }

    // What the mend may take and give, on entries of its own: a record of
    // an ordinary first entry stays, whatever the bubble shows first now;
    // and it is never mended to a name or to a variant.
    void onlyANameOrAVariantIsMendedToAMeaning_data()
    {
        QTest::addColumn<EntryList>("entries");
        const auto entry = [](const char *pinyin, QStringList defs) {
            return Entry{QStringLiteral("差"), QStringLiteral("差"), QString::fromLatin1(pinyin), std::move(defs)};
        };
        QTest::addRow("an ordinary first entry, shown second")
            << EntryList{entry("cha1", {QStringLiteral("see 差不多")}), entry("cha4", {QStringLiteral("to differ")})};
        QTest::addRow("a variant before a name")
            << EntryList{entry("chai1", {QStringLiteral("old variant of 钗")}), entry("Cha1", {QStringLiteral("surname Cha")})};
        QTest::addRow("a name before a variant of its reading")
            << EntryList{entry("Cha1", {QStringLiteral("surname Cha")}), entry("cha1", {QStringLiteral("variant of 茶")})};
    }
    void onlyANameOrAVariantIsMendedToAMeaning()
    {
        QFETCH(EntryList, entries);
        const Entry &first = entries.first();
        SavedWord w = SavedWord::make(QStringLiteral("差"), QStringLiteral("zh"), ShownEntry::formerKeptDefinition(entries),
                                      QStringLiteral("…差…"), Pinyin::marked(first.pinyin));
        w.simp = first.simp;
        w.trad = first.trad;
        const SavedWord before = w;
        QVERIFY(!KeptEntryMend::mend(w, entries));
        QCOMPARE(w, before);
    }

    // The file a former version wrote reads, and the mended record writes
    // back the same keys.
    void aMendedRecordKeepsItsFileForm()
    {
        SavedWord w = keptBefore(QStringLiteral("水"));
        QVERIFY(KeptEntryMend::mend(w, m_dict.lookup(QStringLiteral("水"))));
        const auto read = SavedWordFile::decode(SavedWordFile::encode({w}));
        QVERIFY(read);
        QCOMPARE(read->first(), w);
    }
};

QTEST_GUILESS_MAIN(KeptEntryMendTest)
#include "tst_keptentrymend.moc"
