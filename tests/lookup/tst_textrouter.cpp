/*
 * Exercises the text router at two levels: the route chosen for a text, then the lookups and
 * bubbles that follow. A test seeds the rig's dictionary or terms, calls the router, and reads the
 * panels, the toasts and the list of "lang:word" questions asked. Latin-script lookups wait in the
 * rig's task queue, so they must be drained or run one by one before anything is checked. The term
 * and Chinese lookups here show their bubble or toast without that step.
 */
#include "bubblepresenter.h"
#include "loc.h"
#include "lookupfakes.h"
#include "testplatform.h"
#include "textrouter.h"

#include <QTest>

// QTest keeps column values by meta type, so the enum is declared as one before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(TextRouter::Route)

// Where picked and selected text goes, and the lookups that follow.
class TextRouterTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // The word fills the first two fields alike. The default pinyin is a filler: the one test that
    // checks pinyin passes its own.
    static Entry entry(const QString &simp, const QString &pinyin = QStringLiteral("tu2"))
    {
        return Entry{simp, simp, pinyin, {QStringLiteral("sense")}};
    }
    // Carries no definition and uses the word as its own context, so a test that expects another
    // context proves the router put it there.
    static HoverResult word(const QString &w, const QString &lang)
    {
        return HoverResult::word(w, lang, std::nullopt, std::nullopt, std::nullopt, w);
    }

private slots:
    void initTestCase() { platform.install(); }

    void route_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextRouter::Route>("route");
        using R = TextRouter::Route;
        QTest::addRow("one word") << "hello" << R::Word;
        QTest::addRow("two words") << "hello world" << R::Sentence;
        // One word only, yet the comma is enough to make it a sentence; blanks around a word, in
        // the next row, are not.
        QTest::addRow("word and comma") << "hello," << R::Sentence;
        QTest::addRow("blanks around one word") << "  hello " << R::Word;
        QTest::addRow("4 Han characters in the dictionary") << "图书馆员" << R::Word;
        // Same length as the row above. Only the dictionary entry seeded in route() separates a
        // word from a sentence at four characters.
        QTest::addRow("4 Han characters unknown") << "天地玄黄" << R::Sentence;
        QTest::addRow("5 Han characters") << "我在图书馆" << R::Sentence;
        QTest::addRow("Han with a full stop") << "图书。" << R::Sentence;
        QTest::addRow("Han with a Chinese comma") << "图，书" << R::Sentence;
        // Not in the dictionary either, but a single character is still a word, unlike the four
        // unknown ones above.
        QTest::addRow("one Han character") << "书" << R::Word;
        QTest::addRow("Han mixed with Latin") << "图书abc" << R::Word;
        // Three Han characters that are also a seeded term: the term route wins over the word
        // route.
        QTest::addRow("a term of the work") << "魔法石" << R::Term;
        QTest::addRow("6 kana") << "ひらがなです" << R::Word;
        // One kana more than the row above, which puts the limit for a word at six.
        QTest::addRow("7 kana") << "ひらがなですね" << R::Sentence;
    }
    void route()
    {
        QFETCH(QString, text);
        QFETCH(TextRouter::Route, route);
        LookupRig rig;
        // Seeded alike for all rows, so the route depends on the row's text alone.
        rig.dictionary->chinese.insert(QStringLiteral("图书馆员"), {entry(QStringLiteral("图书馆员"))});
        rig.terms->terms.insert(QStringLiteral("魔法石"), {QStringLiteral("魔法石"), QStringLiteral("Philosopher's Stone"),
                                                          QStringLiteral("Harry")});
        QCOMPARE(rig.lookup->router().route(text), route);
    }

    void termBubble()
    {
        LookupRig rig;
        // The middle character 法 gets no entry. The pinyin is put together from the single
        // characters, and the expected "mo2 shi2" shows that an unknown one is skipped without
        // leaving a double blank.
        rig.dictionary->chinese.insert(QStringLiteral("魔"), {entry(QStringLiteral("魔"), QStringLiteral("mo2"))});
        rig.dictionary->chinese.insert(QStringLiteral("石"), {entry(QStringLiteral("石"), QStringLiteral("shi2"))});
        rig.terms->terms.insert(QStringLiteral("魔法石"), {QStringLiteral("魔法石"), QStringLiteral("la Pierre"),
                                                          QStringLiteral("Harry")});
        rig.lookup->router().showTextBubble(QStringLiteral("魔法石"), false, QString(), QString(), {10, 10});
        // Checked before first() below: a failed QCOMPARE leaves the function, so an empty list is
        // never read.
        QCOMPARE(rig.panels->panels.size(), 1);
        const HoverResult r = *rig.panels->panels.first().result;
        QCOMPARE(r.entries.first().pinyin, QStringLiteral("mo2 shi2"));
        // Built from the term's second and third fields, translation and work, as "la Pierre" + "
        // (Harry)".
        QCOMPARE(r.entries.first().defs, QStringList{QStringLiteral("📘 la Pierre (Harry)")});
        QCOMPARE(r.context, QStringLiteral("魔法石"));
        QCOMPARE(rig.terms->recognized, QStringList{QStringLiteral("Harry")});
    }

    void wordLookupTries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefLatin");
        QTest::addColumn<QString>("foundIn"); // "lang:word" the dictionary holds; empty: none
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French, found") << "pleut" << "fr" << "fr:pleut" << QStringList{"fr:pleut"} << "pleut";
        QTest::addRow("French miss, one English retry")
            << "rain" << "fr" << "en:rain" << QStringList{"fr:rain", "en:rain"} << "rain";
        QTest::addRow("English miss, one French retry")
            << "pleut" << "en" << "fr:pleut" << QStringList{"en:pleut", "fr:pleut"} << "pleut";
        // Both languages miss, so the empty last column asks for a toast in place of a bubble.
        QTest::addRow("nowhere") << "xyzzy" << "fr" << "" << QStringList{"fr:xyzzy", "en:xyzzy"} << "";
    }
    void wordLookupTries()
    {
        QFETCH(QString, text);
        QFETCH(QString, prefLatin);
        QFETCH(QString, foundIn);
        QFETCH(QStringList, asked);
        QFETCH(QString, shown);
        LookupRig rig;
        rig.settings.prefLatin.set(prefLatin);
        if (!foundIn.isEmpty()) {
            // "fr:pleut" gives parts[0] = "fr", the dictionary to fill, and parts[1] = "pleut",
            // the word to put in it.
            const QStringList parts = foundIn.split(QLatin1Char(':'));
            rig.dictionary->words[parts[0]].insert(parts[1], word(parts[1], parts[0]));
        }
        rig.lookup->router().showTextBubble(text, false, QStringLiteral("Il pleut."), QString(), {10, 10});
        // One drain covers the first try and the retry in the other language.
        rig.tasks->drain();
        // Compares the whole list, so a wrong order, a repeated question or a third language would
        // fail.
        QCOMPARE(rig.dictionary->asked, asked);
        if (shown.isEmpty()) {
            QVERIFY(rig.panels->panels.isEmpty());
            // Exactly one toast for the whole lookup, not one for each language tried.
            QCOMPARE(rig.toastTexts(), QStringList{Loc::t(QStringLiteral("Pas de définition pour")) + " « " + text + " »"});
        } else {
            QCOMPARE(rig.panels->panels.first().result->text, shown);
            // The dictionary's result had the word itself as context; the sentence given to
            // showTextBubble must have replaced it.
            QCOMPARE(rig.panels->panels.first().result->context, QStringLiteral("Il pleut."));
        }
    }

    void capitalisedWordTriedAsWritten()
    {
        LookupRig rig;
        rig.dictionary->words[QStringLiteral("en")].insert(QStringLiteral("Paris"), word(QStringLiteral("Paris"), "en"));
        // The comma is dropped, then the lower-case form is tried before the written one, in
        // French and then in English. No Latin preference is set here.
        rig.lookup->router().lookupWord(QStringLiteral("Paris,"));
        rig.tasks->drain();
        QCOMPARE(rig.dictionary->asked,
                 (QStringList{"fr:paris", "fr:Paris", "en:paris", "en:Paris"}));
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("Paris"));
    }

    void openedFromAFrenchBubbleStaysFrench()
    {
        LookupRig rig;
        // The preference points to English, so a first question in French can only come from the
        // French bubble on screen.
        rig.settings.prefLatin.set(QStringLiteral("en"));
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("vite"), word(QStringLiteral("vite"), "fr"));
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens"), "fr"), false, {10, 10});
        rig.lookup->router().showTextBubble(QStringLiteral("vite"), true, QString(), QString(), {10, 10});
        rig.tasks->drain();
        QCOMPARE(rig.dictionary->asked.first(), QStringLiteral("fr:vite"));
    }

    void failedLookupClearsPinNextAndPin()
    {
        LookupRig rig;
        // A pinned bubble is on screen and the next bubble should open pinned.
        rig.state().pinNext = true;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens"), "fr"), false, {10, 10});
        QVERIFY(rig.state().pinned);
        // Raised again so that the failing lookup starts with both a pinned bubble and a pin
        // waiting for the next one.
        rig.state().pinNext = true;
        rig.lookup->router().lookupText(QStringLiteral("xyzzy"), false, QString());
        rig.tasks->drain();
        QVERIFY(!rig.state().pinNext);
        QVERIFY(!rig.state().pinned); // hover reading is not left suspended
        QVERIFY(!rig.state().panel);
        // The next hover bubble opens unpinned.
        rig.reader->words.append({QRectF(0, 0, 500, 500), word(QStringLiteral("pleut"), "fr")});
        // The word's area covers 0 to 500 on both axes, so this point lies on it. A pinNext left
        // over from the failed lookup would make this bubble pinned.
        rig.moveTo({100, 100});
        rig.run(300);
        QVERIFY(rig.state().panel);
        QVERIFY(!rig.state().pinned);
    }

    void olderTextLookupIsDropped_data()
    {
        QTest::addColumn<bool>("oneWord"); // lookupWord rather than lookupText
        QTest::addRow("text") << false;
        QTest::addRow("one word") << true;
    }
    void olderTextLookupIsDropped()
    {
        QFETCH(bool, oneWord);
        LookupRig rig;
        // Both words exist, so the late answer would have a bubble to show if it were not dropped.
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("lent"), word(QStringLiteral("lent"), "fr"));
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("vite"), word(QStringLiteral("vite"), "fr"));
        rig.settings.prefLatin.set(QStringLiteral("fr"));
        // Nothing is drained between the two calls, so both lookups are pending together: "lent"
        // at index 0, "vite" at index 1.
        for (const QString &text : {QStringLiteral("lent"), QStringLiteral("vite")}) {
            if (oneWord)
                rig.lookup->router().lookupWord(text);
            else
                rig.lookup->router().lookupText(text, true, QString());
        }
        rig.tasks->runOne(1); // the newer answers first
        rig.tasks->runOne(0); // the older one comes late
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("vite"));
    }

    void chineseWordLookup()
    {
        LookupRig rig;
        rig.dictionary->chinese.insert(QStringLiteral("图书馆"), {entry(QStringLiteral("图书馆"))});
        // The dictionary holds only the first three of these five characters. The bubble takes the
        // entry for 图书馆 but keeps the full text as its own.
        rig.lookup->router().lookupWord(QStringLiteral("图书馆员们"));
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("图书馆员们"));
        QCOMPARE(rig.panels->panels.first().result->entries.first().simp, QStringLiteral("图书馆"));
        // Set to show that a failed Chinese lookup clears it as well, like the Latin one above.
        rig.state().pinNext = true;
        rig.lookup->router().lookupWord(QStringLiteral("龘"));
        QVERIFY(!rig.state().pinNext);
        QCOMPARE(rig.toastTexts().last(), "« 龘 » " + Loc::t(QStringLiteral("n'est pas dans le dictionnaire")));
    }

    void switchLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("prefLatin");
        QTest::addColumn<QString>("prefHan");
        QTest::addRow("fr") << "fr" << "fr" << "zh";
        QTest::addRow("en") << "en" << "en" << "zh";
        // Japanese changes the Han preference and leaves the Latin one empty; French and English
        // do the reverse.
        QTest::addRow("ja") << "ja" << "" << "ja";
        QTest::addRow("ru leaves the Han preference alone") << "ru" << "" << "zh";
    }
    void switchLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, prefLatin);
        QFETCH(QString, prefHan);
        LookupRig rig;
        // Stored under the new language only, so the bubble shows that the word was looked up
        // again there.
        rig.dictionary->words[code].insert(QStringLiteral("mot"), word(QStringLiteral("mot"), code));
        rig.lookup->router().switchLanguage(code, QStringLiteral("mot"), QStringLiteral("un mot"));
        rig.tasks->drain();
        QCOMPARE(rig.settings.prefLatin.get(), prefLatin);
        QCOMPARE(rig.settings.prefHan.get(), prefHan);
        QCOMPARE(rig.panels->panels.first().result->lang, code);
        QVERIFY(rig.toastTexts().last().startsWith(QStringLiteral("⇄ ")));
    }
};

QTEST_GUILESS_MAIN(TextRouterTest)
#include "tst_textrouter.moc"
