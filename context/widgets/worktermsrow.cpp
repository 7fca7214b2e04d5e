/*
 * Picks the longer terms around a looked-up word and wraps each in a badge on a card; make()
 * chains the two steps for Chinese text.
 */
#include "worktermsrow.h"

#include "sourcecontext.h"

#include <QVBoxLayout>

namespace WorkTermsRow {

// For the word "三丰", the term "张三丰" is kept and "三丰" itself is not. The first two matches win, in
// the order given.
QList<std::pair<QString, QString>> shown(const QList<std::pair<QString, QString>> &inSentence, const QString &word)
{
    QList<std::pair<QString, QString>> out;
    for (const auto &pair : inSentence) {
        if (pair.first != word && pair.first.contains(word))
            out.append(pair);
        if (out.size() == 2)
            break;
    }
    return out;
}

QWidget *badges(const QList<std::pair<QString, QString>> &pairs, const QString &lang, const QString &sentence,
                const TermBadge::Actions &actions)
{
    if (pairs.isEmpty())
        return nullptr;
    // Has no parent yet: the caller must place it in a layout or delete it.
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("workTerms"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const auto &[term, translation] : pairs) {
        auto *frame = new QWidget;
        frame->setObjectName(QStringLiteral("termBadgeFrame"));
        frame->setAttribute(Qt::WA_StyledBackground, true);
        // The name selector keeps the background off the badge inside the card.
        frame->setStyleSheet(QStringLiteral("#termBadgeFrame { background: rgba(10, 132, 255, 26); border-radius: 8px; }"));
        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(6, 6, 6, 6);
        inner->addWidget(new TermBadge(term, translation, lang, sentence, actions));
        column->addWidget(frame);
    }
    return box;
}

QWidget *make(SourceContext &ctx, const QString &word, const QString &sentence, const TermBadge::Actions &actions)
{
    // Every text contains the empty string, so an empty word would match the sentence's terms at
    // random.
    if (word.isEmpty())
        return nullptr;
    return badges(shown(ctx.termsIn(sentence), word), QStringLiteral("zh"), sentence, actions);
}

} // namespace WorkTermsRow
