/*
 * Checks the rules behind a word row on plain data, without drawing anything: which form and entry
 * head the row, which senses stand under each reading, in what order the readings come and how
 * many are kept. Most slots are fed by a _data slot of the same name, whose rows state the input
 * and the expected outcome. The French lookups are answered by callbacks built here, so the
 * expected senses depend only on the row.
 */
#include "wordrowlogic.h"

#include <QTest>

namespace {
const Entry kXuexi{QStringLiteral("學習"), QStringLiteral("学习"), QStringLiteral("xue2 xi2"), {"to learn"}};

CleanEntry reading(const QString &pinyin, const QStringList &defs)
{
    return {pinyin, defs};
}

// A French source that gives the same entries and the same gloss whatever word it is asked about,
// and hands a word back unchanged from its second callback. The lambdas capture by value, so the
// source stays usable after the arguments are gone.
WordRowLogic::FrenchSource french(const EntryList &entries, const QString &gloss)
{
    return {[entries](const QString &) { return entries; }, [](const QString &w) { return w; },
            [gloss](const QString &) { return gloss; }};
}
}

class WordRowLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void forms_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<Entry>("entry");
        // The rows use 0 for both scripts, 1 for simplified preferred and 2 for traditional
        // preferred. The main form stays the word as written in the text; the preference only
        // decides whether the other form is shown beside it.
        QTest::addColumn<qint64>("script");
        QTest::addColumn<QString>("mainForm");
        QTest::addColumn<QString>("altForm");
        QTest::addColumn<bool>("showAlt");
        QTest::addRow("both scripts") << "學習" << kXuexi << qint64(0) << "學習" << "学习" << true;
        QTest::addRow("simplified preferred, traditional text") << "學習" << kXuexi << qint64(1) << "學習" << "学习"
                                                                << true;
        QTest::addRow("traditional preferred, simplified text") << "学习" << kXuexi << qint64(2) << "学习" << "學習"
                                                                << true;
        QTest::addRow("simplified preferred, simplified text") << "学习" << kXuexi << qint64(1) << "学习" << "學習"
                                                               << false;
        // With 0 the other form would be shown, but here it equals the main one. altForm is still
        // filled in; only showAlt turns false.
        QTest::addRow("same in both scripts") << "你" << Entry{"你", "你", "ni3", {"you"}} << qint64(0) << "你" << "你"
                                              << false;
    }
    void forms()
    {
        QFETCH(QString, word);
        QFETCH(Entry, entry);
        QFETCH(qint64, script);
        QFETCH(QString, mainForm);
        QFETCH(QString, altForm);
        QFETCH(bool, showAlt);
        const WordRowLogic::Forms f = WordRowLogic::forms(word, {entry}, script);
        QCOMPARE(f.mainForm, mainForm);
        QCOMPARE(f.altForm, altForm);
        QCOMPARE(f.showAlt, showAlt);
    }

    // Of several entries for the word, the one that is not only a variant
    // of another form gives the other script's form.
    void formsSkipVariantEntries_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("altForm");
        // Both entries share the simplified form and the pinyin, so their definitions alone tell
        // the variant from the usual entry.
        const Entry rare{"舘", "馆", "guan3", {"variant of 館|馆[guan3]"}};
        const Entry usual{"館", "馆", "guan3", {"building", "shop", "CL:家[jia1]"}};
        QTest::addRow("variant listed first") << EntryList{rare, usual} << "館";
        QTest::addRow("variant listed last") << EntryList{usual, rare} << "館";
        // With no better entry to turn to, the variant itself is used, so the row still has an
        // entry and a second form.
        QTest::addRow("only the variant") << EntryList{rare} << "舘";
        QTest::addRow("old variant first")
            << EntryList{{"舘", "馆", "guan3", {"old variant of 館"}}, usual} << "館";
        // One definition beside "variant of" is enough to make this an entry in its own right. It
        // is listed first, so it wins over the usual one and gives 舘.
        QTest::addRow("a variant with a meaning of its own is kept")
            << EntryList{{"舘", "馆", "guan3", {"variant of 館", "guesthouse"}}, usual} << "舘";
    }
    void formsSkipVariantEntries()
    {
        QFETCH(EntryList, entries);
        QFETCH(QString, altForm);
        const WordRowLogic::Forms f = WordRowLogic::forms(QStringLiteral("馆"), entries, 0);
        QCOMPARE(f.mainForm, QStringLiteral("馆"));
        QCOMPARE(f.altForm, altForm);
        // The word looked up is the simplified form, so the traditional form of the chosen entry
        // has to be the altForm: both must come from the same entry.
        QCOMPARE(f.entry.trad, altForm);
    }

    // The header shows the entry of the reading the word's class chose: 吗
    // the particle is ma5, though the dictionary lists "what?" (ma2) first.
    // Without one, the commonest reading the built character table counts
    // (说 shuo1, not the shui4 "to persuade" listed first).
    void formsFollowTheClassReading()
    {
        const EntryList entries{{"嗎", "吗", "ma2", {"(coll.) what?"}},
                                {"嗎", "吗", "ma3", {"used in 嗎啡|吗啡[ma3 fei1]"}},
                                {"嗎", "吗", "ma5", {"(question particle for \"yes-no\" questions)"}}};
        // ma2 is the first entry and ma5 the last, so the two calls together show that the reading
        // passed in decides, not the place in the list.
        QCOMPARE(WordRowLogic::forms(QStringLiteral("吗"), entries, 0, QStringLiteral("ma2")).entry.pinyin,
                 QStringLiteral("ma2"));
        QCOMPARE(WordRowLogic::forms(QStringLiteral("吗"), entries, 0, QStringLiteral("ma5")).entry.pinyin,
                 QStringLiteral("ma5"));
        const EntryList say{{"說", "说", "shui4", {"to persuade"}}, {"說", "说", "shuo1", {"to speak", "to say"}}};
        QCOMPARE(WordRowLogic::forms(QStringLiteral("说"), say, 0).entry.pinyin, QStringLiteral("shuo1"));
        // No entry reads shuo3, so the choice falls back to shuo1, just as in the call without a
        // reading.
        QCOMPARE(WordRowLogic::forms(QStringLiteral("说"), say, 0, QStringLiteral("shuo3")).entry.pinyin,
                 QStringLiteral("shuo1"));
    }

    void compactFrenchSenses_data()
    {
        QTest::addColumn<EntryList>("french");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QStringList>("senses");
        const QString longSense(41, QLatin1Char('x'));
        // "Paris" goes for its capital and the 41 letters for their length; "apprendre", "étudier"
        // and "imiter" then fill the three places, which leaves "école" out. The second entry
        // reads xue4 and adds nothing to the xue2 list.
        QTest::addRow("capitalised and long senses dropped, at most 3")
            << EntryList{{"学", "学", "xue2", {"Paris", "apprendre", longSense, "étudier", "imiter", "école"}},
                         {"学", "学", "xue4", {"autre lecture"}}}
            << QString() << QStringList{"apprendre", "étudier", "imiter"};
        // The gloss is one string, cut at its semicolon into two trimmed senses.
        QTest::addRow("no French entry: the character's gloss")
            << EntryList{} << "étudier ; apprendre" << QStringList{"étudier", "apprendre"};
        QTest::addRow("no French entry nor gloss: English, marked")
            << EntryList{} << QString() << QStringList{"to learn (en)"};
        // The only French sense is dropped for its capital, which leaves an entry without senses.
        // This differs from having no entry: the gloss "étudier" is not used, and the English
        // sense carries no "(en)" mark.
        QTest::addRow("entries with nothing usable: English")
            << EntryList{{"学", "学", "xue2", {"Paris"}}} << "étudier" << QStringList{"to learn"};
    }
    void compactFrenchSenses()
    {
        QFETCH(EntryList, french);
        QFETCH(QString, gloss);
        QFETCH(QStringList, senses);
        // There is one reading, hence one list in the result. The fetched variable french hides
        // the helper of that name, which is why the call below needs the leading ::.
        const QList<QStringList> lists = WordRowLogic::senseLists(
            QStringLiteral("学"), {reading("xue2", {"to learn"})}, true, nullptr, QStringLiteral("fr"),
            ::french(french, gloss));
        QCOMPARE(lists, QList<QStringList>{senses});
    }

    // A character gloss belongs to one reading: with two readings and no
    // French entry, each reading shows its own senses.
    void compactFrenchSensesOfTwoReadings()
    {
        const QList<CleanEntry> readings{reading("xing2", {"to walk"}), reading("hang2", {"row", "line"})};
        // The two readings give two lists in the same order, and "marcher" may appear in neither
        // of them.
        const QList<QStringList> lists = WordRowLogic::senseLists(QStringLiteral("行"), readings, true, nullptr,
                                                                  QStringLiteral("fr"), french({}, "marcher"));
        QCOMPARE(lists, (QList<QStringList>{{"to walk (en)"}, {"row (en)", "line (en)"}}));
    }

    void sensesByLanguage_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("defLang");
        QTest::addColumn<QStringList>("defTrans");
        QTest::addColumn<QList<QStringList>>("lists");
        const QList<QStringList> english{{"to learn"}, {"to study"}};
        QTest::addRow("full row: English") << false << "fr" << QStringList{} << english;
        // Each reading still gets a list, though an empty one, so that the lists keep matching the
        // readings by index.
        QTest::addRow("compact Chinese: no senses") << true << "zh-Hans" << QStringList{}
                                                    << QList<QStringList>{{}, {}};
        // English shown in place of German has no "(en)" mark, unlike the compact French row that
        // has neither entry nor gloss.
        QTest::addRow("compact German: English") << true << "de" << QStringList{} << english;
        // One translation for two readings: the first is cut at the full-width semicolon into two
        // senses, the second has none and keeps its English "to study".
        QTest::addRow("translated, full-width semicolon")
            << false << "fr" << QStringList{"apprendre；étudier"}
            << QList<QStringList>{{"apprendre", "étudier"}, {"to study"}};
    }
    void sensesByLanguage()
    {
        QFETCH(bool, small);
        QFETCH(QString, defLang);
        QFETCH(QStringList, defTrans);
        QFETCH(QList<QStringList>, lists);
        auto m = TranslationModel::create();
        m->setDefTrans(defTrans);
        const QList<CleanEntry> readings{reading("xue2", {"to learn"}), reading("xue4", {"to study"})};
        QCOMPARE(WordRowLogic::senseLists(QStringLiteral("学"), readings, small, m.get(), defLang, french({}, {})),
                 lists);
    }

    void readingOrder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("classReading");
        QTest::addColumn<QList<int>>("order");
        // The numbers are indexes into the four readings built in readingOrder(). "Bank" matches
        // the sense "bank" of hang4, index 2, whatever the case of the letters; that reading moves
        // to the front and the others keep their order, giving 2, 0, 1, 3.
        QTest::addRow("chosen translation in reading 2")
            << "Bank" << QString() << QString() << QList<int>{2, 0, 1, 3};
        // "hold" is found inside "to hold", a sense of xing2, so index 1 comes first.
        QTest::addRow("context in reading 1") << QString() << "hold" << QString() << QList<int>{1, 0, 2, 3};
        QTest::addRow("nothing preferred") << QString() << QString() << QString() << QList<int>{0, 1, 2, 3};
        // The reading is written in capitals here to show that it matches hang4 without regard to
        // case.
        QTest::addRow("the class's reading") << QString() << QString() << "HANG4" << QList<int>{2, 0, 1, 3};
        QTest::addRow("the context before the class's reading")
            << QString() << "hold" << "hang4" << QList<int>{1, 0, 2, 3};
        // The two preferences disagree: the translation points to index 2, the class's reading
        // xing2 to index 1. The translation wins, and xing2 gets no second place for it but stays
        // behind hang2.
        QTest::addRow("the chosen translation before the class's reading")
            << "Bank" << QString() << "xing2" << QList<int>{2, 0, 1, 3};
        QTest::addRow("a class's reading the row lacks") << QString() << QString() << "hang5"
                                                         << QList<int>{0, 1, 2, 3};
    }
    void readingOrder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, key);
        QFETCH(QString, classReading);
        QFETCH(QList<int>, order);
        auto m = TranslationModel::create();
        m->context = QStringLiteral("他在银行工作");
        if (!classReading.isEmpty())
            m->natureReading = classReading;
        // The key is given both as the item's third field and as its only candidate. Rows without
        // a key leave the model without items.
        if (!key.isEmpty())
            m->setItems({{"en", "EN", key, {key}, {}, std::nullopt}});
        const QList<CleanEntry> readings{reading("hang2", {"row"}), reading("xing2", {"to hold", "to go"}),
                                         reading("hang4", {"bank"}), reading("heng2", {"conduct"})};
        // Runs parallel to readings: the list at an index holds the senses of the reading at that
        // index.
        QList<QStringList> lists;
        for (const CleanEntry &r : readings)
            lists.append(r.defs);
        const std::optional<QString> c = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
        QCOMPARE(WordRowLogic::readingOrder(readings, lists, m.get(), c), order);
        // Without a model nothing is moved, not even for a chosen translation, so this holds for
        // all the rows.
        QCOMPARE(WordRowLogic::readingOrder(readings, lists, nullptr, c), (QList<int>{0, 1, 2, 3}));
    }

    void readingLimits()
    {
        EntryList entries;
        // Six entries for one word, each with a reading of its own, are more than either limit
        // lets through.
        for (const QString &p : {"a1", "b2", "c3", "d4", "e1", "f2"})
            entries.append({"字", "字", p, {QStringLiteral("sense ") + p}});
        // The checks are bounds, not exact counts: a compact row keeps two readings at most, a
        // full row three or four.
        QVERIFY(WordRowLogic::readings(entries, true).size() <= 2);
        QVERIFY(WordRowLogic::readings(entries, false).size() <= 4);
        QVERIFY(WordRowLogic::readings(entries, false).size() > 2);
    }

    void relatedArrowAndHeader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<QString>("header");
        QTest::addRow("four characters") << "图书馆员" << true << "图书馆员";
        QTest::addRow("five characters") << "图书馆员们" << false << "图书馆员们";
        QTest::addRow("Latin letter") << "卡拉OK" << false << "卡拉OK";
        // These two rows sit on either side of the limit: 40 characters pass untouched, while 41
        // become the first 40 followed by an ellipsis.
        QTest::addRow("40 characters whole") << QString(40, QChar(0x5B57)) << true << QString(40, QChar(0x5B57));
        QTest::addRow("41 characters cut") << QString(41, QChar(0x5B57)) << false
                                           << QString(40, QChar(0x5B57)) + QStringLiteral("…");
    }
    void relatedArrowAndHeader()
    {
        QFETCH(QString, text);
        QFETCH(bool, arrow);
        QFETCH(QString, header);
        // The arrow is compared for texts of up to five characters; the two long rows are there
        // for the header.
        if (text.size() <= 5)
            QCOMPARE(WordRowLogic::hasRelatedArrow(text), arrow);
        QCOMPARE(WordRowLogic::listHeader(text), header);
    }
};

QTEST_GUILESS_MAIN(WordRowLogicTest)
#include "tst_wordrowlogic.moc"
