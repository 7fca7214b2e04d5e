/*
 * Checks how WordStore edits kept entries: adding senses, changing their meanings, cutting
 * sentences in two, saving chosen translations and structures, and removing words. A test usually
 * opens a store through WordsSetup, adds entries, makes one change and reads the result back from
 * disk, so an edit must reach the file before the call returns. An entry's own definition and
 * sentence are sense 0, and its senses list starts at sense 1. Edits that can be undone return
 * what restore() or putBack() needs, and the undo is compared byte for byte with the earlier file.
 */
#include "wordsfixture.h"

#include <QTest>

using namespace WordsFixture;

namespace {
QStringList wordsOf(const QList<SavedWord> &list)
{
    QStringList out;
    for (const SavedWord &w : list)
        out << w.word;
    return out;
}

// Builds a Chinese entry meaning "study" with numbered extra senses: extra = 2 gives m1 with 句子1
// and m2 with 句子2. Each carries a sentence meaning "typed", so a test can see whether an edit
// keeps or clears it. With extra = 0 the senses are left as make() set them.
SavedWord withSenses(const QString &text, const QString &context, int extra)
{
    SavedWord w = SavedWord::make(text, QStringLiteral("zh"), QStringLiteral("study"), context);
    if (extra > 0) {
        w.senses = QList<Sense>();
        for (int i = 1; i <= extra; ++i)
            w.senses->append({QStringLiteral("m%1").arg(i), QStringLiteral("句子%1").arg(i), text, 5, QStringLiteral("typed"),
                              QStringLiteral("auto")});
    }
    return w;
}
} // namespace

class WordSensesTest : public QObject
{
    Q_OBJECT

private slots:
    void addSense_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("count"); // 0: nothing stored
        QTest::addColumn<bool>("newMeaning");
        // The entry starts with three senses, its own and two extra. A sentence equal to the
        // entry's own, or to the word itself once trimmed, brings nothing new and is refused, as
        // is a blank meaning.
        QTest::addRow("the entry's own sentence") << "learn" << "我学习" << 0 << false;
        QTest::addRow("the word itself") << "learn" << " 学习 " << 0 << false;
        QTest::addRow("blank meaning") << "  " << "新句子" << 0 << false;
        // The count includes the entry's own sense, so one more makes 4. "Study" in the next row
        // also adds a sentence, but case is ignored when meanings are compared with the definition
        // "study", so it is not reported as a new meaning.
        QTest::addRow("a new sentence and meaning") << " learn " << "新句子" << 4 << true;
        QTest::addRow("the definition in other case") << "Study" << "新句子" << 4 << false;
        // 句子1 is already held by the first extra sense, which is rewritten in place, so the total
        // stays 3.
        QTest::addRow("a sentence already held: replaced, total 3") << "learning" << "句子1" << 3 << true;
    }
    void addSense()
    {
        QFETCH(QString, meaning);
        QFETCH(QString, sentence);
        QFETCH(int, count);
        QFETCH(bool, newMeaning);
        WordsSetup s;
        WordStore &store = s.open();
        store.add(withSenses(QStringLiteral("学习"), QStringLiteral("我学习"), 2));
        const QByteArray before = s.file();
        const auto added = store.addSense(QStringLiteral("学习"), QStringLiteral("zh"), QStringLiteral("學習"), meaning,
                                          sentence);
        QCOMPARE(added.has_value(), count > 0);
        if (!added) {
            // A refusal must leave the file exactly as it was, not merely report nothing.
            QCOMPARE(s.file(), before);
            return;
        }
        QCOMPARE(added->count, count);
        QCOMPARE(added->newMeaning, newMeaning);
        const QList<Sense> senses = *s.onDisk().first().senses;
        // The list on disk is one shorter than the count because sense 0 is stored in the entry's
        // own fields.
        QCOMPARE(senses.size(), count - 1);
        // A replaced sense keeps its place, here the first of the list, while a new one goes to
        // the end.
        const Sense &changed = count == 3 ? senses.first() : senses.last();
        QCOMPARE(changed.meaning, meaning.trimmed());
        QCOMPARE(changed.target, QStringLiteral("學習"));
        // Neither case leaves an automatic translation on the sense. The typed one survives a
        // replacement, since it belongs to the sentence and that has not changed; a new sense
        // starts without one.
        QCOMPARE(changed.sentenceAuto, std::nullopt);
        QCOMPARE(changed.sentenceMeaning, count == 3 ? std::optional<QString>(QStringLiteral("typed")) : std::nullopt);
    }

    void sentenceMeanings()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(withSenses(QStringLiteral("学习"), QStringLiteral("我学习"), 1));
        const QUuid id = store.words().first().id;
        // A missing meaning leaves the definition alone, and a blank sentence meaning is stored as
        // absent, not as an empty text.
        store.setSentenceMeaning(id, 0, std::nullopt, QStringLiteral("   "), false);
        QCOMPARE(s.onDisk().first().definition, QStringLiteral("study"));
        QCOMPARE(s.onDisk().first().sentenceMeaning, std::nullopt);
        // The last argument chooses the field: true stores the text as the automatic translation,
        // false as the typed one. Both texts are trimmed.
        store.setSentenceMeaning(id, 0, QStringLiteral(" learn "), QStringLiteral(" J'apprends "), true);
        QCOMPARE(s.onDisk().first().definition, QStringLiteral("learn"));
        QCOMPARE(s.onDisk().first().sentenceAuto, std::optional<QString>(QStringLiteral("J'apprends")));
        // Sense 1 is the first element of the list, hence the shift by one between this call and
        // the check below.
        store.setSentenceMeaning(id, 1, QStringLiteral("m"), QStringLiteral("t"), false);
        QCOMPARE(s.onDisk().first().senses->first().sentenceMeaning, std::optional<QString>(QStringLiteral("t")));
        store.setSentenceMeaning(id, 2, QStringLiteral("x"), QStringLiteral("y"), false); // no such sense
        QCOMPARE(s.onDisk().first().senses->size(), 1);
        // Unlike the blank text given to setSentenceMeaning() above, an empty text here is stored
        // as present but empty. The two states differ in the file's data, so they must not be
        // merged.
        store.setMeaning(id, 0, QStringLiteral("learn"), QString());
        QCOMPARE(s.onDisk().first().sentenceMeaning, std::optional<QString>(QString()));
    }

    void cuts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("sense");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("entries"); // words after the cut; empty: no cut
        QTest::addColumn<QString>("sentence");    // the first entry's sentence for that sense
        // The comma is character 3, so cutting at 4 gives "我想去，" and "但是没时间". The word lies in the
        // left half, which is kept without its trailing comma; the right half is dropped because a
        // plain word stays one entry.
        QTest::addRow("word: fullwidth comma trimmed") << "" << "我" << 0 << "我想去，但是没时间" << 4
                                                       << QStringList{"我"} << "我想去";
        // Same cut, but 时间 occurs in the right half alone, so that half becomes the sentence.
        QTest::addRow("word found only on the right") << "" << "时间" << 0 << "我想去，但是没时间" << 4
                                                      << QStringList{"时间"} << "但是没时间";
        // The cut at 3 leaves the comma at the start of the right half, where it is trimmed too.
        // The entry's sense 1 really holds 句子1, so the halves come from the text passed in, not
        // from the stored sentence.
        QTest::addRow("word: sense 1") << "" << "我" << 1 << "句子一，我们" << 3 << QStringList{"我"} << "我们";
        // A phrase is its own sentence, so both halves are worth keeping: the entry becomes the
        // first and a new entry, placed just after it, holds the second.
        QTest::addRow("phrase: two entries") << "phrase" << "我想去，但是没时间" << 0 << "我想去，但是没时间" << 3
                                             << QStringList{"我想去", "但是没时间"} << "我想去";
        // A cut at either end would leave an empty half, so positions 0 and 2 of "ab" are refused.
        // The row "a，" fails the same way once its right half is trimmed.
        QTest::addRow("position 0") << "phrase" << "ab" << 0 << "ab" << 0 << QStringList{} << "";
        QTest::addRow("position at the end") << "phrase" << "ab" << 0 << "ab" << 2 << QStringList{} << "";
        QTest::addRow("a half of separators only") << "phrase" << "a，" << 0 << "a，" << 1 << QStringList{} << "";
        // A sense the entry does not have: nothing cut, nothing written.
        QTest::addRow("word: sense 2 of one") << "" << "我" << 2 << "我想去，但是没时间" << 4 << QStringList{} << "";
    }
    void cuts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, word);
        QFETCH(int, sense);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QStringList, entries);
        QFETCH(QString, sentence);
        WordsSetup s;
        WordStore &store = s.open();
        SavedWord w = withSenses(word, text, 1);
        if (!kind.isEmpty())
            w.kind = kind;
        // A review step is set to tell the halves apart later: the first keeps its progress at 3,
        // the added one has none.
        w.reviewStep = 3;
        store.add(w);
        // A minute passes, so the date of the added half can be told from the date of the original
        // entry.
        s.platform->clock->advance(60000);
        const QByteArray before = s.file();
        const auto cut = store.splitSentence(w.id, sense, text, position);
        QCOMPARE(cut.has_value(), !entries.isEmpty());
        if (!cut) {
            QCOMPARE(s.file(), before);
            return;
        }
        const QList<SavedWord> disk = s.onDisk();
        QCOMPARE(wordsOf(disk), entries);
        QCOMPARE(sense == 0 ? disk.first().context : disk.first().senses->at(sense - 1).sentence, sentence);
        QCOMPARE(disk.first().reviewStep, std::optional<qint64>(3));
        // For sense 0 the uncut text is kept in fullContext, so the whole sentence can still be
        // shown after the cut.
        if (sense == 0)
            QCOMPARE(disk.first().fullContext, std::optional<QString>(text));
        // An id is returned for the added entry when a phrase was cut; without one, restore() has
        // a single entry to put right.
        QCOMPARE(cut->addedId.has_value(), entries.size() == 2);
        if (cut->addedId) {
            QCOMPARE(disk.at(1).id, *cut->addedId);
            QCOMPARE(disk.at(1).reviewStep, std::nullopt);
            QCOMPARE(disk.at(1).date, RefDate::now());
            QCOMPARE(disk.at(1).fullContext, std::optional<QString>(text));
        }
        // Undoing the cut gives the file back as it was.
        store.restore(cut->previous, cut->addedId);
        QCOMPARE(s.file(), before);
    }

    // The undo of a cut whose first half is gone still removes the second
    // half, and says so in the file.
    void undoingACutAfterItsFirstHalfIsGone()
    {
        WordsSetup s;
        WordStore &store = s.open();
        SavedWord w = withSenses(QStringLiteral("我想去，但是没时间"), QString(), 0);
        w.kind = QStringLiteral("phrase");
        store.add(w);
        const auto cut = store.splitSentence(w.id, 0, w.word, 3);
        QVERIFY(cut && cut->addedId);
        store.removeWords({w.id});
        QCOMPARE(wordsOf(s.onDisk()), QStringList{"但是没时间"});
        // The first half was removed by the user, so the undo does not bring it back. It must
        // still drop the added half instead of giving up because the original entry is not found.
        store.restore(cut->previous, cut->addedId);
        QVERIFY(store.words().isEmpty());
        QVERIFY(s.onDisk().isEmpty());
        // An emptied store is written as an empty list. Without that write the removed half would
        // come back at the next start, which the fresh store below rules out.
        QCOMPARE(s.file(), QByteArray("[]\n"));
        const WordStore fresh(s.path());
        QVERIFY(fresh.words().isEmpty());
    }

    void chosenTranslationKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("kind");
        // With spaced writing the words are counted: three make a "mot", four a "phrase", and the
        // double blank does not count as an extra word.
        QTest::addRow("three French words") << "un deux trois" << "fr" << "mot";
        QTest::addRow("four French words") << "un  deux trois quatre" << "fr" << "phrase";
        // For Chinese the characters are counted: three still make a word, five a phrase. The
        // blank in 我想去北 京 changes nothing, and "zh-Hant" follows the same rule as "zh".
        QTest::addRow("你好吗") << "你好吗" << "zh" << "mot";
        QTest::addRow("five Han") << "我想去北京" << "zh" << "phrase";
        QTest::addRow("four Han, a blank, one more") << "我想去北 京" << "zh-Hant" << "phrase";
        QTest::addRow("four kana") << "ありがと" << "ja" << "mot";
    }
    void chosenTranslationKinds()
    {
        QFETCH(QString, text);
        QFETCH(QString, lang);
        QFETCH(QString, kind);
        WordsSetup s;
        WordStore &store = s.open();
        QVERIFY(store.saveChosenTranslation(text, lang, QStringLiteral("choix")));
        const SavedWord w = s.onDisk().first();
        QCOMPARE(w.kindLabel(), kind);
        // Without a context argument, the chosen text serves as its own context.
        QCOMPARE(w.context, text);
        QCOMPARE(w.definition, QStringLiteral("choix"));
        QCOMPARE(w.translations, (QMap<QString, QString>{{"choisie", "choix"}}));
        QVERIFY(!w.hits && !w.place && !w.app);
    }

    void chosenTranslationOfAKeptWordKeepsItsPlace()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("a")));
        store.add(word(QStringLiteral("b")));
        store.saveChosenTranslation(QStringLiteral("a"), QStringLiteral("fr"), QStringLiteral("A!"), QStringLiteral("ctx"));
        const QList<SavedWord> disk = s.onDisk();
        // The store lists the latest entry first, so b precedes a. Saving a translation for a
        // updates that entry where it stands instead of moving it to the front.
        QCOMPARE(wordsOf(disk), (QStringList{"b", "a"}));
        QCOMPARE(disk.at(1).definition, QStringLiteral("A!"));
        QCOMPARE(disk.at(1).translations.value("choisie"), QStringLiteral("A!"));
        QVERIFY(disk.at(1).lastSeen.has_value());
        // The context "ctx" is not applied to a word already kept; the earlier empty one stays.
        QCOMPARE(disk.at(1).context, QString());
    }

    // A structure and a plain word with the same text are separate entries, so the first
    // addStructure() does not touch the word. The second call finds the structure and replaces its
    // meaning and context: three calls leave two entries.
    void structures()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("不但…而且"), QStringLiteral("zh")));
        store.addStructure(QStringLiteral("不但…而且"), QStringLiteral("non seulement"), QStringLiteral("zh"), QStringLiteral("c1"));
        s.platform->clock->advance(1000);
        store.addStructure(QStringLiteral("不但…而且"), QStringLiteral("mais aussi"), QStringLiteral("zh"), QStringLiteral("c2"));
        const QList<SavedWord> disk = s.onDisk();
        QCOMPARE(disk.size(), 2);
        QCOMPARE(disk.first().kind, std::optional<QString>(QStringLiteral("structure")));
        // The stored definition carries the prefix, although callers pass the bare meaning.
        QCOMPARE(disk.first().definition, QStringLiteral("Structure — mais aussi"));
        QCOMPARE(disk.first().context, QStringLiteral("c2"));
        QCOMPARE(disk.at(1).kind, std::nullopt);
    }

    void entryOfASentence()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(withSenses(QStringLiteral("Mot"), QStringLiteral("Mot"), 0));
        store.add(withSenses(QStringLiteral("mot"), QString(), 0));
        // Neither entry has a real sentence: the first one's context merely repeats the word, the
        // second one's is empty.
        QCOMPARE(store.entryWithSentence(QStringLiteral("mot")), std::nullopt);
        store.add(withSenses(QStringLiteral("MOT"), QStringLiteral("Un mot ici"), 0));
        // The search ignores case, so "mot" finds MOT, even though add() keeps the three spellings
        // as separate entries.
        QCOMPARE(store.entryWithSentence(QStringLiteral("mot"))->context, QStringLiteral("Un mot ici"));
        // The newest entry, MOT, is first in the list and goes; an id that matches no entry is
        // ignored.
        store.removeWords({store.words().first().id, QUuid::createUuid()});
        QCOMPARE(wordsOf(s.onDisk()), (QStringList{"mot", "Mot"}));
    }

    // Removing words and taking the removal back gives the same file, byte
    // for byte; a word kept again meanwhile is not doubled.
    void removalTakenBack_data()
    {
        QTest::addColumn<QList<int>>("removed");
        // The numbers are positions in the store's list, newest first, so 0 is e and 4 is a. Gaps
        // and both ends are covered because putting several entries back shifts the positions of
        // those after them.
        QTest::addRow("one in the middle") << QList<int>{2};
        QTest::addRow("first and last") << QList<int>{0, 4};
        QTest::addRow("three apart") << QList<int>{0, 2, 3};
        QTest::addRow("all") << QList<int>{0, 1, 2, 3, 4};
    }
    void removalTakenBack()
    {
        QFETCH(QList<int>, removed);
        WordsSetup s;
        WordStore &store = s.open();
        for (const char *w : {"a", "b", "c", "d", "e"})
            store.add(withSenses(QString::fromLatin1(w), QString(), 0));
        const QByteArray before = s.file();
        QSet<QUuid> ids;
        // The ids are gathered before the removal, since positions change once an entry is gone.
        for (int i : removed)
            ids.insert(store.words().at(i).id);
        const auto taken = store.removeWords(ids);
        QCOMPARE(taken.size(), removed.size());
        QCOMPARE(store.words().size(), 5 - removed.size());
        store.putBack(taken);
        QCOMPARE(s.file(), before);
        // A second putBack() with the same entries finds them all present and adds none, so
        // repeating an undo does no harm.
        store.putBack(taken);
        QCOMPARE(store.words().size(), 5);
        QCOMPARE(s.file(), before);
    }
};

// No window is needed here; the macro supplies a main() with a QCoreApplication. Unlike the
// journal's tests, these do not set a time zone.
QTEST_GUILESS_MAIN(WordSensesTest)
#include "tst_wordsenses.moc"
