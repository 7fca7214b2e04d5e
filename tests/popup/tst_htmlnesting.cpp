/*
 * Feeds short HTML samples to HtmlNesting::bounded() and compares the returned text exactly, so
 * tags that are kept must come back unchanged. Most samples set the bound at 1 or 2, where one tag
 * wrongly counted as open would already cost the next one its place.
 */
#include "htmlnesting.h"

#include <QTest>

// The bound on an entry's nesting: HTML within it comes back as it was; an
// element opened past it is left out with its closing tag, its text kept.
class HtmlNestingTest : public QObject
{
    Q_OBJECT

private slots:
    void bounded_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("maxDepth");
        QTest::addColumn<QString>("expected");
        QTest::addRow("an everyday entry") << QStringLiteral("<div><b>1</b> <i>noun</i> a house<br>a home</div>") << 64
                                           << QStringLiteral("<div><b>1</b> <i>noun</i> a house<br>a home</div>");
        QTest::addRow("within the bound") << QStringLiteral("<div><div>a</div></div>") << 2
                                          << QStringLiteral("<div><div>a</div></div>");
        // The third div is dropped, and the first closing tag goes with it, not with the second
        // div; "a" and "b" then join.
        QTest::addRow("one level past") << QStringLiteral("<div><div><div>a</div>b</div></div>") << 2
                                        << QStringLiteral("<div><div>ab</div></div>");
        // The third and fourth tags are dropped, and no closing tags are added for the two that
        // stay open.
        QTest::addRow("bold never closed") << QStringLiteral("<b>a<b>b<b>c<b>d") << 2
                                           << QStringLiteral("<b>a<b>bcd");
        QTest::addRow("siblings are no nesting") << QStringLiteral("<i>a</i><i>b</i><i>c</i><i>d</i>") << 1
                                                 << QStringLiteral("<i>a</i><i>b</i><i>c</i><i>d</i>");
        // A new p or li does not nest in the one before it; counted as nested, the second p would
        // pass the bound of 1.
        QTest::addRow("paragraphs left open") << QStringLiteral("<p>a<p>b<p>c<li>d<li>e") << 1
                                              << QStringLiteral("<p>a<p>b<p>c<li>d<li>e");
        // The b already fills the bound, so br or img would be dropped if they counted as a level.
        QTest::addRow("line breaks open nothing") << QStringLiteral("<b>a<br>b<br/>c<img src=x></b>") << 1
                                                  << QStringLiteral("<b>a<br>b<br/>c<img src=x></b>");
        QTest::addRow("a comment") << QStringLiteral("<b><!-- <i><i> -->a</b>") << 1
                                   << QStringLiteral("<b><!-- <i><i> -->a</b>");
        QTest::addRow("a lone angle bracket") << QStringLiteral("a < b <b>c</b>") << 1
                                              << QStringLiteral("a < b <b>c</b>");
        // Tag names count in either case, and the kept tags keep theirs.
        QTest::addRow("upper-case tags") << QStringLiteral("<B><B>a</B></B>") << 1 << QStringLiteral("<B>a</B>");
        // Without its ">" the second piece is no tag, so it stays although the bound is reached.
        QTest::addRow("a tag cut short") << QStringLiteral("<b><b") << 1 << QStringLiteral("<b><b");
    }
    void bounded()
    {
        QFETCH(QString, html);
        QFETCH(int, maxDepth);
        QTEST(HtmlNesting::bounded(html, maxDepth), "expected");
    }
};

QTEST_GUILESS_MAIN(HtmlNestingTest)
#include "tst_htmlnesting.moc"
