/*
 * Turns lightly marked answers into formatted text in a QTextDocument. render() cuts the text at
 * "**", then each piece at "*", and inserts the parts with formats built from the current colours;
 * attributed() does the same into a new document. Linked passages get their star from the shared
 * linkWords() set as it stands at that moment, so a word kept later changes its star only at the
 * next render.
 */
#include "markdownish.h"

#include "bubblecolors.h"
#include "fontsize.h"
#include "linkpolicy.h"
#include "trim.h"

#include <QGuiApplication>
#include <QTextCursor>

namespace Markdownish {

QSet<QString> &linkWords()
{
    static QSet<QString> words;
    return words;
}

namespace {
QFont systemFont(double size, QFont::Weight weight)
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(FontSize::points(size));
    f.setWeight(weight);
    return f;
}

QString trimmedWord(const QString &s)
{
    // Trims the link's word only: "**Bonjour !**" is shown whole but keeps "Bonjour".
    return Trim::by(s, [](QChar c) { return c.isSpace() || c.isPunct(); });
}
}

std::unique_ptr<QTextDocument> attributed(const QString &text, double size, bool semibold, bool links)
{
    auto doc = std::make_unique<QTextDocument>();
    render(*doc, text, size, semibold, links);
    return doc;
}

void render(QTextDocument &doc, const QString &text, double size, bool semibold, bool links)
{
    const BubbleColors colors = BubbleColors::current();
    QTextCharFormat plain;
    plain.setFont(systemFont(size, semibold ? QFont::DemiBold : QFont::Normal));
    plain.setForeground(colors.label);

    QTextCharFormat strong;
    strong.setFont(systemFont(size, QFont::Bold));
    strong.setForeground(colors.label);
    if (links) {
        strong.setForeground(AccentInk::color());
        strong.setBackground(AccentInk::highlight());
        // Must follow setFont(), which writes every font property, underline included.
        strong.setFontUnderline(true);
    }

    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    // "a **b** c" splits into "a ", "b" and " c", so odd pieces are the strong ones; an unclosed
    // "**" makes the rest strong.
    const QStringList segments = text.split(QStringLiteral("**"));
    for (int n = 0; n < segments.size(); ++n) {
        const bool odd = n % 2 == 1;
        QString segment = segments[n];
        const QString word = trimmedWord(segment);
        const bool linked = links && odd && !word.isEmpty();
        QTextCharFormat format = odd ? strong : plain;
        if (linked) {
            format.setAnchor(true);
            format.setAnchorHref(LinkPolicy::saveLink(word));
        }
        segment.remove(QStringLiteral("__"));
        // Emphasis is counted afresh in each piece, so an unpaired "*" cannot spill past the next
        // "**".
        const QStringList parts = segment.split(u'*');
        for (int p = 0; p < parts.size(); ++p) {
            if (parts[p].isEmpty())
                continue;
            QTextCharFormat f = format;
            if (p % 2 == 1)
                f.setFontItalic(true);
            cursor.insertText(parts[p], f);
        }
        if (linked) {
            QTextCharFormat star = format;
            // Copied from the linked format, the star keeps the anchor, so clicking it follows the
            // same link.
            star.setFontUnderline(false);
            star.setFont(systemFont(0.85 * size, QFont::DemiBold), QTextCharFormat::FontPropertiesSpecifiedOnly);
            star.setFontUnderline(false);
            cursor.insertText(linkWords().contains(word) ? QStringLiteral(" ★") : QStringLiteral(" ☆"), star);
        }
    }
}

}
