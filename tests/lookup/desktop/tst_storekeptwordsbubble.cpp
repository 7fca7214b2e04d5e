// The bubble's side of the kept-word adapter: the stars, the chosen senses
// and the counts, kept and read back from the file.
#include "savedword.h"
#include "storekeptwords.h"
#include "testplatform.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QTest>
#include <memory>

// Works on members rather than locals, so that `init` can give every test and data row a new
// platform, store, log and adapter. Changes go through `m_kept`; results are read from `m_store`
// for the state in memory, or through `onDisk` for the state in the file.
class StoreKeptWordsBubbleTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    // The adapter gets plain pointers to the store and the log, and the log one to the store.
    // Members are destroyed in reverse order of declaration, so declaring the store first and the
    // adapter last lets each object go before the ones it points to.
    std::unique_ptr<WordStore> m_store;
    std::unique_ptr<WordLog> m_log;
    std::unique_ptr<StoreKeptWords> m_kept;

    // Asks the platform on each call, so the path follows the one installed by the latest `init`.
    // It has to be called after `install`.
    QString storePath() const { return Platform::get().dataDir + QStringLiteral("/mots.json"); }

    // The record as written to the file: a store opened afresh on it.
    std::optional<SavedWord> onDisk(const QString &word, const QString &lang) const
    {
        // The store is local to this call, so the match is returned as a copy. Only word and
        // language are compared: with several readings kept, the first in the store's order is the
        // one returned.
        const WordStore reopened(storePath());
        for (const SavedWord &w : reopened.words())
            if (w.word == word && w.lang == lang)
                return w;
        return std::nullopt;
    }

private slots:
    void init()
    {
        // Qt Test calls `init` before each test function and each data row, so the previous
        // objects are still here. They are released from the user down to the used, adapter, then
        // log, then store, before the platform they were built on is replaced.
        m_kept.reset();
        m_log.reset();
        m_store.reset();
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        // The store path comes from the installed platform, so this has to follow `install`.
        m_store = std::make_unique<WordStore>(storePath());
        m_log = std::make_unique<WordLog>(Platform::get().dataDir + QStringLiteral("/journal-mots.tsv"),
                                          m_store.get());
        m_kept = std::make_unique<StoreKeptWords>(m_store.get(), m_log.get());
    }

    void keepThenAskAgain_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addRow("Chinese character") << QStringLiteral("好") << QStringLiteral("zh");
        QTest::addRow("French word") << QStringLiteral("maison") << QStringLiteral("fr");
    }

    // Keeping, then choosing a meaning again (a second star, a sense chosen)
    // must leave the word kept, with the newer meaning.
    void keepThenAskAgain()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QVERIFY(!m_kept->isSaved(word, lang));
        QVERIFY(m_kept->saveChosenTranslation(word, lang, QStringLiteral("first"), QStringLiteral("ctx ") + word));
        QVERIFY(m_kept->isSaved(word, lang));
        // The second choice brings no sentence and a different meaning. It must update the record
        // rather than add one, hence the count of one below.
        QVERIFY(m_kept->saveChosenTranslation(word, lang, QStringLiteral("second"), std::nullopt));
        QVERIFY(m_kept->isSaved(word, lang));
        QCOMPARE(m_store->words().size(), 1);
        const auto stored = onDisk(word, lang);
        QVERIFY(stored);
        QCOMPARE(stored->definition, QStringLiteral("second"));
        // The chosen meaning is held twice, as the definition and as the translation under
        // "choisie", and both must follow the second choice.
        QCOMPARE(stored->translations.value(QStringLiteral("choisie")), QStringLiteral("second"));
    }

    void bumpCounts()
    {
        // Bumping a word that is not kept gives no count and must not create a record as a side
        // effect.
        QVERIFY(!m_kept->bump(QStringLiteral("猫"), QStringLiteral("zh")));
        QVERIFY(m_store->words().isEmpty());
        QVERIFY(m_kept->saveChosenTranslation(QStringLiteral("猫"), QStringLiteral("zh"), QStringLiteral("cat"), {}));
        // Keeping the word counts as the first star, so the first bump gives 2 and the next 3.
        QCOMPARE(m_kept->bump(QStringLiteral("猫"), QStringLiteral("zh")), std::optional<qint64>(2));
        QCOMPARE(m_kept->bump(QStringLiteral("猫"), QStringLiteral("zh")), std::optional<qint64>(3));
        QVERIFY(m_kept->isSaved(QStringLiteral("猫"), QStringLiteral("zh")));
    }

    void readingAndTranslationStored()
    {
        QVERIFY(m_kept->saveChosenTranslation(QStringLiteral("学"), QStringLiteral("zh"), QStringLiteral("learn"), {}));
        // The result of these two calls is not looked at, so the file is the only evidence that
        // they took effect.
        m_kept->setPinyin(QStringLiteral("学"), QStringLiteral("zh"), QStringLiteral("xué"));
        m_kept->setTranslation(QStringLiteral("学"), QStringLiteral("zh"), QStringLiteral("fr"),
                               QStringLiteral("apprendre"));
        const auto stored = onDisk(QStringLiteral("学"), QStringLiteral("zh"));
        QVERIFY(stored);
        QCOMPARE(stored->pinyin, QStringLiteral("xué"));
        QCOMPARE(stored->translations.value(QStringLiteral("fr")), QStringLiteral("apprendre"));
    }

    void addSense()
    {
        const QString word = QStringLiteral("行");
        const QString zh = QStringLiteral("zh");
        const QString fr = QStringLiteral("fr");
        // A sense can only be added to a word already kept; before that the call returns nothing.
        QVERIFY(!m_kept->addSense(word, zh, fr, QStringLiteral("aller"), QStringLiteral("我们行吧")));
        QVERIFY(m_kept->saveChosenTranslation(word, zh, QStringLiteral("marcher"), QStringLiteral("他很行")));

        const auto fresh = m_kept->addSense(word, zh, fr, QStringLiteral("rangée"), QStringLiteral("第一行"));
        QVERIFY(fresh);
        // The number goes on from the keep, which was 1: the new sense makes it 2, and the known
        // meaning below makes it 3. `isNew` tells the two cases apart, since the number rises in
        // both.
        QCOMPARE(fresh->number, 2);
        QVERIFY(fresh->isNew);
        // The meaning it was kept with is no new sense, only a new sentence.
        const auto known = m_kept->addSense(word, zh, fr, QStringLiteral("marcher"), QStringLiteral("我们走吧行"));
        QVERIFY(known);
        QCOMPARE(known->number, 3);
        QVERIFY(!known->isNew);

        const auto stored = onDisk(word, zh);
        QVERIFY(stored && stored->senses);
        // Two entries, although the number reached 3: the first keep adds none to this list, and
        // "rangée", the first one added, stands at 0.
        QCOMPARE(stored->senses->size(), 2);
        QCOMPARE(stored->senses->at(0).meaning, QStringLiteral("rangée"));
        QCOMPARE(stored->senses->at(0).sentence, QStringLiteral("第一行"));
    }

    void goalLineCountsKeptWords()
    {
        // The goal is changed between calls on the same adapter, so the message has to read the
        // setting afresh each time. Only its end is compared, which leaves the wording before the
        // figures free.
        m_platform->defaults->setObject(QStringLiteral("dailyGoal"), 3);
        QVERIFY(m_kept->goalMessage().endsWith(QStringLiteral(" 0/3")));
        QVERIFY(m_kept->saveChosenTranslation(QStringLiteral("水"), QStringLiteral("zh"), QStringLiteral("eau"), {}));
        QVERIFY(m_kept->goalMessage().endsWith(QStringLiteral(" 1/3")));
        // A goal of zero turns the line off: the message is empty, not " 1/0".
        m_platform->defaults->setObject(QStringLiteral("dailyGoal"), 0);
        QCOMPARE(m_kept->goalMessage(), QString());
    }
};

QTEST_GUILESS_MAIN(StoreKeptWordsBubbleTest)
#include "tst_storekeptwordsbubble.moc"
