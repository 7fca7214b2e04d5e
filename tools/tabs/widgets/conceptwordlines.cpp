/*
 * Builds the rows of words picked out of an AI answer: a button that opens the word, its reading
 * and meaning, a speaker, and a star that keeps it. The overload that takes a model wraps it in an
 * open action and passes on to the one that takes a callback, which does the building;
 * conceptWordsRow stacks such rows under a heading. The widgets are returned without a parent, so
 * the caller has to place them in a layout or delete them.
 */
#include "toolpanels.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "keptwords.h"
#include "loc.h"
#include "minispeaker.h"
#include "screenzoom.h"
#include "translationmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The words an AI answer lists, each on a line of its own.
QWidget *ToolPanels::conceptWordLine(const ConceptWord &w, const QString &lang,
                                     const std::shared_ptr<TranslationModel> &model,
                                     const std::function<void(const QString &, double)> &toast)
{
    // The weak pointer keeps a row left on screen from holding the model alive; once the model is
    // gone a click does nothing.
    return conceptWordLine(
        w, lang,
        [weak = std::weak_ptr(model)](const QString &word) {
            if (const auto m = weak.lock())
                m->open(word);
        },
        toast);
}

QWidget *ToolPanels::conceptWordsRow(const QList<ConceptWord> &words, const QString &lang,
                                     const std::function<void(const QString &)> &open,
                                     const std::function<void(const QString &, double)> &toast)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("conceptWords"));
    QVBoxLayout *column = BubbleParts::column(int(5 * ScreenZoom::scale()));
    column->setContentsMargins(0, 2, 0, 0);
    box->setLayout(column);
    column->addWidget(secondary(QStringLiteral("📚 ") + Loc::t(QStringLiteral("Mots à retenir")), 12 * ScreenZoom::scale(),
                                QFont::Bold));
    for (const ConceptWord &w : words)
        column->addWidget(conceptWordLine(w, lang, open, toast));
    return box;
}

QWidget *ToolPanels::conceptWordLine(const ConceptWord &w, const QString &lang,
                                     const std::function<void(const QString &)> &openWord,
                                     const std::function<void(const QString &, double)> &toast)
{
    const double s = ScreenZoom::scale();
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("conceptWord"));
    QHBoxLayout *row = BubbleParts::row(6);
    row->setContentsMargins(0, 0, 0, 0);
    line->setLayout(row);
    QPushButton *open = BubbleParts::linkButton(w.word, 16 * s, QStringLiteral("conceptWordOpen"));
    open->setToolTip(Loc::t(QStringLiteral("Ouvrir la orlyn de ce mot")));
    open->setAccessibleName(w.word);
    // The word is copied because w is a reference that may be gone by the time of a click.
    QObject::connect(open, &QPushButton::clicked, open, [openWord, word = w.word] {
        if (openWord)
            openWord(word);
    });
    row->addWidget(open);
    if (!w.reading.isEmpty())
        row->addWidget(secondary(w.reading, 12.5 * s));
    QLabel *meaning = BubbleParts::label(QStringLiteral("= ") + w.meaning, BubbleParts::font(13 * s),
                                         BubbleColors::current().label);
    meaning->setWordWrap(true);
    row->addWidget(meaning, 1);
    row->addWidget(new MiniSpeaker(w.word, lang));
    KeptWords *kept = KeptWords::get();
    // Without a store the star starts hollow.
    const bool saved = kept && kept->isSaved(w.word, lang);
    QToolButton *star = BubbleParts::symbolButton(saved ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star,
                                                  11 * s, BubbleColors::current().orange,
                                                  Loc::t(QStringLiteral("Garder ce mot")),
                                                  QStringLiteral("conceptWordStar"));
    QObject::connect(star, &QToolButton::clicked, star, [star, w, lang, toast] {
        // The store and the saved state are read again at the click, since the word may have been
        // kept elsewhere after the row was built. A kept word is left alone: this star adds and
        // does not remove.
        KeptWords *store = KeptWords::get();
        if (!store || store->isSaved(w.word, lang))
            return;
        store->saveChosenTranslation(w.word, lang, w.meaning, std::nullopt);
        store->setPinyin(w.word, lang, w.reading);
        // The star is filled in place, so it needs no rebuild of the row; the scale is read afresh
        // in case the zoom has changed.
        BubbleParts::setSymbol(star, BubbleIcons::Symbol::StarFill, 11 * ScreenZoom::scale(), BubbleColors::current().orange);
        if (toast)
            toast(QStringLiteral("★  ") + w.word + QStringLiteral(" = ") + w.meaning, 1.4);
    });
    row->addWidget(star);
    return line;
}
