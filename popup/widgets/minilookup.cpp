/*
 * Builds the small card of a Chinese word: the word with its pinyin, buttons to hear and copy it,
 * a meaning, its components and a link to the full lookup. All of it is made once in the
 * constructor from the dictionary and the character data, and each section depends on what these
 * returned. The card does not open the lookup itself: the link calls the function handed in by its
 * creator.
 */
#include "minilookup.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblespeech.h"
#include "cedict.h"
#include "copybutton.h"
#include "hanzidata.h"
#include "loc.h"
#include "pinyin.h"
#include "shownentry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The card is 300 wide: a long gloss goes on to further lines.
QLabel *wrapped(QLabel *label)
{
    // Hands back the same label, so that it can wrap a creation right inside addWidget.
    label->setWordWrap(true);
    return label;
}
}

MiniLookup::MiniLookup(const QString &word, std::function<void()> open, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("miniLookup"));
    const BubbleColors colors = BubbleColors::current();
    const CEDict &dict = CEDict::shared();
    // While the dictionary is not loaded, both lists stay empty. The card then still shows the
    // word and its buttons, with the note in place of a meaning and no link.
    const EntryList entries = dict.loaded() ? dict.lookup(word) : EntryList{};
    const QList<RootInfo> roots = dict.loaded() ? HanziData::shared().rootInfo(word, dict) : QList<RootInfo>{};

    QVBoxLayout *v = BubbleParts::column(6);
    v->setContentsMargins(12, 12, 12, 12);
    setLayout(v);
    setFixedWidth(300);

    QHBoxLayout *header = BubbleParts::row(8);
    header->addWidget(BubbleParts::label(word, BubbleParts::font(30, QFont::Medium), colors.label,
                                         QStringLiteral("word")));
    // The entry and glosses the word's own bubble shows first.
    const std::optional<ShownEntry::Shown> shown = ShownEntry::of(word, entries);
    if (shown) {
        const QString pinyin = shown->entry.pinyin;
        // The tone of the first syllable colours the whole pinyin; with no tones found, tone 0
        // gives the colour.
        const QList<int> tones = Pinyin::tones(pinyin);
        header->addWidget(BubbleParts::label(Pinyin::marked(pinyin), BubbleParts::font(16, QFont::DemiBold),
                                             Pinyin::toneColor(tones.isEmpty() ? 0 : tones.first()),
                                             QStringLiteral("pinyin")));
    }
    header->addStretch(1);
    QToolButton *listen = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 15, colors.label,
                                                    Loc::t(QStringLiteral("Écouter")), QStringLiteral("listen"));
    // The word is copied into the handler, as the constructor's reference may be gone by the time
    // of the click.
    connect(listen, &QToolButton::clicked, this, [word] { BubbleSpeech::speak(word, QStringLiteral("zh")); });
    header->addWidget(listen);
    header->addWidget(new CopyButton(word, 13));
    v->addLayout(header);

    // The meaning comes from the first source that has one: up to three glosses of the shown
    // entry, joined as "a ; b ; c", then the meaning of the first root, then a fixed note. An
    // entry without glosses therefore still falls back to the root.
    if (shown && !shown->glosses.isEmpty()) {
        v->addWidget(wrapped(BubbleParts::label(shown->glosses.mid(0, 3).join(QStringLiteral(" ; ")), BubbleParts::font(13),
                                                colors.label, QStringLiteral("gloss"))));
    } else if (!roots.isEmpty() && !roots.first().meaning.isEmpty()) {
        v->addWidget(wrapped(BubbleParts::label(roots.first().meaning, BubbleParts::font(13), colors.label,
                                                QStringLiteral("gloss"))));
    } else {
        v->addWidget(wrapped(BubbleParts::label(Loc::t(QStringLiteral("Composant graphique (pas un mot à lui seul).")),
                                                BubbleParts::font(13), colors.secondaryLabel, QStringLiteral("note"))));
    }
    // Counted in code points: a rare character that takes two UTF-16 units is still one character
    // here. Longer words get no components line, as it would describe their first root alone.
    if (word.toUcs4().size() == 1 && !roots.isEmpty() && !roots.first().components.isEmpty()) {
        QStringList parts;
        for (const auto &c : roots.first().components)
            parts.append(c.first);
        v->addWidget(wrapped(BubbleParts::label(Loc::t(QStringLiteral("Composants : ")) + parts.join(QStringLiteral(" + ")),
                                                BubbleParts::font(12), colors.secondaryLabel,
                                                QStringLiteral("components"))));
    }
    // Offered when either source knows the word; otherwise the card ends without a link.
    if (!entries.isEmpty() || !roots.isEmpty()) {
        QPushButton *link = BubbleParts::linkButton(
            Loc::t(QStringLiteral("Ouvrir")) + QStringLiteral(" « ") + word + QStringLiteral(" » →"), 13,
            QStringLiteral("open"));
        // The handler keeps its own copy of `open`, which may be empty; the click then does
        // nothing.
        connect(link, &QPushButton::clicked, this, [open] {
            if (open)
                open();
        });
        v->addWidget(link);
    }
}
