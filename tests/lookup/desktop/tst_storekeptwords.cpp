/*
 * Keeps words through a `StoreKeptWords` over a real `WordStore` and `WordLog`, then opens a
 * second `WordStore` on the same `mots.json` and compares its records with what was handed in. The
 * second store makes the check cover what reached the file, not what the first one holds in
 * memory. Store, log and adapter are built in that order, since each takes the ones before it. The
 * tests share one platform home, so each works in a directory of its own there.
 */
#include "storekeptwords.h"
#include "testplatform.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QTest>

// The kept-word port over the program's store: what a keep hands over is what
// the record holds.
class StoreKeptWordsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    // The rows differ in which reading fields are filled: all three, the reading alone, or none.
    // Empty strings have to come back empty.
    void aKeptRecordHoldsTheEntryShown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("simp");
        QTest::addColumn<QString>("trad");
        QTest::addRow("Chinese word") << "头发" << "zh" << "tóu fa" << "头发" << "頭髮";
        QTest::addRow("word with a reading") << "学校" << "ja" << "がっこう · gakkō" << "" << "";
        QTest::addRow("word without one") << "viens" << "fr" << "" << "" << "";
    }
    void aKeptRecordHoldsTheEntryShown()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, pinyin);
        QFETCH(QString, simp);
        QFETCH(QString, trad);
        // The hash of the word gives each row its own directory. In a shared file the records of
        // earlier rows would still be there and the count of one below would fail, so two rows
        // should not use the same word.
        const QString dir = platform.home.path() + QStringLiteral("/") + QString::number(qHash(word));
        WordStore store(dir + QStringLiteral("/mots.json"));
        WordLog log(dir + QStringLiteral("/journal-mots.tsv"), &store);
        StoreKeptWords kept(store, log);
        QVERIFY(kept.keep(word, lang, QStringLiteral("def"), {{QStringLiteral("en"), QStringLiteral("hair")}},
                          QString(), KeptReading{pinyin, simp, trad}));
        WordStore again(dir + QStringLiteral("/mots.json"));
        // `QCOMPARE` leaves the test when it fails, so `first()` is not reached on an empty list.
        QCOMPARE(again.words().size(), 1);
        const SavedWord &w = again.words().first();
        QCOMPARE(w.pinyin, pinyin);
        QCOMPARE(w.simp, simp);
        QCOMPARE(w.trad, trad);
        QCOMPARE(w.translations.value(QStringLiteral("en")), QStringLiteral("hair"));
        // No kind was passed to `keep`, so none may be read back; `aPhraseKeepsItsKind` covers the
        // other case.
        QCOMPARE(w.kind, std::nullopt);
    }

    // A second reading of a kept Chinese word is a record of its own, with
    // its sentence; taking it away leaves the first.
    void aSecondReadingIsASecondRecord()
    {
        const QString dir = platform.home.path() + QStringLiteral("/readings");
        WordStore store(dir + QStringLiteral("/mots.json"));
        WordLog log(dir + QStringLiteral("/journal-mots.tsv"), &store);
        StoreKeptWords kept(store, log);
        const QString word = QStringLiteral("还");
        const QString zh = QStringLiteral("zh");
        QVERIFY(kept.keep(word, zh, QStringLiteral("still"), {}, QStringLiteral("我还没吃。"),
                          KeptReading{QStringLiteral("hái"), word, QStringLiteral("還")}));
        // Word and language match the record just kept, but the reading differs, and that alone
        // must make the answer no.
        QVERIFY(!kept.isSaved(word, zh, QStringLiteral("huán")));
        QVERIFY(kept.keep(word, zh, QStringLiteral("to return"), {}, QStringLiteral("明天我要还书。"),
                          KeptReading{QStringLiteral("huán"), word, QStringLiteral("還")}));
        WordStore again(dir + QStringLiteral("/mots.json"));
        QCOMPARE(again.words().size(), 2);
        // The later keep comes first: "huán" is at 0 and the older "hái" at 1.
        QCOMPARE(again.words().at(0).pinyin, QStringLiteral("huán"));
        QCOMPARE(again.words().at(0).context, QStringLiteral("明天我要还书。"));
        QCOMPARE(again.words().at(1).pinyin, QStringLiteral("hái"));
        QVERIFY(kept.forget(word, zh, QStringLiteral("huán")));
        // `again` was opened before the reading was taken away, so the result is checked on the
        // store the adapter works on.
        QCOMPARE(store.words().size(), 1);
        QCOMPARE(store.words().first().pinyin, QStringLiteral("hái"));
        QVERIFY(kept.isSaved(word, zh, QStringLiteral("hái")));
        QVERIFY(!kept.isSaved(word, zh, QStringLiteral("huán")));
    }

    // A phrase is kept as one, and read back as one.
    void aPhraseKeepsItsKind()
    {
        const QString dir = platform.home.path() + QStringLiteral("/phrase");
        WordStore store(dir + QStringLiteral("/mots.json"));
        WordLog log(dir + QStringLiteral("/journal-mots.tsv"), &store);
        StoreKeptWords kept(store, log);
        QVERIFY(kept.keep(QStringLiteral("ice cream"), QStringLiteral("en"), QStringLiteral("glace"), {}, QString(),
                          KeptReading{}, QStringLiteral("phrase")));
        WordStore again(dir + QStringLiteral("/mots.json"));
        QCOMPARE(again.words().size(), 1);
        QCOMPARE(again.words().first().kind, std::optional<QString>(QStringLiteral("phrase")));
    }
};

QTEST_GUILESS_MAIN(StoreKeptWordsTest)
#include "tst_storekeptwords.moc"
