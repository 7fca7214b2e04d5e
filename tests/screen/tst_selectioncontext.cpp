#include "accessibilityfakes.h"
#include "cedict.h"
#include "fakeregionrecognizer.h"
#include "hoverservices.h"
#include "selectioncontext.h"

#include <QtTest>

using Range = std::pair<qsizetype, qsizetype>;
// The alias is needed because the macro takes one argument: the comma inside std::pair<qsizetype,
// qsizetype> would split it in two.
Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(SelectionContext::Result)

namespace {
// Used both by fromDisplay and as the installed first screen height. The two must agree, or
// capture would turn its points back into other display points than the tests name.
constexpr double kScreenHeight = 800;
// Window-system point (origin bottom-left) of a display point.
QPointF fromDisplay(QPointF p)
{
    // Mirroring is its own inverse: display y 110 becomes 690 here, and 800 - 690 gives 110 again.
    return {p.x(), kScreenHeight - p.y()};
}
} // namespace

class SelectionContextTest : public QObject
{
    Q_OBJECT

    CEDict dict;

    static QString data(const char *name) { return QStringLiteral(ORLYN_TEST_DATA "/region/") + QLatin1String(name); }

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so no test works on
    // an empty dictionary.
    void initTestCase()
    {
        dict.load(data("cedict.txt"), data("absent-unihan.tsv"));
        QVERIFY(dict.loaded());
        // update edits the installed services in place. capture needs this height to flip the
        // window-system points it is given.
        HoverServices::update([](HoverServices &s) { s.firstScreenHeight = [] { return std::optional<double>(kScreenHeight); }; });
    }

    // Ranges are offsets in the unmodified text, with the end exclusive, although blanks are
    // ignored while matching. In "in New York today" the match starts at 3 and ends at 11, so it
    // counts the blank inside that the comparison skipped.
    void contains_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Range>("expected"); // {-1, -1} for none
        QTest::addRow("blanks ignored in the sample") << "New  York" << "in New York today" << Range{3, 11};
        // A line break counts as a blank too: the sample has none, yet the range 3 to 11 spans the
        // one in the text.
        QTest::addRow("blanks ignored in the text") << "NewYork" << "in New\nYork" << Range{3, 11};
        QTest::addRow("first occurrence") << "ab" << "xab ab" << Range{1, 3};
        QTest::addRow("han") << "国人" << "是中国人" << Range{2, 4};
        QTest::addRow("absent") << "Paris" << "in New York" << Range{-1, -1};
        // With its blanks ignored nothing is left to look for, and that must give no match rather
        // than an empty one at 0.
        QTest::addRow("only blanks") << "  " << "a b" << Range{-1, -1};
        // The text has five characters but only three that count, fewer than the four of the
        // sample.
        QTest::addRow("longer than the text") << "abcd" << "a b c" << Range{-1, -1};
    }
    void contains()
    {
        QFETCH(QString, sample);
        QFETCH(QString, text);
        QFETCH(Range, expected);
        // No match is mapped to {-1, -1}, which no real range can equal, so one column covers both
        // outcomes.
        QCOMPARE(SelectionContext::contains(sample, text).value_or(Range{-1, -1}), expected);
    }

    // Two steps show in the results. The ends of the selection are first moved to word limits,
    // then the whole sentence is taken if the text now covers at least 70 percent of it. The
    // sentence and the paragraph come from the context, not from the selection.
    void cut_data()
    {
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QString>("ctx");
        QTest::addColumn<SelectionContext::Result>("expected");
        // Eight of the thirteen letters of "international" are selected, so the start moves back.
        // The 17 characters of "international law" are 81 percent of the 21 in the sentence, which
        // is therefore taken whole.
        QTest::addRow("start moves back to the word")
            << "national law" << "the international law"
            << SelectionContext::Result{"the international law", "the international law", "the international law"};
        // Only "al", two letters of thirteen, lies in the first word, so the start moves forward
        // past it and "law" is left.
        QTest::addRow("a few letters inside are dropped")
            << "al law" << "the international law"
            << SelectionContext::Result{"law", "the international law", "the international law"};
        // Five letters of "international" are enough to take the word in. The result is 17 of 48
        // characters, too few for the sentence.
        QTest::addRow("end moves forward to the word")
            << "the inter" << "the international law, as agreed by many states."
            << SelectionContext::Result{"the international", "the international law, as agreed by many states.",
                                        "the international law, as agreed by many states."};
        QTest::addRow("end drops a few letters")
            << "the in" << "see the internationally agreed text"
            << SelectionContext::Result{"the", "see the internationally agreed text",
                                        "see the internationally agreed text"};
        QTest::addRow("most of the word taken whole")
            << "the internationa" << "see the internationally agreed text"
            << SelectionContext::Result{"the internationally", "see the internationally agreed text",
                                        "see the internationally agreed text"};
        // Widening shows only through the second step: 国人 alone is 2 of 4 characters, or 50
        // percent, and would stay, while 中国人 is 3 of 4, or 75 percent, and brings in the whole
        // sentence.
        QTest::addRow("han widened to the dictionary word")
            << "国人" << "是中国人" << SelectionContext::Result{"是中国人", "是中国人", "是中国人"};
        // The closing full stop is left out of the count: "abc def" is 7 of 10 characters, exactly
        // at the limit. Counted with the stop it would be 7 of 11, or 64 percent, and stay as it
        // is.
        QTest::addRow("seven of ten is the sentence")
            << "abc def" << "x. abc def gh. Next one is longer than that."
            << SelectionContext::Result{"abc def gh.", "abc def gh.", "x. abc def gh. Next one is longer than that."};
        // The end first moves forward to "abc def", 7 of the 12 characters before the full stop,
        // or 58 percent.
        QTest::addRow("under seventy percent stays")
            << "abc de" << "x. abc def ghij. Next."
            << SelectionContext::Result{"abc def", "abc def ghij.", "x. abc def ghij. Next."};
        QTest::addRow("punctuation trimmed from the text")
            << "law," << "the law, and the rest of what is said here"
            << SelectionContext::Result{"law", "the law, and the rest of what is said here",
                                        "the law, and the rest of what is said here"};
        // The line break ends a sentence, so "alpha" belongs to the paragraph only. The sentence
        // keeps its double blank as written; the paragraph has each run of blanks and the line
        // break turned into one space.
        QTest::addRow("line breaks and double blanks in the paragraph")
            << "beta" << "alpha\nbeta  gamma delta epsilon zeta eta"
            << SelectionContext::Result{"beta", "beta  gamma delta epsilon zeta eta",
                                        "alpha beta gamma delta epsilon zeta eta"};
        // Without a place in the context there is nothing to cut: the selection comes back as the
        // text, and the other two stay empty.
        QTest::addRow("not found") << "omega" << "alpha beta" << SelectionContext::Result{"omega", {}, {}};
    }
    void cut()
    {
        QFETCH(QString, sel);
        QFETCH(QString, ctx);
        QFETCH(SelectionContext::Result, expected);
        const SelectionContext::Result r = SelectionContext::cut(sel, ctx, &dict);
        QCOMPARE(r.text, expected.text);
        QCOMPARE(r.sentence, expected.sentence);
        QCOMPARE(r.paragraph, expected.paragraph);
    }

    // Two separate limits: a sentence of up to 300 characters may replace the selection, and one
    // of up to 400 is still returned as the sentence. Between them it is given but does not become
    // the text.
    void longSentences_data()
    {
        QTest::addColumn<int>("sentenceLength");
        QTest::addColumn<bool>("sentenceKept");
        QTest::addColumn<bool>("textIsSentence");
        QTest::addRow("300 may become the text") << 300 << true << true;
        QTest::addRow("301 never becomes the text") << 301 << true << false;
        QTest::addRow("400 kept") << 400 << true << false;
        QTest::addRow("401 dropped") << 401 << false << false;
    }
    void longSentences()
    {
        QFETCH(int, sentenceLength);
        QFETCH(bool, sentenceKept);
        QFETCH(bool, textIsSentence);
        // A sentence of `sentenceLength` characters ending in "." whose first
        // 90 % are selected.
        QString sentence = QString(sentenceLength - 1, QLatin1Char('a')) + QLatin1Char('.');
        // Makes words of five letters. The bound protects the final full stop: for a length of 300
        // the steps 5, 11, 17 and so on would reach 299, which is where it stands.
        for (int i = 5; i < sentenceLength - 1; i += 6)
            sentence[i] = QLatin1Char(' ');
        // For 300 this takes 270 characters, the last of them a blank, so 269 remain after
        // trimming. That is about 90 percent of the sentence, well over the 70 needed, so only the
        // length limit can keep the sentence from becoming the text.
        const QString sel = sentence.left(sentenceLength * 9 / 10).trimmed();
        const QString ctx = sentence + QStringLiteral(" After.");
        const SelectionContext::Result r = SelectionContext::cut(sel, ctx, &dict);
        QCOMPARE(r.sentence.isEmpty(), !sentenceKept);
        QCOMPARE(r.text == sentence, textIsSentence);
        // The paragraph does not depend on the sentence limit: it is there even when a sentence of
        // 401 characters is dropped.
        QVERIFY(!r.paragraph.isEmpty());
    }

    void paragraphReachesTwoHundredFiftyEachSide()
    {
        const QString before(300, QLatin1Char('b'));
        const QString after(300, QLatin1Char('c'));
        const QString ctx = before + QStringLiteral(" target ") + after;
        const SelectionContext::Result r = SelectionContext::cut(QStringLiteral("target"), ctx, &dict);
        // The 250 characters on each side include the blank next to the word, which leaves 249
        // letters.
        QCOMPARE(r.paragraph, QString(249, QLatin1Char('b')) + QStringLiteral(" target ") + QString(249, QLatin1Char('c')));
    }

    // Lines whose tops are close count as one row and go by their left edge; otherwise the higher
    // one comes first. Tops at 14 and 10 differ by 4 and share a row, while 17 and 10 differ by 7
    // and do not.
    void ordered_data()
    {
        QTest::addColumn<QList<RegionLine>>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("rows top to bottom") << QList<RegionLine>{{"b", QRectF(0, 40, 10, 10)}, {"a", QRectF(50, 10, 10, 10)}}
                                           << QStringList{"a", "b"};
        QTest::addRow("within 6 points left to right")
            << QList<RegionLine>{{"right", QRectF(100, 14, 10, 10)}, {"left", QRectF(0, 10, 10, 10)}}
            << QStringList{"left", "right"};
        QTest::addRow("7 points apart is another row")
            << QList<RegionLine>{{"lower", QRectF(0, 17, 10, 10)}, {"upper", QRectF(100, 10, 10, 10)}}
            << QStringList{"upper", "lower"};
    }
    void ordered()
    {
        QFETCH(QList<RegionLine>, lines);
        QFETCH(QStringList, expected);
        QStringList texts;
        for (const RegionLine &l : SelectionContext::ordered(lines))
            texts << l.text;
        QCOMPARE(texts, expected);
    }

    // Trimming leaves one character, too little to look for. Both counters must stay at zero,
    // since reading the screen here would be wasted work.
    void shortSelectionReadsNothing()
    {
        FakeAccessibleDesktop desktop;
        FakeRegionRecognizer fake;
        const auto r = SelectionContext::capture(QStringLiteral("  a \n"), fromDisplay({110, 110}), {&desktop, &fake, &dict});
        // The outer parentheses keep the commas inside the braces from being taken as further
        // arguments of the macro.
        QCOMPARE(r, (SelectionContext::Result{"a", {}, {}}));
        QCOMPARE(desktop.requests, 0);
        QVERIFY(fake.capturedRects.isEmpty());
    }

    void accessibilityGivesTheContext()
    {
        FakeAccessibleDesktop desktop;
        desktop.element = FakeTextElement::Script{QStringLiteral("Il fait beau. Nous partons demain matin. Au revoir.")};
        FakeRegionRecognizer fake;
        // The selection ended a little right of its last character: a later probe finds it.
        const auto r = SelectionContext::capture(QStringLiteral("partons"), fromDisplay({100 + 10 * 20 + 5, 110}),
                                                 {&desktop, &fake, &dict});
        QCOMPARE(r.text, QStringLiteral("partons"));
        QCOMPARE(r.sentence, QStringLiteral("Nous partons demain matin."));
        QCOMPARE(r.paragraph, QStringLiteral("Il fait beau. Nous partons demain matin. Au revoir."));
        // Once accessibility has given a context, the screen must not be captured as well.
        QVERIFY(fake.capturedRects.isEmpty());
    }

    // The lines are handed over with the lower one first, so the paragraph is right only if they
    // are put in order before joining. The script of the selection decides both the models asked
    // and the separator: a space for Latin, none for Han.
    void recognisedBandIsTheFallback_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QList<RegionLine>>("lines");
        QTest::addColumn<QStringList>("read"); // the models of the languages read
        QTest::addColumn<QString>("models");
        QTest::addColumn<QString>("paragraph");
        QTest::addRow("latin joined with spaces")
            << "partons" << QList<RegionLine>{{"demain matin.", QRectF(0, 120, 200, 20)}, {"Nous partons", QRectF(0, 100, 200, 20)}}
            << QStringList{} << "fr-FR+en-US+pl-PL" << "Nous partons demain matin.";
        QTest::addRow("han joined without separator")
            << "国人" << QList<RegionLine>{{"国人", QRectF(0, 120, 200, 20)}, {"我是中", QRectF(0, 100, 200, 20)}} << QStringList{}
            << "zh-Hans+zh-Hant" << "我是中国人";
        // Chinese switched off: no Chinese model reads the band.
        QTest::addRow("han read as Japanese when Chinese is off")
            << "国人" << QList<RegionLine>{{"国人", QRectF(0, 120, 200, 20)}, {"我是中", QRectF(0, 100, 200, 20)}}
            << QStringList{"ja-JP", "fr-FR", "en-US"} << "ja-JP" << "我是中国人";
    }
    void recognisedBandIsTheFallback()
    {
        QFETCH(QString, selection);
        QFETCH(QList<RegionLine>, lines);
        QFETCH(QStringList, read);
        QFETCH(QString, models);
        QFETCH(QString, paragraph);
        FakeAccessibleDesktop desktop; // no element: accessibility gives nothing
        FakeRegionRecognizer fake;
        fake.answerLines = lines;
        const auto r = SelectionContext::capture(selection, fromDisplay({300, 400}), {&desktop, &fake, &dict, read});
        // Accessibility is probed four times before it is given up.
        QCOMPARE(desktop.requests, 4);
        QCOMPARE(fake.askedLines, QStringList{models});
        // The band spans the full width of the screen, from 110 above the point to 40 below it:
        // for y 400, from 290 to 440.
        QCOMPARE(fake.capturedRects, QList<QRectF>{QRectF(0, 290, 1280, 150)});
        QCOMPARE(r.paragraph, paragraph);
    }

    void bandCutToTheScreen_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRectF>("band");
        // The band would run from -80 to 70; the part above the screen is cut off, not shifted
        // down, which leaves a height of 70.
        QTest::addRow("near the top") << QPointF(300, 30) << QRectF(0, 0, 1280, 70);
        // From 680 to 830, cut at the lower edge of 800: a height of 120.
        QTest::addRow("near the bottom") << QPointF(300, 790) << QRectF(0, 680, 1280, 120);
        QTest::addRow("second screen") << QPointF(1400, 400) << QRectF(1280, 290, 640, 150);
    }
    void bandCutToTheScreen()
    {
        QFETCH(QPointF, point);
        QFETCH(QRectF, band);
        FakeRegionRecognizer fake;
        // This screen begins where the first ends, at x 1280. The band expected on it is in the
        // units of this rectangle, not multiplied by the 2.0.
        fake.screens << RegionDisplay{QRectF(1280, 0, 640, 480), 2.0};
        // A null desktop is allowed and goes straight to the recogniser. Only the captured
        // rectangle matters, so the result is not kept.
        SelectionContext::capture(QStringLiteral("partons"), fromDisplay(point), {nullptr, &fake, &dict});
        QCOMPARE(fake.capturedRects, QList<QRectF>{band});
    }

    // capture waits about two seconds for the screen picture, then returns the selection without
    // context. The picture takes three seconds here, so it arrives after the caller has gone.
    void lateCaptureGivesUp()
    {
        auto fake = std::make_unique<FakeRegionRecognizer>();
        fake->answerLines = {{"Nous partons demain.", QRectF(0, 100, 200, 20)}};
        fake->captureDelay = std::chrono::milliseconds(3000);
        QElapsedTimer clock;
        clock.start();
        const auto r = SelectionContext::capture(QStringLiteral("partons"), fromDisplay({300, 400}), {nullptr, fake.get(), &dict});
        const qint64 waited = clock.elapsed();
        QCOMPARE(r, (SelectionContext::Result{"partons", {}, {}}));
        // The upper bound lies below the delay of 3000, which proves that capture did not simply
        // wait for the picture.
        QVERIFY2(waited >= 1900 && waited < 2900, qPrintable(QString::number(waited)));
        QVERIFY(fake->askedLines.isEmpty());
        // The late answer lands in the holder the waiter left behind.
        QTRY_COMPARE_WITH_TIMEOUT(fake->landed.load(), 1, 10000);
        // The fake is freed only after the late answer has landed, as the delayed capture still
        // works with it until then.
        fake.reset();
    }
};

// The tests draw nothing, so a core application without a GUI is enough; it provides the event
// loop in which QTRY waits.
QTEST_GUILESS_MAIN(SelectionContextTest)
#include "tst_selectioncontext.moc"
