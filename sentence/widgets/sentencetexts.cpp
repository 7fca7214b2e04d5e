/*
 * Builds the panel's selectable texts: AI answers go through Markdownish into a rich view, while
 * plain and failure texts are shown as they are.
 */
#include "sentencetexts.h"

#include "bubblecolors.h"
#include "hovertextview.h"
#include "markdownish.h"

HoverTextView *SentenceTexts::answerText(const QString &text, double size, bool semibold)
{
    HoverTextView::Flags flags;
    flags.structureSelect = true;
    auto *view = new HoverTextView(flags);
    const auto doc = Markdownish::attributed(text, size, semibold, true);
    view->setRich(*doc);
    return view;
}

HoverTextView *SentenceTexts::plainText(const QString &text, double size, const QColor &color, QFont::Weight weight)
{
    HoverTextView::Flags flags;
    flags.quietSelect = true;
    auto *view = new HoverTextView(flags);
    view->setPlain(text, size, color, weight);
    return view;
}

HoverTextView *SentenceTexts::failureLine(const QString &text, double k)
{
    HoverTextView *line = plainText(text, 14 * k, BubbleColors::current().secondaryLabel);
    line->setObjectName(QStringLiteral("failure"));
    return line;
}

// A missing text and an empty one share a key. Hashes can collide, so the key only tells states
// apart and cannot stand for the text.
QString SentenceTexts::hashKey(const std::optional<QString> &text)
{
    return QString::number(qHash(text.value_or(QString())));
}
