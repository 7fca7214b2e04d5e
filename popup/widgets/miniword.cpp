/*
 * Builds a card 300 wide, top to bottom: a header with the word and its listen button, up to two
 * numbered senses, and a link that runs the caller's callback. The language is settled first,
 * because both the voice and the dictionary depend on it. The senses are looked up during
 * construction, so the card is complete once the constructor returns.
 */
#include "miniword.h"

#include "appledict.h"
#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubbleslots.h"
#include "bubblespeech.h"
#include "defformat.h"
#include "hoverlookup.h"
#include "loc.h"
#include "settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString MiniWord::language(const QString &word, const QString &context)
{
    // A language found from the word itself wins; the surrounding text is consulted when that
    // lookup gives none, with English passed as the fallback.
    if (const std::optional<QString> lang = HoverLookup::enOrFr(word))
        return *lang;
    return HoverLookup::frOrEnBySentence(context, QStringLiteral("en"));
}

MiniWord::MiniWord(const QString &word, const QString &context, std::function<void()> open, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("miniWord"));
    const BubbleColors colors = BubbleColors::current();
    // Worked out once and shared, so the word is spoken in the same language as its definition is
    // looked up in.
    const QString lang = language(word, context);
    QVBoxLayout *v = BubbleParts::column(6);
    v->setContentsMargins(12, 12, 12, 12);
    setLayout(v);
    setFixedWidth(300);

    QHBoxLayout *header = BubbleParts::row(8);
    header->addWidget(BubbleParts::label(word, BubbleParts::font(22, QFont::DemiBold), colors.label,
                                         QStringLiteral("word")));
    QToolButton *listen = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 15, colors.label,
                                                    Loc::t(QStringLiteral("Écouter")), QStringLiteral("listen"));
    connect(listen, &QToolButton::clicked, this, [word, lang] { BubbleSpeech::speak(word, lang); });
    header->addWidget(listen);
    header->addWidget(BubbleSlots::make(BubbleSlots::Slot::MapsButton));
    header->addStretch(1);
    v->addLayout(header);

    Settings &settings = Settings::shared();
    // Any language other than "fr" takes the English dictionary setting.
    const QString dictName = lang == QStringLiteral("fr") ? settings.dictFR.get() : settings.dictEN.get();
    QStringList senses;
    if (const std::optional<QString> def = AppleDict::definitionParts(word, dictName, lang))
        senses = DefFormat::essentials(DefFormat::parse(*def, word));
    // Two cases end here: the dictionary has no entry, or its entry yields no essential senses.
    if (senses.isEmpty()) {
        v->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Pas de définition trouvée.")), BubbleParts::font(13),
                                        colors.secondaryLabel, QStringLiteral("sense")));
    } else {
        // With five senses the card shows "1. " and "2. " and drops the rest; with one, the loop
        // stops after it.
        for (int i = 0; i < std::min<qsizetype>(2, senses.size()); ++i) {
            // The card is 300 wide: a long sense goes on to further lines.
            QLabel *sense = BubbleParts::label(QString::number(i + 1) + QStringLiteral(". ") + senses.at(i),
                                               BubbleParts::font(13), colors.label, QStringLiteral("sense"));
            sense->setWordWrap(true);
            v->addWidget(sense);
        }
    }
    QPushButton *link = BubbleParts::linkButton(
        Loc::t(QStringLiteral("Ouvrir")) + QStringLiteral(" « ") + word + QStringLiteral(" » →"), 13,
        QStringLiteral("open"));
    connect(link, &QPushButton::clicked, this, [open] {
        // Calling an empty std::function throws, so a card built without a callback has a link
        // that does nothing.
        if (open)
            open();
    });
    v->addWidget(link);
}
