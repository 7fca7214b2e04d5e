/*
 * Renders pieces of dictionary HTML and reads back the text, colours, fonts and blocks of the
 * resulting QTextDocument. Most tests follow one path: they set the interface language, call
 * DictHTML::render, then inspect the document through plainText or formatOf. Others shorten a
 * document, pick example sentences out of its italics, or give the renderer cut, oversized or
 * resource-loading HTML. The language is kept in the settings of one platform shared by the whole
 * class, so a test that expects a label in a certain language has to set uiLang itself.
 */
#include "bubblecolors.h"
#include "dicthtml.h"
#include "fontsize.h"
#include "poslabel.h"
#include "testplatform.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// A file that cannot be opened gives an empty string, not an error; the tests then fail where they
// look for the fixture's words.
QString fixture(const QString &name)
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/popup/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The character format of the first occurrence of `text`.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &text)
{
    // The search ignores case by default, so the first occurrence may be capitalised or lie inside
    // a longer word. Choose words that are unambiguous in the fixture.
    const QTextCursor found = doc.find(text);
    if (found.isNull())
        return {};
    // A cursor can be made only on a document that is not const; this one just reads.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    // A cursor reports the format of the character before it, hence the step of one: for a match
    // starting at 5, position 6 reads character 5. Only the first character of the match is
    // examined.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}
}

class DictHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        // A fixed light palette keeps colours taken from the palette independent of the desktop's
        // theme.
        QGuiApplication::setPalette(QPalette(QColor(240, 240, 240)));
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addRow("only line feeds render to nothing") << "<br><br><br><br>" << "";
        // The line feed goes in just before the number, so the blank that preceded it stays at the
        // end of the line above.
        QTest::addRow("bold IV. gets a line") << "x <b>IV.</b> y" << "x \nIV. y";
        QTest::addRow("bold 12 gets a line") << "x <b>12</b> y" << "x \n12 y";
        // A number that already starts a line gets no second line feed.
        QTest::addRow("bold 12 starting a line keeps it") << "x<br><b>12</b> y" << "x\n12 y";
        QTest::addRow("a lone bold full stop does not") << "x <b>.</b> y" << "x . y";
        QTest::addRow("a full stop then I does not") << "x <b>.I</b> y" << "x .I y";
        QTest::addRow("five bold digits do not") << "x <b>12345</b> y" << "x 12345 y";
        QTest::addRow("a digit that is not bold does not") << "x 1 y" << "x 1 y";
        QTest::addRow("a list mark at the start does not") << QStringLiteral("• a") << QStringLiteral("• a");
        QTest::addRow("a list mark after a line break does not") << QStringLiteral("a<br>• b") << QStringLiteral("a\n• b");
        QTest::addRow("a list mark between blanks") << QStringLiteral("a • b") << QStringLiteral("a \n• b");
        // Four breaks come down to two, which is one empty line between the words.
        QTest::addRow("three breaks end as two") << "a<br><br><br><br>b" << "a\n\nb";
        QTest::addRow("trailing breaks go") << "a<br><br>" << "a";
    }

    // The entry's text for the parser: a list item after its number, the
    // lines inside a paragraph set apart, no label translated.
    void numberedText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // Each list counts from 1 again, so the verb's only sense is 1 and not 3.
        QTest::addRow("numbered lists restart") << "<p><b>water</b></p><p><i>noun</i></p><ol><li>a liquid</li><li>a sea</li>"
                                                   "</ol><p><i>verb</i></p><ol><li>supply with water</li></ol>"
                                                << "water\nnoun\n1. a liquid\n2. a sea\nverb\n1. supply with water";
        // The break inside the item turns into a mark between blanks, which keeps the sense and
        // its example on one numbered line.
        QTest::addRow("an example under a sense") << "<ol><li>a liquid<br>&quot;<i>drink it</i>&quot;</li></ol>"
                                                  << u"1. a liquid • \"drink it\""_qs;
        QTest::addRow("numbers written in the text stay as they are") << "<p>1. chat</p><p>2. jeu</p>"
                                                                      << "1. chat\n2. jeu";
    }
    void numberedText()
    {
        QFETCH(QString, html);
        // French is set so that a translated label would show: render turns noun into nom in this
        // language, while the parser's text must keep noun.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QTEST(DictHTML::numberedText(html), "text");
    }

    void lineBreaks()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        const auto doc = DictHTML::render(html, 1.0);
        QCOMPARE(DictHTML::plainText(*doc), text);
    }

    void partsOfSpeech_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("orange"); // a word drawn as a part-of-speech label; empty: none
        QTest::addRow("fr: n.m. after a break stays") << "fr" << "x<br>n.m. maison" << "x\nn.m. maison" << "n.m.";
        // The same HTML as the row above: the French abbreviation stays in a French interface and
        // is replaced in an English one.
        QTest::addRow("en: n.m. after a break is translated")
            << "en" << "x<br>n.m. maison" << "x\nmasc. noun maison" << "masc. noun";
        QTest::addRow("fr: English noun becomes nom") << "fr" << "x<br>noun: a thing" << "x\nnom: a thing" << "nom";
        QTest::addRow("fr: French nom stays") << "fr" << "x<br>nom: chose" << "x\nnom: chose" << "nom";
        // "nominal" begins with the label "nom", but a label has to be a whole word. The empty
        // last column asks for no orange anywhere.
        QTest::addRow("a name at the start of a longer word is not found")
            << "fr" << "x<br>nominal value" << "x\nnominal value" << "";
        // A label is also found right after a bold sense number, not just at the start of a line.
        QTest::addRow("zh: after a sense number") << "zh" << "<b>1</b> noun, a thing"
                                                  << QStringLiteral("1 名词, a thing") << QStringLiteral("名词");
        QTest::addRow("italic label alone") << "fr" << "a <i>(adjective)</i> b" << "a (adjectif) b" << "adjectif";
    }

    void partsOfSpeech()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QString, orange);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        const auto doc = DictHTML::render(html, 1.0);
        QCOMPARE(DictHTML::plainText(*doc), text);
        if (!orange.isEmpty()) {
            const QTextCharFormat f = formatOf(*doc, orange);
            QCOMPARE(f.foreground().color(), BubbleColors::current().orange);
            QCOMPARE(f.fontWeight(), int(QFont::Bold));
        } else {
            // With no label expected there is no word to look up, so every fragment of every block
            // is examined.
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    QVERIFY(it.fragment().charFormat().foreground().color() != BubbleColors::current().orange);
        }
    }

    void coloursFontsAndBackgrounds()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        const auto doc = DictHTML::render(fixture(QStringLiteral("entry-en.html")), 2.0);
        const BubbleColors c = BubbleColors::current();
        QCOMPARE(formatOf(*doc, QStringLiteral("2")).foreground().color(), c.blue);        // sense number
        QVERIFY(formatOf(*doc, QStringLiteral("IV")).foreground().color() != c.blue);      // roman: not blue
        QCOMPARE(formatOf(*doc, QStringLiteral("whole")).foreground().color(), c.secondaryLabel); // italic example
        QCOMPARE(formatOf(*doc, QStringLiteral("building")).foreground().color(), c.label); // the HTML's colours go
        QCOMPARE(formatOf(*doc, QStringLiteral("house")).foreground().color(), c.label);
        QCOMPARE(formatOf(*doc, QStringLiteral("noun")).foreground().color(), c.orange); // italic label
        // After a roman sense number a name is not looked for.
        QVERIFY(formatOf(*doc, QStringLiteral("plural noun")).foreground().color() != c.orange);
        // The format holds points, so the size is converted back to pixels: 13 × 1.08 is 14.04 at
        // scale 1.0, and 28.08 at the scale of 2.0 used here.
        QCOMPARE(FontSize::pixelsOfPoints(formatOf(*doc, QStringLiteral("building")).fontPointSize()), 13 * 2.0 * 1.08);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.blockFormat().bottomMargin(), 24.0);
            // The property itself must be absent; a background that merely matches the bubble's
            // colour would still fail.
            QVERIFY(!b.blockFormat().hasProperty(QTextFormat::BackgroundBrush));
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY2(!it.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush),
                         qPrintable(it.fragment().text()));
        }
        const QString text = DictHTML::plainText(*doc);
        // The line feed in front is part of the check: the mark, like the sense number below, has
        // to start its own line.
        QVERIFY2(text.contains(QStringLiteral("\n■ verb")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\n2 the people")));
        QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
    }

    void frenchFixtureInAChineseInterface()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("zh-Hant"));
        const auto doc = DictHTML::render(fixture(QStringLiteral("entry-fr.html")), 1.0);
        const QString text = DictHTML::plainText(*doc);
        // zh-Hant selects the label in traditional characters, while the French definition after
        // the dash stays as it was.
        QVERIFY2(text.contains(QStringLiteral("陰性名詞 — demeure")), qPrintable(text));
    }

    void examples_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("examples");
        // "Cat" finds "cat", so case is ignored, and the part from the bar on, the translation, is
        // left out of the example.
        QTest::addRow("sentence with the word, then its translation")
            << "<i>The cat sat on the mat. | Le chat est assis.</i>" << QStringList{"Cat"}
            << QStringList{"The cat sat on the mat."};
        // Holds the word and blanks, yet eleven characters are too few for a sentence.
        QTest::addRow("eleven characters") << "<i>a cat is ok</i>" << QStringList{"cat"} << QStringList{};
        // The text is the very word looked for, and is still refused because it has no blank.
        QTest::addRow("no blank") << "<i>catcatcatcatcat</i>" << QStringList{"catcatcatcatcat"} << QStringList{};
        QTest::addRow("a word with an apostrophe never matches")
            << "<i>Don't let the cat out of the bag.</i>" << QStringList{"don't"} << QStringList{};
        QTest::addRow("no words") << "<i>The cat sat on the mat.</i>" << QStringList{} << QStringList{};
        QTest::addRow("not italic") << "The cat sat on the mat." << QStringList{"cat"} << QStringList{};
    }

    void examples()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, words);
        QFETCH(QStringList, examples);
        const auto doc = DictHTML::render(html, 1.0);
        QCOMPARE(DictHTML::examples(*doc, words), examples);
        // In two steps, as the lookup takes them: the same sentences.
        QCOMPARE(DictHTML::examplesAmong(DictHTML::exampleCandidates(*doc), words), examples);
    }

    void shorten_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lineBreakAt"); // -1: none
        QTest::addColumn<int>("cut");         // -1: not cut
        // The limit passed below is 700, but a text may run over it a little: 900 characters stay
        // whole, and 901 are cut back to 700.
        QTest::addRow("900: as is") << 900 << -1 << -1;
        // A line break not too far past the limit is preferred as the place to cut. One at 1150 is
        // used; one at 1201, in the next row, is too far and the cut falls at 700.
        QTest::addRow("longer, line break at 1150: cut there") << 1160 << 1150 << 1150;
        QTest::addRow("first line break at 1201: cut at 700") << 1300 << 1201 << 700;
        QTest::addRow("no line break: cut at 700") << 1300 << -1 << 700;
        QTest::addRow("901, no line break: cut at 700") << 901 << -1 << 700;
    }

    void shorten()
    {
        QFETCH(int, length);
        QFETCH(int, lineBreakAt);
        QFETCH(int, cut);
        QString text(length, u'a');
        if (lineBreakAt >= 0)
            text[lineBreakAt] = u'\n';
        QTextDocument doc;
        doc.setPlainText(text);
        QCOMPARE(DictHTML::shorten(doc, 700), cut >= 0);
        const QString after = DictHTML::plainText(doc);
        // The cut excludes the line feed itself: for a break at 1150, characters 0 to 1149 remain,
        // then a blank and the ellipsis.
        QCOMPARE(after, cut >= 0 ? text.left(cut) + QStringLiteral(" …") : text);
        if (cut >= 0)
            QCOMPARE(formatOf(doc, QStringLiteral("…")).foreground().color(), BubbleColors::current().secondaryLabel);
    }

    void shortenNeverSplitsACharacter()
    {
        // The character after the 699 letters takes two UTF-16 units, at 699 and 700, so a cut at
        // 700 would leave half of it. The cut moves back to 699. The total of 1001 units is long
        // enough for shorten to act.
        QString text = QString(699, u'a') + QStringLiteral("𠀀") + QString(300, u'b');
        QTextDocument doc;
        doc.setPlainText(text);
        QVERIFY(DictHTML::shorten(doc, 700));
        QCOMPARE(DictHTML::plainText(doc), QString(699, u'a') + QStringLiteral(" …"));
    }

    // Dictionary HTML comes from outside: it must not reach the network or
    // the files, even when the text is laid out and drawn.
    void resourcesAreNeverLoaded()
    {
        QTcpServer server;
        // No port is given, so the system picks a free one; it is written into the fixture's PORT
        // below.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("pixel.png"));
        QImage pixel(10, 10, QImage::Format_RGB32);
        pixel.fill(Qt::red);
        // The file really exists, so when it does not load the reason is not a missing file.
        QVERIFY(pixel.save(png));
        QString html = fixture(QStringLiteral("remote-image.html"));
        html.replace(QStringLiteral("PORT"), QString::number(server.serverPort()));
        html.replace(QStringLiteral("FILEURL"), QUrl::fromLocalFile(png).toString());

        const auto doc = DictHTML::render(html, 1.0);
        // Images are asked for when a document is laid out and drawn, not only when it is parsed,
        // so both are done before looking for a connection.
        doc->setTextWidth(400);
        QImage canvas(400, 200, QImage::Format_ARGB32);
        QPainter p(&canvas);
        doc->drawContents(&p);
        p.end();
        QTest::qWait(200); // a connection attempt would be accepted by now
        QVERIFY(!server.hasPendingConnections());
        // Asks the document for the image directly, which would load it on demand if the document
        // allowed it.
        QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(png)).isValid());
        QVERIFY(DictHTML::plainText(*doc).contains(QStringLiteral("after")));
    }

    void oversizedHtmlIsCut()
    {
        QString html;
        // Passes the limit by at least 1000 characters, so the cut falls well inside the repeated
        // paragraphs.
        while (html.size() < DictHTML::kMaxHtmlLength + 1000)
            html += QStringLiteral("<p>word word word</p>");
        const auto doc = DictHTML::render(html, 1.0);
        const QString text = DictHTML::plainText(*doc);
        QVERIFY(!text.isEmpty());
        QVERIFY(text.size() < DictHTML::kMaxHtmlLength);
        // The text ends with a whole paragraph's words: no half word or piece of a tag is left at
        // the cut.
        QVERIFY(text.endsWith(QStringLiteral("word word word")));
    }

    // Runs of line breaks in every kind of box: trailing ones dropped, at
    // most one empty line left anywhere, the breaks that are a cell's or a
    // frame's edge kept; the text and its blocks the same whichever way the
    // deletions are made, one at a time or all in one pass.
    void breaksDropped_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // A <br> stays inside its block while a paragraph or a cell has its own, so the count
        // tells apart texts that read alike: "a\n\nb" is one block when made with <br>.
        QTest::addColumn<int>("blocks");
        QTest::addRow("breaks between words")
            << QStringLiteral("a<br><br><br><br><br>b")
            << QStringLiteral("a\n\nb") << 1;
        QTest::addRow("breaks at the end")
            << QStringLiteral("a<br><br><br><br>")
            << QStringLiteral("a") << 1;
        QTest::addRow("only breaks")
            << QStringLiteral("<br><br><br><br><br>")
            << QStringLiteral("") << 1;
        QTest::addRow("empty paragraphs")
            << QStringLiteral("<p>a</p><p></p><p></p><p></p><p>b</p>")
            << QStringLiteral("a\nb") << 2;
        QTest::addRow("two runs")
            << QStringLiteral("a<br><br><br>b<br><br><br><br>c<br>d")
            << QStringLiteral("a\n\nb\n\nc\nd") << 1;
        // The blocks are the empty one before the table, the cell, and the words after it. Their
        // two edges give two of the three line feeds, so one break of the cell's four is left. The
        // run after b ends the document and goes entirely.
        QTest::addRow("breaks in a cell, then words")
            << QStringLiteral("<table><tr><td>a<br><br><br><br></td></tr></table>b<br><br><br>")
            << QStringLiteral("\na\n\nb") << 3;
        // Five blocks have four edges between them, and the text has five line feeds: of the four
        // breaks between the tables one is left.
        QTest::addRow("breaks between two tables")
            << QStringLiteral("<table><tr><td>a</td></tr></table><br><br><br><br><table><tr><td>b</td></tr></table>")
            << QStringLiteral("\na\n\n\nb\n") << 5;
        QTest::addRow("an entry ending in a cell")
            << QStringLiteral("x<table><tr><td>a<br><br><br>")
            << QStringLiteral("x\na\n\n") << 3;
        // The line feeds put in before the two marks start new blocks, which makes three; the
        // breaks before the bold 2 do not, and that number needs no line feed of its own.
        QTest::addRow("senses and marks")
            << QStringLiteral("<b>1</b> noun ■ one<br><br><br><br><b>2</b> verb ▸ two<br><br>")
            << QStringLiteral("1 nom \n■ one\n\n2 verbe \n▸ two") << 3;
        QTest::addRow("nested boxes")
            << QStringLiteral("<div><div><div>a</div></div></div><div><br><br><br></div>b")
            << QStringLiteral("a\n\nb") << 1;
        QTest::addRow("bold never closed")
            << QStringLiteral("<b>a<b>b<b>c<br><br><br><br>")
            << QStringLiteral("abc") << 1;
        QTest::addRow("a label after breaks")
            << QStringLiteral("x<br><br><br>n.m.<br><br>")
            << QStringLiteral("x\n\nn.m.") << 1;
        QTest::addRow("empty list items")
            << QStringLiteral("<ul><li>a</li><li></li><li></li><li></li><li>b</li></ul><br><br><br>")
            << QStringLiteral("a\nb") << 2;
        QTest::addRow("labels in italics")
            << QStringLiteral("<i>noun</i> a<br><br><br><i>verb</i> b<br><br><br><br>")
            << QStringLiteral("nom a\n\nverbe b") << 1;
        // The first 199 runs shrink from four breaks to two and the last one goes, so the text
        // ends in w. Each deletion shifts the positions of the runs after it, and none may be
        // missed or cut wrongly for that.
        QTest::addRow("many runs")
            << QStringLiteral("w<br><br><br><br>").repeated(200)
            << QStringLiteral("w\n\n").repeated(199) + u'w' << 1;
        QTest::addRow("breaks inside nested cells")
            << QStringLiteral("<table><tr><td><table><tr><td>a<br><br><br></td></tr></table><br><br><br></td></tr>"
                              "</table><br><br><br>")
            << QStringLiteral("\n\na\n\n\n") << 5;
        QTest::addRow("a rule between breaks")
            << QStringLiteral("a<br><br><hr><br><br>b<br><hr>")
            << QStringLiteral("a\n\nb") << 1;
        // Lines of preformatted text are blocks, so here both remaining line feeds are block
        // edges: a, an empty block, and b.
        QTest::addRow("pre text")
            << QStringLiteral("<pre>a\n\n\n\nb\n\n\n</pre>")
            << QStringLiteral("a\n\nb") << 3;
    }
    void breaksDropped()
    {
        QFETCH(QString, html);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        const auto doc = DictHTML::render(html, 1.0);
        QTEST(DictHTML::plainText(*doc), "text");
        QTEST(doc->blockCount(), "blocks");
    }

    // Entries and replies cut anywhere, inside a table's cell above all: the
    // rendering ends, with the text there is. A cell's edges read as line
    // breaks that no cursor deletes, so they stay.
    void damagedHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // The lengths are given because a NUL would otherwise end the string at once; it has to
        // come through as a character of the text.
        QTest::addRow("NUL then a raw cell") << QString::fromLatin1("\0<td>", 5) << QString::fromLatin1("\0\n\n", 3);
        // A cell without a table still becomes one: the two line feeds are its edges, with nothing
        // inside.
        QTest::addRow("a raw cell") << "<td>" << "\n\n";
        QTest::addRow("a table cut in its first cell") << "<table><tr><td>" << "\n\n";
        QTest::addRow("words then a cut cell") << "eau<table><tr><td>mer" << "eau\nmer\n";
        QTest::addRow("breaks in a cut cell") << "<td>a<br><br><br><br>" << "\na\n\n";
        QTest::addRow("breaks in the second cell") << "<table><tr><td>a</td><td><br><br><br>" << "\na\n\n\n";
        QTest::addRow("nested cut cells") << "<td><td><table><td><td>" << "\n\n\n\n\n";
        QTest::addRow("a cut list item") << "<ol><li><br><br>" << "";
        // Bold that is never closed still counts, so the number gets its line.
        QTest::addRow("a cut bold number") << "x <b>1" << "x \n1";
        QTest::addRow("a lone angle bracket") << "<" << "";
        // An unfinished entity is kept as written, whereas the lone angle bracket above
        // disappears.
        QTest::addRow("a cut entity") << "a &am" << "a &am";
    }
    void damagedHtml()
    {
        QFETCH(QString, html);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        const auto doc = DictHTML::render(html, 1.0);
        QTEST(DictHTML::plainText(*doc), "text");
    }

    // The cut falls inside a tag: the whole tag goes, and nothing of it, nor
    // of the text it held, shows.
    void oversizedHtmlIsCutBeforeATag()
    {
        const QString tag = QStringLiteral("<span style=\"color:red\">tail</span>");
        // The opening <p> takes 3 characters, so the tag starts 10 before the limit. The cut then
        // falls after "<span styl", inside a tag 24 characters long.
        QString html = QStringLiteral("<p>") + QString(DictHTML::kMaxHtmlLength - 13, u'x') + tag;
        QVERIFY(html.size() > DictHTML::kMaxHtmlLength);
        const auto doc = DictHTML::render(html, 1.0);
        const QString text = DictHTML::plainText(*doc);
        QVERIFY(!text.contains(u'<'));
        QVERIFY(!text.contains(QStringLiteral("span")));
        QVERIFY(!text.contains(QStringLiteral("color")));
        QVERIFY(!text.contains(QStringLiteral("tail")));
        // All the x's are still there, so dropping the tag costs none of the text before it.
        QCOMPARE(text.trimmed().size(), DictHTML::kMaxHtmlLength - 13);
    }

    void posNamesAreTheLabelKeys()
    {
        // A label added to the table needs its name in posNames and a new count here.
        QCOMPARE(DictHTML::posNames().size(), 50);
        // Both calls must refer to the same list, since their iterators form one range. Sets are
        // compared because the order of the names does not matter.
        const QSet<QString> names(DictHTML::posNames().begin(), DictHTML::posNames().end());
        const QList<QString> keys = PosLabel::table().keys();
        QCOMPARE(names, QSet<QString>(keys.begin(), keys.end()));
    }

private:
    TestPlatform m_platform;
};

// Palettes, fonts and painting need a GUI application object, so the guiless main will not do
// here.
QTEST_MAIN(DictHtmlTest)
#include "tst_dicthtml.moc"
