/*
 * Builds the frame that recalls a saved sentence: the static factory looks for an entry to show,
 * and only when there is one does the private constructor lay out a clip beside a column of
 * caption and hover text.
 */
#include "savedsentenceline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "hovertextview.h"
#include "markdownish.h"
#include "savedsentence.h"
#include "screenzoom.h"
#include "translationmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The line is created without a parent, so the caller must give it one or delete it, and must
// expect null.
SavedSentenceLine *SavedSentenceLine::make(const TranslationModel &model, const WordStore &store, WorkEmoji workEmoji)
{
    const std::optional<SavedWord> entry =
        SavedSentence::entryToShow(model.saved(), model.headword, model.context, store);
    if (!entry)
        return nullptr;
    return new SavedSentenceLine(SavedSentence::caption(*entry, workEmoji), entry->context);
}

SavedSentenceLine::SavedSentenceLine(const QString &caption, const QString &sentence)
{
    // The style sheet below selects by this name: change both together, or the background and
    // rounded corners are lost.
    setObjectName(QStringLiteral("savedSentence"));
    // Read once, at construction: a scale of 1.5 gives 16.5 for the caption and 18 for the
    // sentence.
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    setStyleSheet(QStringLiteral("SavedSentenceLine#savedSentence { background: rgba(255, 165, 0, 20); border-radius: 8px; }"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(6);
    QLabel *clip = BubbleParts::label(QStringLiteral("📎"), BubbleParts::font(12 * s), colors.label);
    row->addWidget(clip, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    QLabel *head = BubbleParts::label(caption, BubbleParts::font(11 * s), colors.secondaryLabel,
                                      QStringLiteral("savedSentenceCaption"));
    head->setWordWrap(true);
    column->addWidget(head);
    HoverTextView::Flags flags;
    flags.tapWords = true;
    flags.hoverAlways = true;
    auto *text = new HoverTextView(flags);
    text->setObjectName(QStringLiteral("savedSentenceText"));
    text->setRich(*Markdownish::attributed(sentence, 12 * s));
    column->addWidget(text);
    // Stretch 1 against the clip's 0 hands the column the spare width.
    row->addLayout(column, 1);
}
