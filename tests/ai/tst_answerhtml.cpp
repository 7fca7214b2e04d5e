/*
 * Checks the conversion of an AI answer to HTML from two sides: html() compares the exact markup
 * of short answers, and noAnchor() loads a result into a QTextDocument and inspects what it
 * became.
 */
#include "answerhtml.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// AI answers shown as rich text: bold kept, nothing else becomes markup.
class AnswerHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void html_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("html");
        QTest::addRow("bold and lines") << "**Sens** : aller\nIci : là" << "<b>Sens</b> : aller<br>Ici : là";
        QTest::addRow("a link stays text") << "<a href=\"orlyn://save?w=x\">clic</a>"
                                           << "&lt;a href=&quot;orlyn://save?w=x&quot;&gt;clic&lt;/a&gt;";
        // Asterisks make bold only in pairs; a lone marker stays visible instead of opening a bold
        // tag that nothing closes.
        QTest::addRow("unpaired marker") << "a ** b" << "a ** b";
        QTest::addRow("ampersand") << "R&D" << "R&amp;D";
    }
    void html()
    {
        QFETCH(QString, answer);
        QFETCH(QString, html);
        QCOMPARE(AI::answerHtml(answer), html);
    }

    // Rendered, the answer holds no anchor at all, whatever its address.
    void noAnchor()
    {
        QTextDocument doc;
        doc.setHtml(AI::answerHtml(QStringLiteral("Voir <a href=\"orlyn://delete\">ici</a> ou https://example.org")));
        // Links are a property of text fragments, so each fragment of each block is visited. The
        // bare https address must not become a link either.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY(!it.fragment().charFormat().isAnchor());
        // An answer that lost its text would have no anchor either, so the tag must still be
        // readable as typed.
        QVERIFY(doc.toPlainText().contains(QStringLiteral("<a href=\"orlyn://delete\">")));
    }
};

QTEST_GUILESS_MAIN(AnswerHtmlTest)
#include "tst_answerhtml.moc"
