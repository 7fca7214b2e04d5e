/*
 * Covers the small text helpers of the hover lookup: script tests, the flip between screen
 * coordinate systems, the word at an index, Japanese and Russian readings, glosses that only point
 * to another word, and the Japanese iteration mark. The helpers get their outside data from the
 * installed HoverServices. The tests keep a pointer to the transcriber installed there and change
 * its answers as they go, so the slots share its state and depend on the order in which they are
 * declared.
 */
#include "charscripts.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "textfakes.h"

#include <QTest>

// Script tests, screen spaces, word tokens, readings and gloss tests.
class TextPiecesTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeJapaneseTranscriber> m_transcriber = std::make_shared<FakeJapaneseTranscriber>();

private slots:
    void initTestCase()
    {
        HoverServices s;
        s.transcriber = m_transcriber;
        HoverServices::install(std::move(s));
        // The pieces are joined without blanks: "tabe" and "ru" must come out as "taberu".
        m_transcriber->set(QStringLiteral("食べる"), {"tabe", "ru"});
        m_transcriber->set(QStringLiteral("日本"), {"nihon"});
        // One empty piece stands for a tokenizer that knows the text but has no transcription of
        // it; readings must treat that as no result.
        m_transcriber->set(QStringLiteral("猫"), {QString()});
    }

    void scripts_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("kana");
        QTest::addColumn<bool>("cyrillic");
        QTest::addColumn<bool>("thai");
        QTest::addRow("hiragana") << "あ" << true << false << false;
        QTest::addRow("katakana") << "ア" << true << false << false;
        QTest::addRow("katakana extension") << "ㇰ" << true << false << false;
        QTest::addRow("half-width katakana") << "ｱ" << true << false << false;
        QTest::addRow("half-width voicing mark is not kana") << "ﾞ" << false << false << false;
        // The character may consist of several code points, here か followed by a combining voicing
        // mark; the mark does not change the script.
        QTest::addRow("kana with a combining mark") << "か\u3099" << true << false << false;
        QTest::addRow("kanji") << "食" << false << false << false;
        QTest::addRow("Cyrillic") << "ж" << false << true << false;
        // The last code point of the block; U+0500 in the next row is the first one outside it.
        QTest::addRow("Cyrillic end of block") << "\u04FF" << false << true << false;
        QTest::addRow("Cyrillic supplement is out") << "\u0500" << false << false << false;
        QTest::addRow("Thai consonant") << "ก" << false << false << true;
        QTest::addRow("Thai with a tone mark") << "ก\u0E49" << false << false << true;
        QTest::addRow("Latin") << "a" << false << false << false;
        // An empty string must fail the three tests without its first character being read.
        QTest::addRow("empty passes none") << "" << false << false << false;
        QTest::addRow("emoji") << "😀" << false << false << false;
    }
    void scripts()
    {
        QFETCH(QString, character);
        QTEST(isKana(character), "kana");
        QTEST(isCyrillic(character), "cyrillic");
        QTEST(isThai(character), "thai");
    }

    // y is the height of the first screen minus the y given: 1080 - 200 = 880. x does not change.
    void cocoaToScreen_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QVariant>("height"); // invalid: no screen
        QTest::addColumn<QPointF>("screen");
        QTest::addRow("flipped on the first screen") << QPointF(100, 200) << QVariant(1080.0) << QPointF(100, 880);
        QTest::addRow("top edge") << QPointF(0, 1080) << QVariant(1080.0) << QPointF(0, 0);
        // Above the first screen the result is negative, 1080 - 1500 = -420, and it must not be
        // clamped to 0.
        QTest::addRow("on a screen above the first") << QPointF(5, 1500) << QVariant(1080.0) << QPointF(5, -420);
        QTest::addRow("no screen mirrors around 0") << QPointF(7, 30) << QVariant() << QPointF(7, -30);
    }
    void cocoaToScreen()
    {
        QFETCH(QPointF, point);
        QFETCH(QVariant, height);
        // A column has one type, so the missing screen travels as an invalid QVariant and becomes
        // an empty optional here.
        const std::optional<double> h = height.isValid() ? std::optional<double>(height.toDouble()) : std::nullopt;
        QTEST(HoverLookup::cocoaToScreen(point, h), "screen");

        // The same through the installed screen list.
        HoverServices s = *HoverServices::get();
        // s is a copy of the installed services with only the height replaced. Installing a new
        // object instead would lose the transcriber, which the readings tests further down need.
        s.firstScreenHeight = [h] { return h; };
        HoverServices::install(s);
        // Without a height argument the function has to ask the installed services, and must reach
        // the same point.
        QTEST(HoverLookup::cocoaToScreen(point), "screen");
    }

    // Two outcomes are kept apart: no token at all on a blank or outside the text, and an empty
    // token on punctuation. QVariant() stands for the first and QVariant("") for the second.
    void wordToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("token"); // invalid: none
        QTest::addRow("middle of a word") << "the quick fox" << 6 << "en" << QVariant("quick");
        QTest::addRow("first letter") << "the quick fox" << 4 << "en" << QVariant("quick");
        QTest::addRow("blank gives none") << "the quick fox" << 3 << "en" << QVariant();
        QTest::addRow("line break gives none") << "one\ntwo" << 3 << "en" << QVariant();
        // Index 2 is the comma: something stands there, but nothing of it is left as a word.
        QTest::addRow("punctuation only is empty") << "so, what" << 2 << "en" << QVariant("");
        QTest::addRow("elided form stays one token") << "l'homme est là" << 3 << "fr" << QVariant("l'homme");
        // Index 3 equals the length of the text, so it is already outside.
        QTest::addRow("outside the text") << "abc" << 3 << "en" << QVariant();
        QTest::addRow("negative index") << "abc" << -1 << "en" << QVariant();
        QTest::addRow("Polish letters") << "Idę do sklepu" << 1 << "pl" << QVariant("Idę");
        // No blank marks the word limits here; the segmentation for the locale has to find them.
        // Index 4 is a vowel sign inside the word, which runs from 3 to 5.
        QTest::addRow("Thai without spaces") << "ฉันกินข้าว" << 4 << "th" << QVariant("กิน");
        // The emoji takes the units 0 and 1, so index 2 is the "a".
        QTest::addRow("emoji beside a word") << "😀abc" << 2 << "en" << QVariant("abc");
    }
    void wordToken()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, locale);
        QFETCH(QVariant, token);
        const auto got = HoverLookup::wordToken(text, index, locale);
        // Checked before the value, so that a missing token and an empty one cannot pass for each
        // other.
        QCOMPARE(got.has_value(), token.isValid());
        if (got)
            QCOMPARE(*got, token.toString());
    }

    // The pair holds the kana reading first and the Latin one second. Russian has no kana, so its
    // first part is empty.
    void readings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("readings"); // empty: none
        QTest::addRow("Russian") << "да" << "ru" << QStringList{"", "da"};
        // Nothing needs transcribing in a text already in Latin letters.
        QTest::addRow("Russian in Latin letters") << "Moskva" << "ru" << QStringList{};
        // The transcriber was given Latin pieces only, so the kana reading has to be made from
        // "taberu".
        QTest::addRow("Japanese with kanji") << "食べる" << "ja" << QStringList{"たべる", "taberu"};
        QTest::addRow("kanji only") << "日本" << "ja" << QStringList{"にほん", "nihon"};
        // No transcription of this text is registered yet, so there is no Latin reading to give
        // either.
        QTest::addRow("kana only: no kana reading") << "たべる" << "ja" << QStringList{};
        QTest::addRow("no transcription") << "猫" << "ja" << QStringList{};
        QTest::addRow("other language") << "maison" << "fr" << QStringList{};
    }
    void readings()
    {
        QFETCH(QString, text);
        QFETCH(QString, lang);
        QFETCH(QStringList, readings);
        const auto got = HoverLookup::readings(text, lang);
        QCOMPARE(got.has_value(), !readings.isEmpty());
        if (got) {
            QCOMPARE(got->first, readings[0]);
            QCOMPARE(got->second, readings[1]);
        }
    }

    // A kana-only text is read by the kana themselves; its kana reading
    // would repeat it, so only the Latin one is given.
    void readingsOfKanaOnly()
    {
        // This entry stays in the shared transcriber. It must be added after readings has run,
        // since the kana-only row there expects no answer for the same text.
        m_transcriber->set(QStringLiteral("たべる"), {"taberu"});
        const auto got = HoverLookup::readings(QStringLiteral("たべる"), QStringLiteral("ja"));
        QVERIFY(got);
        QCOMPARE(got->first, QString());
        QCOMPARE(got->second, QStringLiteral("taberu"));
    }

    // A text with kanji needs the tokenizer, so without it there are no readings and romanize
    // returns an empty string. Pure kana is still romanised, as a fixed transform is enough for
    // it.
    void readingsWithoutTokenizer()
    {
        m_transcriber->setAvailable(false);
        QVERIFY(!HoverLookup::readings(QStringLiteral("食べる"), QStringLiteral("ja")));
        QCOMPARE(HoverLookup::romanize(QStringLiteral("食べる")), QString());
        QCOMPARE(HoverLookup::romanize(QStringLiteral("たべる")), QStringLiteral("taberu"));
        // Later slots use the same transcriber: the row with 食べる in romanize would come out empty
        // if it stayed switched off.
        m_transcriber->setAvailable(true);
    }

    void romanize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin");
        QTest::addRow("empty") << "" << "";
        QTest::addRow("kana by the transform") << "おちゃ" << "ocha";
        QTest::addRow("katakana") << "テレビ" << "terebi";
        // The kanji rules out the kana transform, so this one comes from the pieces registered in
        // initTestCase.
        QTest::addRow("mixed by the tokenizer, no blanks") << "食べる" << "taberu";
    }
    void romanize()
    {
        QFETCH(QString, text);
        QTEST(HoverLookup::romanize(text), "latin");
    }

    void allFormOfGlosses_data()
    {
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<bool>("formOf");
        QTest::addRow("plural of") << QStringList{"plural of chat"} << true;
        QTest::addRow("all point elsewhere") << QStringList{"genitive singular of kot", "accusative of kot"} << true;
        QTest::addRow("one real gloss") << QStringList{"plural of chat", "cat"} << false;
        // An "of" counts only when a word follows it; a number does not.
        QTest::addRow("of without a word") << QStringList{"out of 5"} << false;
        // The word after "of" may begin with a letter outside ASCII, so a test for a to z alone
        // would miss it.
        QTest::addRow("letters beyond ASCII") << QStringList{"form of żółw"} << true;
        QTest::addRow("inside a word is no of") << QStringList{"roof tile"} << false;
        // True for lack of a counterexample. A caller that needs at least one gloss has to test
        // for an empty list itself.
        QTest::addRow("empty list") << QStringList{} << true;
    }
    void allFormOfGlosses()
    {
        QFETCH(QStringList, glosses);
        QTEST(HoverLookup::allFormOfGlosses(glosses), "formOf");
    }

    void expandIterationMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        QTest::addRow("one mark") << "人々" << "人人";
        // Each mark repeats the character before it, and that may itself come from a mark: the
        // second one copies the 時 that the first produced.
        QTest::addRow("two marks") << "時々々" << "時時時";
        // With nothing before it to repeat, the mark is kept.
        QTest::addRow("mark alone stays") << "々" << "々";
        QTest::addRow("no mark") << "食べる" << "食べる";
        // This character takes two UTF-16 units. Copying only the unit before the mark would leave
        // half a pair.
        QTest::addRow("rare character before the mark") << "𠮟々" << "𠮟𠮟";
    }
    void expandIterationMark()
    {
        QFETCH(QString, text);
        QTEST(HoverLookup::expandIterationMark(text), "expanded");
    }
};

// Runs on a core application without a GUI, as the helpers work on strings and points alone.
QTEST_GUILESS_MAIN(TextPiecesTest)
#include "tst_textpieces.moc"
