#include "ocrlinebuilder.h"
#include "textcuts.h"

#include <QTest>

namespace {

// Words at the given image x ranges on rows 50 to 66; the ink of each
// character where the recogniser put the word.
TextRecognizer::Line line(const QList<std::tuple<QString, double, double>> &words)
{
    TextRecognizer::Line l;
    for (const auto &[text, from, to] : words) {
        l.words << TextRecognizer::Word{text, QRectF(QPointF(from, 50), QPointF(to, 66))};
        const int n = int(TextCuts::count(text));
        for (int i = 0; i < n; ++i)
            l.inkRuns << std::pair<double, double>(from + (to - from) * i / n, from + (to - from) * (i + 0.8) / n);
        l.box = l.box.isNull() ? l.words.last().box : l.box.united(l.words.last().box);
    }
    return l;
}

} // namespace

using Words = QList<std::tuple<QString, double, double>>;
using Runs = QList<std::pair<double, double>>;
Q_DECLARE_METATYPE(Words)
Q_DECLARE_METATYPE(Runs)

class OcrLineBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void cleansTheText_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("text");
        QTest::addRow("blanks between CJK characters go")
            << Words{{QString::fromUtf8("图"), 100, 116}, {QString::fromUtf8("书馆"), 118, 150}}
            << QString::fromUtf8("图书馆");
        QTest::addRow("a comma between CJK characters is theirs")
            << Words{{QString::fromUtf8("你好"), 100, 132}, {",", 134, 138}, {QString::fromUtf8("世界"), 150, 182}}
            << QString::fromUtf8("你好，世界");
        QTest::addRow("Latin words keep their blanks")
            << Words{{"la", 100, 115}, {"maison", 121, 170}} << "la maison";
        QTest::addRow("Chinese beside a Latin word keeps the blank")
            << Words{{QString::fromUtf8("使用"), 100, 132}, {"Python", 138, 190}} << QString::fromUtf8("使用 Python");
        QTest::addRow("Thai nikhahit and sara aa become sara am")
            << Words{{QString::fromUtf8("ท\u0E4D\u0E32งาน"), 100, 150}} << QString::fromUtf8("ทำงาน");
        QTest::addRow("sara am read as two words")
            << Words{{QString::fromUtf8("ท\u0E4D"), 100, 110}, {QString::fromUtf8("\u0E32งาน"), 108, 150}}
            << QString::fromUtf8("ทำงาน");
        QTest::addRow("Thai marks cut off as words join their letter")
            << Words{{QString::fromUtf8("ห"), 100, 108}, {QString::fromUtf8("\u0E49"), 104, 109},
                     {QString::fromUtf8("อง"), 109, 126}}
            << QString::fromUtf8("ห้อง");
        QTest::addRow("Thai words apart keep a blank")
            << Words{{QString::fromUtf8("สวัสดี"), 100, 150}, {QString::fromUtf8("ครับ"), 160, 190}}
            << QString::fromUtf8("สวัสดี ครับ");
        QTest::addRow("a stray symbol at the capture's edge goes")
            << Words{{"|", 1, 3}, {"maison", 20, 70}, {"~", 895, 899}} << "maison";
        QTest::addRow("symbols inside the capture stay")
            << Words{{"a", 100, 108}, {"-", 114, 120}, {"b", 126, 134}} << "a - b";
        QTest::addRow("a word cut at the edge stays")
            << Words{{"ison", 0, 30}, {"bleue", 40, 80}} << "ison bleue";
        QTest::addRow("nothing but junk") << Words{{"|", 1, 3}} << "";
    }
    void cleansTheText()
    {
        QFETCH(Words, words);
        QFETCH(QString, text);
        const auto built = OcrLineBuilder::build(line(words), QSize(900, 130));
        QCOMPARE(built ? built->text : QString(), text);
        if (!built)
            return;
        // One box per character, in order, inside the line.
        QCOMPARE(built->boxes.size(), TextCuts::count(built->text));
        for (qsizetype i = 0; i < built->boxes.size(); ++i) {
            QVERIFY(built->boxes[i].left() >= built->box.left() - 1e-9);
            QVERIFY(built->boxes[i].right() <= built->box.right() + 1e-9);
            if (i > 0)
                QVERIFY(built->boxes[i].left() >= built->boxes[i - 1].left());
        }
    }

    // Two words the recogniser read as one, their blank missed (a French
    // line at 30 px read "ILécrivait des …"), part where their ink leaves a
    // gap nearly as wide as the line's own blanks; the gaps between a
    // word's own letters, and a line too short to tell a blank's width,
    // part nothing.
    void joinedWordsPartAtABlanksGap_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<Runs>("runs");
        QTest::addColumn<QString>("text");
        const Runs joined{{127, 130}, {135, 140}, {150, 165}, {167, 180}, {183, 193}, {195, 199},
                          {201, 216}, {218, 231}, {235, 239}, {242, 252}};
        const Runs rest{{262, 272}, {274, 286}, {288, 300}, {310, 395}, {405, 418}, {428, 465}, {475, 570}};
        const Words line{{"ILécrivait", 127, 252}, {"des", 262, 300}, {"lettres", 310, 395},
                         {"à", 405, 418},         {"ses", 428, 465}, {"cousins.", 475, 570}};
        QTest::addRow("a blank missed after a subject") << line << joined + rest
                                                        << "IL écrivait des lettres à ses cousins.";
        Runs close = joined;
        close[1] = {135, 146}; // the gap after l no wider than a letter's
        QTest::addRow("letters close together stay one word") << line << close + rest
                                                              << "ILécrivait des lettres à ses cousins.";
        QTest::addRow("one blank tells no blank's width")
            << Words{{"ILécrivait", 127, 252}, {"des", 262, 300}} << joined + Runs{{262, 300}}
            << "ILécrivait des";
        // "soupe." in 30 px, its full stop 9 px past its e: punctuation
        // alone is no word of its own.
        QTest::addRow("a full stop apart stays its word's")
            << Words{{"la", 100, 120}, {"bonne", 130, 200}, {"soupe.", 210, 289}}
            << Runs{{100, 108}, {110, 120}, {130, 200}, {210, 270}, {279, 289}} << "la bonne soupe.";
    }
    void joinedWordsPartAtABlanksGap()
    {
        QFETCH(Words, words);
        QFETCH(Runs, runs);
        QFETCH(QString, text);
        TextRecognizer::Line l;
        for (const auto &[word, from, to] : words) {
            l.words << TextRecognizer::Word{word, QRectF(QPointF(from, 50), QPointF(to, 80))};
            l.box = l.box.isNull() ? l.words.last().box : l.box.united(l.words.last().box);
        }
        l.inkRuns = runs;
        const auto built = OcrLineBuilder::build(l, QSize(900, 130));
        QVERIFY(built);
        QCOMPARE(built->text, text);
        QCOMPARE(built->boxes.size(), TextCuts::count(built->text));
        // The blank found lies in the gap, its characters on their sides.
        const qsizetype blank = built->text.indexOf(QStringLiteral("L é"));
        if (blank >= 0) {
            QVERIFY(built->boxes[blank].right() <= 150);
            QVERIFY(built->boxes[blank + 2].left() >= 140);
        }
    }

    // 我们今天去北京大学图书馆看书。 Il pleut. at 28 px as the simplified
    // model read it (its words and the band's ink runs): the full stop inks
    // a third of its cell, and weighed as a whole character it pulled every
    // box before it one character left (们 a sliver, 看 on 馆).
    void aCjkFullStopBeforeLatinWordsKeepsTheBoxesOnTheirGlyphs()
    {
        TextRecognizer::Line line;
        line.box = QRectF(41, 52, 522, 32);
        const QList<std::pair<QString, QRectF>> words{
            {"我", {41, 53, 40, 26}},   {"们", {84, 54, 10, 25}},  {"今天", {108, 53, 43, 26}},
            {"去", {163, 53, 28, 26}},  {"北京", {196, 53, 56, 26}}, {"大", {251, 48, 26, 44}},
            {"学", {276, 52, 14, 27}},  {"图", {303, 54, 15, 25}},  {"书馆", {331, 53, 43, 26}},
            {"看", {389, 53, 13, 26}},  {"书", {416, 53, 14, 26}},  {"。ll", {469, 54, 12, 23}},
            {"pleut.", {491, 54, 72, 30}}};
        for (const auto &[text, box] : words) {
            TextRecognizer::Word w;
            w.text = text;
            w.box = box;
            line.words << w;
        }
        line.inkRuns = {{41, 67},   {69, 76},   {77, 94},   {97, 123},  {125, 151}, {153, 179}, {181, 191},
                        {196, 207}, {210, 234}, {237, 263}, {265, 291}, {294, 318}, {321, 347}, {349, 374},
                        {377, 403}, {405, 431}, {433, 442}, {469, 472}, {476, 481}, {490, 504}, {507, 512},
                        {514, 527}, {531, 544}, {547, 556}, {559, 563}};
        const auto built = OcrLineBuilder::build(line, QSize(840, 130));
        QVERIFY(built);
        QCOMPARE(built->text, QStringLiteral("我们今天去北京大学图书馆看书。ll pleut."));
        // Each character's box on its glyph: 们 over both its runs, 看 and
        // the full stop on theirs.
        const QList<std::pair<qsizetype, std::pair<double, double>>> glyphs{
            {1, {69, 94}}, {2, {97, 123}}, {12, {377, 403}}, {13, {405, 431}}, {14, {433, 442}}};
        for (const auto &[at, ink] : glyphs) {
            const QRectF &b = built->boxes[at];
            QVERIFY2(b.left() <= ink.first && b.right() >= ink.second && b.left() > ink.first - 5 &&
                         b.right() < ink.second + 30,
                     qPrintable(QStringLiteral("%1: %2-%3").arg(at).arg(b.left()).arg(b.right())));
        }
    }

    void cutsFollowTheInk_data()
    {
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<Runs>("runs");
        QTest::addColumn<QList<double>>("cuts");
        QTest::addRow("one run each") << QList<double>{1, 1, 1} << Runs{{0, 14}, {16, 30}, {32, 46}}
                                      << QList<double>{15, 31};
        QTest::addRow("a character of two runs")
            << QList<double>{1, 1, 1} << Runs{{0, 14}, {16, 20}, {22, 30}, {32, 46}} << QList<double>{15, 31};
        QTest::addRow("touching characters are cut through")
            << QList<double>{1, 1, 1} << Runs{{0, 30}, {32, 46}} << QList<double>{15, 31};
        QTest::addRow("a blank may have no ink")
            << QList<double>{0.6, 0.6, -0.3, 0.6} << Runs{{0, 8}, {10, 18}, {26, 34}} << QList<double>{9, 22, 22};
    }
    void cutsFollowTheInk()
    {
        QFETCH(QList<double>, widths);
        QFETCH(Runs, runs);
        QFETCH(QList<double>, cuts);
        const QList<double> got = OcrLineBuilder::cuts(0, runs.last().second, widths, runs);
        QCOMPARE(got.size(), cuts.size());
        for (qsizetype i = 0; i < cuts.size(); ++i)
            QVERIFY2(qAbs(got[i] - cuts[i]) <= 1.0, qPrintable(QString::number(got[i])));
    }
};

QTEST_APPLESS_MAIN(OcrLineBuilderTest)
#include "tst_ocrlinebuilder.moc"
