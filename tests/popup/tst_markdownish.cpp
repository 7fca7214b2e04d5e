/*
 * Renders lightly marked text to a text document and compares it as a list of strings, one per run
 * of equal formatting. describe() makes these strings, adding the marks in a fixed order that the
 * expected rows must follow. Markdownish::linkWords() is shared between the tests and decides
 * which star a link gets, so each test that turns links on sets or clears it before rendering.
 */
#include "bubblecolors.h"
#include "fontsize.h"
#include "markdownish.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>

namespace {
// Each run as "text" followed by its marks: B bold, S semibold, I italic,
// U underlined, A accent colour, W orange wash, and the link after "->".
QStringList describe(const QTextDocument &doc, double size)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A fragment is a stretch of text with one character format, so any change of format
        // starts a new string.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QString d = u'"' + f.text() + u'"';
            if (c.fontWeight() == QFont::Bold)
                d += u'B';
            if (c.fontWeight() == QFont::DemiBold)
                d += u'S';
            if (c.fontItalic())
                d += u'I';
            if (c.fontUnderline())
                d += u'U';
            if (c.foreground().color() == AccentInk::color())
                d += u'A';
            if (c.background().color() == AccentInk::highlight())
                d += u'W';
            // The format holds points while the tests speak of pixels. Only a size that differs is
            // noted, as a ratio: 11.9 against 14 gives "@0.85".
            const double pixels = FontSize::pixelsOfPoints(c.fontPointSize());
            if (qAbs(pixels - size) > 1e-6)
                d += QStringLiteral("@%1").arg(QString::number(pixels / size, 'g', 6));
            if (c.isAnchor())
                d += QStringLiteral("->") + c.anchorHref();
            out.append(d);
        }
    }
    return out;
}
}

class MarkdownishTest : public QObject
{
    Q_OBJECT

private slots:
    void render_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QStringList>("runs");
        QTest::addRow("strong word in plain text")
            << "a **mot** b" << false << QStringList{"\"a \"", "\"mot\"B", "\" b\""};
        // The star is a run of its own, smaller and without underline, but with the same link as
        // the word.
        QTest::addRow("strong word as a keeping link")
            << "a **mot** b" << true
            << QStringList{"\"a \"", "\"mot\"BUAW->vedidivid:mot", "\" ☆\"SAW@0.85->vedidivid:mot", "\" b\""};
        // Only the link is trimmed; the visible text keeps its comma and blank.
        QTest::addRow("link trims the comma and the blanks")
            << "**deux mots, **x" << true
            << QStringList{"\"deux mots, \"BUAW->vedidivid:deux%20mots", "\" ☆\"SAW@0.85->vedidivid:deux%20mots",
                           "\"x\""};
        // The blank still gets the link's look, but there is no "->" because no word is left to
        // link to.
        QTest::addRow("blanks only: no link, no star") << "a ** ** b" << true << QStringList{"\"a \"", "\" \"BUAW", "\" b\""};
        QTest::addRow("three asterisks: bold and italic") << "***x***" << false << QStringList{"\"x\"BI"};
        QTest::addRow("double underscores vanish, a single one stays")
            << "__x__ _y_" << false << QStringList{"\"x _y_\""};
        // Each pair of asterisks switches strong on or off, so the third one holds to the end of
        // the text.
        QTest::addRow("an odd number of marks: the rest is strong")
            << "a **b** c **d e" << false << QStringList{"\"a \"", "\"b\"B", "\" c \"", "\"d e\"B"};
        QTest::addRow("links off: no link, no underline, label colour")
            << "**mot**" << false << QStringList{"\"mot\"B"};
    }

    void render()
    {
        QFETCH(QString, text);
        QFETCH(bool, links);
        QFETCH(QStringList, runs);
        Markdownish::linkWords().clear();
        const auto doc = Markdownish::attributed(text, 14, false, links);
        QCOMPARE(describe(*doc, 14), runs);
    }

    void aKeptWordShowsAFullStar()
    {
        // Filled before rendering, because the star is chosen while the document is built.
        Markdownish::linkWords() = {QStringLiteral("mot")};
        const auto doc = Markdownish::attributed(QStringLiteral("**mot**"), 14, false, true);
        QCOMPARE(doc->toPlainText(), QStringLiteral("mot ★"));
        // The first document is done; a new one must be rendered to show the hollow star. This
        // also leaves the shared list empty for later tests.
        Markdownish::linkWords().clear();
        QCOMPARE(Markdownish::attributed(QStringLiteral("**mot**"), 14, false, true)->toPlainText(),
                 QStringLiteral("mot ☆"));
    }

    void semiboldPlainText()
    {
        // The third argument makes the plain text semibold; the strong word stays bold and so
        // still stands out.
        const auto doc = Markdownish::attributed(QStringLiteral("a **b**"), 12, true, false);
        QCOMPARE(describe(*doc, 12), (QStringList{"\"a \"S", "\"b\"B"}));
    }
};

// Text documents use fonts, which need a QGuiApplication; the guiless main would create only a
// QCoreApplication.
QTEST_MAIN(MarkdownishTest)
#include "tst_markdownish.moc"
