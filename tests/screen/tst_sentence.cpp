/*
 * Tests the text cutting behind the hover lookup: the sentence at an index, the context around a
 * word, a ten-unit trace excerpt, and the character arithmetic of TextCuts. The context is built
 * in stages: an occurrence of the word is chosen, its sentence is taken, and a sentence that is
 * too long is shortened around the word. The tables therefore begin with the sentence rules, go on
 * to the choice of occurrence and end with the cuts. Offsets count UTF-16 units, so an emoji takes
 * two; the expected strings rely on that.
 */
#include "textcuts.h"
#include "hoverlookup.h"

#include <QTest>

// Sentences around a position, the context cut around a word, and the trace
// excerpt: all cuts on UTF-16 offsets that must never split a character.
class SentenceTest : public QObject
{
    Q_OBJECT

private slots:
    void sentenceRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("sentence");
        const QString rain = QStringLiteral("Il pleut. Viens vite !");
        QTest::addRow("second sentence") << rain << 12 << "Viens vite !";
        // The ender belongs to the sentence it closes: index 8 is the full stop. The blank at 9
        // already counts towards the next sentence, but is trimmed from the result.
        QTest::addRow("on the full stop") << rain << 8 << "Il pleut.";
        QTest::addRow("blank after the stop") << rain << 9 << "Viens vite !";
        // An index outside the text is moved to the nearest end instead of being refused.
        QTest::addRow("beyond the end clamps") << rain << 500 << "Viens vite !";
        QTest::addRow("negative clamps to 0") << rain << -4 << "Il pleut.";
        // Index 4 is the second line break, with nothing between it and the first. The sentence
        // there would be empty, so the whole text is returned.
        QTest::addRow("empty line between paragraphs gives all")
            << QStringLiteral("Un.\n\nDeux.") << 4 << QStringLiteral("Un.\n\nDeux.");
        QTest::addRow("Chinese full stop") << QStringLiteral("我来了。你好吗？好") << 5 << "你好吗？";
        QTest::addRow("Chinese comma does not end") << QStringLiteral("我来了，你好吗、好。") << 5
                                                    << QStringLiteral("我来了，你好吗、好。");
        QTest::addRow("newline ends") << QStringLiteral("title\nbody text") << 8 << "body text";
        QTest::addRow("ellipsis ends") << QStringLiteral("Attends… Bon") << 10 << "Bon";
        QTest::addRow("empty text") << QString() << 0 << QString();
        // Index 4 is the second half of the emoji, so the search also has to cope with starting
        // inside a character.
        QTest::addRow("emoji is no ender") << QStringLiteral("Go 😀 now. Next") << 4 << QStringLiteral("Go 😀 now.");
    }
    void sentenceRange()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        // QTEST reads the column with the type of the first argument, so sentenceRange has to
        // return the sentence itself, not a pair of offsets.
        QTEST(HoverLookup::sentenceRange(text, index), "sentence");
    }

    void contextPosition_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("context");
        // mid = 5: an occurrence at 6 (distance 1) beats one at 0 (distance 5).
        QTest::addRow("nearest the middle wins") << "ab" << "ab.x\nzab.c" << "zab.";
        // Occurrences at 3 and 7 of a text of 10: equally near, the earlier stays.
        QTest::addRow("tie keeps the earlier") << "ab" << "x.\nab..\nab." << "ab.";
        QTest::addRow("case-insensitive") << "Paris" << "Il va à paris. Bon" << "Il va à paris.";
        // A word that does not occur falls back to the middle of the text: 23 characters give
        // index 11, inside "trois".
        QTest::addRow("absent word: the middle") << "zzz" << "Un. Deux trois. Quatre." << "Deux trois.";
        // The line break also ends a sentence, so "un" is not part of the context.
        QTest::addRow("line breaks become blanks") << "deux" << "un\ndeux" << "deux";
        QTest::addRow("empty text") << "x" << "" << "";
    }
    void contextPosition()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QTEST(HoverLookup::context(word, text), "context");
    }

    // A sentence of up to 260 characters is kept whole. A longer one is cut from 120 before the
    // start of the word to 140 after it, with a mark only on a side where something was left out.
    void contextCut_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        // left applies to the last literal alone, which has ten characters already, so the total
        // is 250 + 10 = 260, the longest sentence kept whole.
        const QString a260 = QString(250, u'a') + QStringLiteral(" mot xxxx.").left(10);
        QTest::addRow("260 characters whole") << a260 << "mot" << a260;

        const QString before = QString(200, u'a');
        const QString after = QString(200, u'b');
        const QString s1 = before + QStringLiteral("MOT") + after; // 403 characters, word at 200
        // The word at 200 gives a cut from 80 to 340, which is mid(80, 260). The search ignores
        // case, but the text keeps its capitals.
        QTest::addRow("cut on both sides") << s1 << "mot"
                                           << QStringLiteral("…") + s1.mid(80, 260) + QStringLiteral("…");

        const QString s2 = QString(100, u'a') + QStringLiteral("mot") + QString(300, u'b');
        // The word is at 100, so the start would be -20 and becomes 0. The end stays at 100 + 140
        // = 240: what is missing on the left is not added on the right.
        QTest::addRow("word near the start keeps the start")
            << s2 << "mot" << s2.left(240) + QStringLiteral("…");
        const QString s3 = QString(120, u'a') + QStringLiteral("mot") + QString(300, u'b');
        // 120 - 120 is exactly 0: nothing is left out before it, hence no mark, and the end is at
        // 260.
        QTest::addRow("word at 120 has no leading mark") << s3 << "mot" << s3.left(260) + QStringLiteral("…");

        const QString s4 = QString(300, u'a') + QStringLiteral("mot") + QString(20, u'b');
        // The cut starts at 300 - 120 = 180. Its end, 440, lies beyond the 323 characters, so the
        // rest is kept without a closing mark.
        QTest::addRow("word near the end keeps the end") << s4 << "mot" << QStringLiteral("…") + s4.mid(180);

        // 261 characters with an emoji in it: counted as characters, it is cut.
        const QString s5 = QString(130, u'a') + QStringLiteral("😀") + QStringLiteral("mot") + QString(127, u'b');
        QTest::addRow("261 characters with an emoji are cut")
            << s5 << "mot" << QStringLiteral("…") + s5.mid(12);
    }
    void contextCut()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QTEST(HoverLookup::context(word, sentence), "expected");
    }

    // The cut lands inside a surrogate pair on either side: the emoji is kept
    // whole, never half of it.
    void contextCutKeepsEmojiWhole_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("expected");
        // Word at 203: the start cut (83) falls between the halves of the emoji at 82.
        const QString lead = QString(82, u'a') + QStringLiteral("😀") + QString(119, u'a');
        const QString s1 = lead + QStringLiteral("mot") + QString(200, u'b');
        // The start moves back from 83 to 82 while the end stays at 343, so the piece is 261 units
        // long, one more than usual.
        QTest::addRow("emoji at the start cut") << s1 << QStringLiteral("…") + s1.mid(82, 261) + QStringLiteral("…");
        // Word at 100: the end cut (240) falls between the halves of the emoji at 239.
        const QString s2 = QString(100, u'a') + QStringLiteral("mot") + QString(136, u'b') + QStringLiteral("😀")
                           + QString(100, u'c');
        // The end moves outwards, from 240 to 241, so that the emoji is kept rather than dropped.
        QTest::addRow("emoji at the end cut") << s2 << s2.left(241) + QStringLiteral("…");
    }
    void contextCutKeepsEmojiWhole()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, expected);
        const QString got = HoverLookup::context(QStringLiteral("mot"), sentence);
        QCOMPARE(got, expected);
        // Looks for half pairs independently of the expected string. The index is tested before
        // the neighbour is read, so a half at either end fails the check instead of reading
        // outside the string.
        for (qsizetype i = 0; i < got.size(); ++i) {
            if (got[i].isHighSurrogate())
                QVERIFY(i + 1 < got.size() && got[i + 1].isLowSurrogate());
            if (got[i].isLowSurrogate())
                QVERIFY(i > 0 && got[i - 1].isHighSurrogate());
        }
    }

    void excerpt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("excerpt");
        // Starts three units before the index: 5 - 3 = 2, the "c", and takes ten from there.
        QTest::addRow("three before, ten long") << "abcdefghijklmnop" << 5 << "cdefghijkl";
        QTest::addRow("near the start") << "abcdefghijklmnop" << 1 << "abcdefghij";
        // The start is 1 and only five units follow. The start is not moved back to fill up the
        // ten.
        QTest::addRow("near the end") << "abcdef" << 4 << "bcdef";
        QTest::addRow("line breaks become blanks") << "ab\ncd" << 0 << "ab cd";
        // The start, 10 - 3 = 7, is already past the end of the text.
        QTest::addRow("nothing after the start") << "abc" << 10 << "";
        // The end at 10 falls inside the emoji and moves back to 9. Unlike the context cut, it
        // drops the emoji, because the excerpt may not exceed ten units.
        QTest::addRow("emoji at the end cut stays whole") << "abcdefghi😀z" << 3 << "abcdefghi";
        // The start at 3 falls inside the emoji and moves back to 2. The ten units are counted
        // from there, so the excerpt ends with "j"; counted from 3 it would take in "k" and be
        // eleven long.
        QTest::addRow("emoji at the start cut stays whole") << "ab😀cdefghijk" << 6 << "😀cdefghij";
    }
    void excerpt()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        const QString got = HoverLookup::excerpt(text, index);
        QVERIFY(got.size() <= 10);
        QVERIFY(!got.contains(u'\n'));
        QTEST(got, "excerpt");
    }

    void graphemes()
    {
        // Four characters in nine units: the accented e at 0 to 1, the emoji at 2 to 3, the flag
        // at 4 to 7 and the a at 8.
        const QString s = QStringLiteral("e\u0301😀🇫🇷a");
        QCOMPARE(TextCuts::count(s), 4);
        QCOMPARE(TextCuts::floor(s, 1), 0);
        QCOMPARE(TextCuts::ceil(s, 3), 4);
        // Offset 6 lies between the two code points of the flag. No surrogate pair is split there,
        // yet it is still no character limit.
        QCOMPARE(TextCuts::floor(s, 6), 4); // inside the flag
        QCOMPARE(TextCuts::characterAt(s, 4).toString(), QStringLiteral("🇫🇷"));
        QCOMPARE(TextCuts::offsetAfter(s, 2), 4);
        QCOMPARE(TextCuts::scalarAt(s, 2), char32_t(0x1F600));
    }
};

QTEST_GUILESS_MAIN(SentenceTest)
#include "tst_sentence.moc"
