/*
 * Checks how translations already shown for a word help to pick and order its dictionary senses. A
 * translation is reduced to a key, the key is looked for as a whole word in the gloss lines, and
 * the line that matches gives the reading that fits the sentence or the sense to show first. The
 * tests follow those steps in that order. The later two build a small model whose items supply the
 * keys.
 */
#include "sensematching.h"

#include <QTest>

namespace {
// Makes one item per candidate, each with that candidate alone, so that every string given becomes
// a key of its own. Put together in a single item, only the first would count, since glossKey
// looks no further.
std::shared_ptr<TranslationModel> modelWith(const QStringList &firstCandidates, const QString &context)
{
    auto m = TranslationModel::create();
    QList<TranslationModel::Item> items;
    for (const QString &c : firstCandidates)
        items.append({QStringLiteral("en"), QStringLiteral("EN"), c, QStringList{c}, {}, std::nullopt});
    m->setItems(items);
    m->context = context;
    return m;
}
}

class SenseMatchingTest : public QObject
{
    Q_OBJECT

private slots:
    void glossKey_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // The space and the full stop are stripped from both ends and the case is dropped: \"
        // Bank. \" gives bank. The text x is ignored as long as there is a candidate.
        QTest::addRow("first candidate, lowered and trimmed") << QStringList{" Bank. ", "shore"} << "x" << "bank";
        QTest::addRow("no candidates: the text") << QStringList{} << "River" << "river";
        QTest::addRow("ellipsis: none") << QStringList{"…"} << "text" << QString();
        // A key this short would match far too much, so there is none, and the text is not tried
        // in its place.
        QTest::addRow("single letter: none") << QStringList{"a"} << "text" << QString();
    }
    void glossKey()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QString, text);
        QFETCH(QString, key);
        const TranslationModel::Item item{QStringLiteral("en"), {}, text, candidates, {}, std::nullopt};
        // An empty string in the key column stands for no key at all.
        QCOMPARE(SenseMatching::glossKey(item).value_or(QString()), key);
    }

    void wholeWordMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("match");
        QTest::addRow("river bank") << "river bank ; shore" << "bank" << true;
        QTest::addRow("Bank of China") << "Bank of China" << "bank" << true;
        QTest::addRow("banking") << "banking" << "bank" << false;
        QTest::addRow("embankment") << "embankment" << "bank" << false;
        // The end of a word cannot be found with a plain regular expression \\b here: between the
        // last plus and the space there is no such boundary, and c++ would never match.
        QTest::addRow("plus taken literally") << "c++ language" << "c++" << true;
        // Read as a pattern, c+ would match the cc; the key has to be escaped first.
        QTest::addRow("plus not a repeat") << "cc language" << "c+" << false;
        QTest::addRow("dot taken literally") << "a.b" << "a.b" << true;
        QTest::addRow("dot not any character") << "axb" << "a.b" << false;
    }
    void wholeWordMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, match);
        QCOMPARE(SenseMatching::matches(text, key), match);
    }

    void readingForContext_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("gloss");
        QTest::addColumn<QStringList>("translated");
        QTest::addColumn<int>("reading"); // -1: none
        // Only the second line holds study as a whole word, so the answer is its index, counted
        // from 0.
        QTest::addRow("one reading matches") << QStringList{"study"} << "我在学习"
                                             << QStringList{"to learn", "to study ; to read"} << QStringList{} << 1;
        // A reading is given only when exactly one line matches; with two there is no telling them
        // apart.
        QTest::addRow("two match: none") << QStringList{"study"} << "我在学习"
                                         << QStringList{"study", "to study"} << QStringList{} << -1;
        // Two characters are too short to count as a sentence, although the second gloss would
        // match. The four of the other rows are enough.
        QTest::addRow("sentence of 2 characters") << QStringList{"study"} << "学习"
                                                  << QStringList{"to learn", "to study"} << QStringList{} << -1;
        // With one line there is nothing to choose between, so even a match gives no reading.
        QTest::addRow("a single gloss line") << QStringList{"study"} << "我在学习" << QStringList{"to study"}
                                             << QStringList{} << -1;
        QTest::addRow("no keys") << QStringList{} << "我在学习" << QStringList{"a", "b"} << QStringList{} << -1;
        // The translated lines run parallel to the gloss: étudier is found at index 1 there, so
        // reading 1 is chosen although no English line has it.
        QTest::addRow("translated line counts") << QStringList{"étudier"} << "我在学习"
                                                << QStringList{"to learn", "to study"}
                                                << QStringList{"apprendre", "étudier"} << 1;
        // In the first line only bank is looked at. If the text after the stop counted, shore
        // would match both lines and give none.
        QTest::addRow("only up to the first full stop")
            << QStringList{"shore"} << "我在河边" << QStringList{"bank. Also shore", "shore"} << QStringList{} << 1;
    }
    void readingForContext()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, context);
        QFETCH(QStringList, gloss);
        QFETCH(QStringList, translated);
        QFETCH(int, reading);
        const auto m = modelWith(keys, context);
        QCOMPARE(SenseMatching::readingForContext(*m, gloss, translated).value_or(-1), reading);
    }

    void orderSenses_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("senses");
        QTest::addColumn<QStringList>("ordered");
        QTest::addRow("key moves its sense first") << QStringList{"learn"} << QString()
                                                   << QStringList{"to study", "to learn"}
                                                   << QStringList{"to learn", "to study"};
        // By the key alone, to learn would come first. The sense the reader chose is looked for
        // before the keys, whatever its case.
        QTest::addRow("chosen wins over the key") << QStringList{"learn"} << "TO STUDY"
                                                  << QStringList{"to study", "to learn"}
                                                  << QStringList{"to study", "to learn"};
        // The match is lifted out and put in front; the others, a second match included, keep
        // their order.
        QTest::addRow("only the first match moves") << QStringList{"learn"} << QString()
                                                    << QStringList{"a", "learn b", "learn c"}
                                                    << QStringList{"learn b", "a", "learn c"};
        QTest::addRow("nothing matches") << QStringList{"zzz"} << QString() << QStringList{"a", "b"}
                                         << QStringList{"a", "b"};
    }
    void orderSenses()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, chosen);
        QFETCH(QStringList, senses);
        QFETCH(QStringList, ordered);
        const auto m = modelWith(keys, QStringLiteral("une phrase"));
        // An empty column means that the reader has chosen nothing, which is told by an absent
        // value and not by an empty string.
        const std::optional<QString> c = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
        QCOMPARE(SenseMatching::orderSenses(*m, senses, c), ordered);
    }
};

QTEST_GUILESS_MAIN(SenseMatchingTest)
#include "tst_sensematching.moc"
