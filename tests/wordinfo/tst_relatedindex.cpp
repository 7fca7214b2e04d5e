/*
 * Checks the lookup that answers a Chinese word with dictionary words sharing its characters,
 * ranked and cut to a maximum. An index takes its dictionary and its French glosses through
 * callables, so each case can supply a fixture, a small dictionary written on the spot, or none.
 * Most cases call answer(), which returns the list directly; words() hands it to a callback, at
 * once for a refused query and otherwise later through the event loop. The main fixture is loaded
 * once before the cases, while each case makes its own index and so starts with nothing built.
 */
#include "relatedindex.h"

#include "cedict.h"
#include "testplatform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// Keeps the answer's order, so comparing the result with a list checks the ranking too.
QStringList forms(const QList<RelatedWord> &words)
{
    QStringList out;
    for (const RelatedWord &w : words)
        out << w.word;
    return out;
}

// The callables hold the bare pointer, so the dictionary must outlive the index; a null pointer
// plays the dictionary that is not loaded. The last callable knows French for 人民 only and returns
// an empty string for other forms, which leaves them their English gloss.
RelatedIndex::Sources sourcesOn(const CEDict *dictionary, bool french = false)
{
    return {[dictionary] { return dictionary; }, [french] { return french; },
            [](const QString &form) { return form == u"人民" ? QStringLiteral("le peuple") : QString(); }};
}

} // namespace

class RelatedIndexTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other cases, and a failure here keeps them from running
    // against an empty dictionary.
    void initTestCase()
    {
        m_platform.install();
        m_dict.load(QStringLiteral(ORLYN_TEST_DATA "/wordinfo/cedict-related.txt"), QString());
        QVERIFY(m_dict.loaded());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("trad");
        QTest::addColumn<QStringList>("expected");
        // Scored by how common the other characters are, how many senses a
        // word has, its length, whether it begins with the query and whether
        // it is a four-character idiom. Left out: the query itself, single
        // characters, words of seven characters, proper nouns, entries that
        // only point elsewhere. 大人's second reading and 人蔘 (人参 too)
        // show once.
        QTest::addRow("a character, simplified")
            << QStringLiteral("人") << false
            << QStringList{"大人", "人民", "人口", "人工", "人类", "人们", "好人", "人参", "外国人", "人人", "人民币",
                           "人山人海", "人工智能"};
        // 人民币 holds both 人 and 民; 人民 itself is the query and is left out.
        QTest::addRow("two characters: only words holding both")
            << QStringLiteral("人民") << false << QStringList{"人民币"};
        QTest::addRow("a simplified character found in simplified forms")
            << QStringLiteral("国") << false << QStringList{"外国", "国家", "大国", "外国人"};
        QTest::addRow("a character no word holds") << QStringLiteral("龍") << false << QStringList{};
    }
    void answers()
    {
        QFETCH(QString, word);
        QFETCH(bool, trad);
        QFETCH(QStringList, expected);
        RelatedIndex index(sourcesOn(&m_dict));
        const QList<RelatedWord> found = index.answer(m_dict, word, trad, false);
        if (word == u"国") {
            // Equal parts score alike; only the set is fixed here.
            QStringList got = forms(found);
            got.sort();
            expected.sort();
            QCOMPARE(got, expected);
        } else {
            QCOMPARE(forms(found), expected);
        }
    }

    void traditionalFormsAreDistinct()
    {
        RelatedIndex index(sourcesOn(&m_dict));
        const QStringList found = forms(index.answer(m_dict, QStringLiteral("人"), true, false));
        QVERIFY(found.contains(QStringLiteral("人參")));
        QVERIFY(found.contains(QStringLiteral("人蔘")));
        QVERIFY(found.contains(QStringLiteral("人類")));
        QVERIFY(!found.contains(QStringLiteral("人参")));
        // One more than the 13 simplified answers: 人參 and 人蔘 are separate words here but share the
        // simplified form 人参, which shows once.
        QCOMPARE(found.size(), 14);
    }

    void aRecordCarriesItsReadingAndOneGloss()
    {
        RelatedIndex index(sourcesOn(&m_dict));
        const QList<RelatedWord> found = index.answer(m_dict, QStringLiteral("人"), false, false);
        // The id joins the word and its numbered pinyin with a bar, while the reading shown has
        // tone marks: "da4 ren2" becomes "dà rén".
        QCOMPARE(found.first(), (RelatedWord{"大人|da4 ren2", "大人", "dà rén", "adult"}));
        QCOMPARE(found.at(1), (RelatedWord{"人民|ren2 min2", "人民", "rén mín", "the people"}));
    }

    void frenchGlossesReplaceEnglishOnesWhereTheyExist()
    {
        RelatedIndex index(sourcesOn(&m_dict, true));
        const QList<RelatedWord> found = index.answer(m_dict, QStringLiteral("人"), false, true);
        // Position 1 is 人民, the one form with a French gloss, and position 2 is 人口; both rest on
        // the ranking fixed in answers_data().
        QCOMPARE(found.at(1).gloss, QStringLiteral("le peuple"));
        // No French entry: the English gloss stays.
        QCOMPARE(found.at(2).gloss, QStringLiteral("population"));
    }

    void atMostEightyWords()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("many.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second characters run from U+4E00 to U+4E63, so there are 100 different words, more
        // than the limit, and none of them is 口 doubled.
        for (int i = 0; i < 100; ++i) {
            const QString other(QChar(0x4E00 + i));
            // The first arg() fills both places marked %1 and the second puts the number into the
            // gloss.
            file.write(QStringLiteral("口%1 口%1 [kou3 yi1] /word %2/\n").arg(other).arg(i).toUtf8());
        }
        // Closing flushes the buffered lines, so the load below sees the whole file.
        file.close();
        CEDict many;
        many.load(file.fileName(), QString());
        QVERIFY(many.loaded());
        RelatedIndex index(sourcesOn(&many));
        const QList<RelatedWord> found = index.answer(many, QStringLiteral("口"), false, false);
        QCOMPARE(found.size(), RelatedIndex::kMaxResults);
        QSet<QString> ids;
        for (const RelatedWord &w : found)
            ids.insert(w.id);
        // Distinct ids show that the limit is filled with different words and not with repeats.
        QCOMPARE(ids.size(), RelatedIndex::kMaxResults);
    }

    // Characters beyond the first plane, of two code points, or outside the
    // usual Chinese blocks are found like any other.
    void charactersOfEveryKind_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");
        // This character takes two UTF-16 units in a QString, so splitting words by QChar would
        // cut it in half.
        QTest::addRow("beyond the first plane") << QStringLiteral("𠀀") << QStringList{"口𠀀", "𠀀人"};
        // The letter q and the combining dot U+0307 count as one character, though they are two
        // code points.
        QTest::addRow("two code points") << QStringLiteral("q\u0307") << QStringList{"口q\u0307", "q\u0307人"};
        QTest::addRow("in a word with a character of two code points")
            << QStringLiteral("口") << QStringList{"口q\u0307", "口𠀀"};
        QTest::addRow("in a word of phonetic symbols") << QStringLiteral("ㄅ") << QStringList{"ㄅㄧ"};
        // The file has q only with the dot, and a bare q must not match that.
        QTest::addRow("a character alone") << QStringLiteral("q") << QStringList{};
    }
    void charactersOfEveryKind()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("kinds.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("口𠀀 口𠀀 [kou3 yi1] /one/\n"
                                  "𠀀人 𠀀人 [yi1 ren2] /two/\n"
                                  "口q\u0307 口q\u0307 [kou3 q1] /three/\n"
                                  "q\u0307人 q\u0307人 [q1 ren2] /four/\n"
                                  "ㄅㄧ ㄅㄧ [b1 i1] /five/\n")
                       .toUtf8());
        file.close();
        CEDict kinds;
        kinds.load(file.fileName(), QString());
        QVERIFY(kinds.loaded());
        RelatedIndex index(sourcesOn(&kinds));
        QStringList got = forms(index.answer(kinds, word, false, false));
        // Both lists are sorted because only the set of words matters here, not the ranking.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    void refusedQueriesAnswerAtOnceAndBuildNothing_data()
    {
        QTest::addColumn<bool>("dictionaryLoaded");
        QTest::addColumn<QString>("word");
        QTest::addRow("dictionary not loaded") << false << QStringLiteral("人");
        QTest::addRow("empty word") << true << QString();
    }
    void refusedQueriesAnswerAtOnceAndBuildNothing()
    {
        QFETCH(bool, dictionaryLoaded);
        QFETCH(QString, word);
        RelatedIndex index(sourcesOn(dictionaryLoaded ? &m_dict : nullptr));
        bool called = false;
        // Starts with a dummy entry, so an empty list afterwards can only have come from the
        // callback.
        QList<RelatedWord> got{RelatedWord{"x", "x", "x", "x"}};
        index.words(word, false, [&](QList<RelatedWord> list) {
            called = true;
            got = list;
        });
        // No event loop has run since words() was called, so the callback must have run inside
        // that call.
        QVERIFY(called);
        QVERIFY(got.isEmpty());
        QVERIFY(!index.isBuilt());
    }

    // Queries made at once from several threads, before any built the
    // index: each gets the answer a query alone gets, from the one index
    // kept.
    void queriesFromManyThreadsAtOnce()
    {
        const QList<RelatedWord> alone =
            RelatedIndex(sourcesOn(&m_dict)).answer(m_dict, QStringLiteral("人"), false, false);
        QVERIFY(!alone.isEmpty());
        RelatedIndex index(sourcesOn(&m_dict));
        constexpr int kThreads = 8;
        // Sized before the threads start, so each writes its own element and nothing is
        // reallocated. The list must not be copied while they run, or operator[] would detach it.
        QList<QList<RelatedWord>> got(kThreads);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back(QThread::create(
                [&index, &got, i, this] { got[i] = index.answer(m_dict, QStringLiteral("人"), false, false); }));
        // The threads are all created first and started in a loop of their own, which brings their
        // first queries closer together.
        for (const auto &t : threads)
            t->start();
        for (const auto &t : threads)
            QVERIFY(t->wait(60000));
        QVERIFY(index.isBuilt());
        for (const QList<RelatedWord> &answer : std::as_const(got))
            QCOMPARE(answer, alone);
    }

    void queuedQueriesAnswerOnTheMainThread()
    {
        RelatedIndex index(sourcesOn(&m_dict));
        QList<RelatedWord> got;
        bool called = false;
        QThread *thread = nullptr;
        index.words(QStringLiteral("人"), false, [&](QList<RelatedWord> list) {
            called = true;
            got = list;
            thread = QThread::currentThread();
        });
        // The callback may not run inside words() for a query that needs the index; it has to wait
        // for the event loop.
        QVERIFY(!called);
        // This macro keeps processing events while it waits, which lets the queued answer reach
        // this thread; a plain sleep would not.
        QTRY_VERIFY_WITH_TIMEOUT(called, 30000);
        QCOMPARE(thread, QThread::currentThread());
        // The same 13 words that answers_data() lists for 人 in simplified form.
        QCOMPARE(got.size(), 13);
        QVERIFY(index.isBuilt());
    }

private:
    TestPlatform m_platform;
    // Shared by the cases that pass its address to sourcesOn(); their indexes are local to a case,
    // so it outlives them.
    CEDict m_dict;
};

QTEST_GUILESS_MAIN(RelatedIndexTest)
#include "tst_relatedindex.moc"
