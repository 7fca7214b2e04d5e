/*
 * Builds the card that explains one IPA sound, entirely in the constructor. The segment's key
 * picks the entries of IPAGuide and IPAInfo, and a section with no entry adds no widget, apart
 * from a notice when a base symbol has no description. The drawing stands on the left, the texts
 * in a column of fixed width on the right, from top to bottom in the order they are added. A click
 * on the recording goes to IPASound, a click on an example word to the Speak action handed in.
 */
#include "ipacard.h"

#include "bubblecolors.h"
#include "bubbleicons.h"
#include "bubbleparts.h"
#include "debuglog.h"
#include "ipaguide.h"
#include "ipasound.h"
#include "loc.h"
#include "mouthdrawing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// For the running texts of the card: they wrap inside the fixed column and can be selected with
// the mouse. Headings, badges and the credit call BubbleParts::label directly and get neither
// setting here.
QLabel *wrapped(const QString &text, const QFont &font, const QColor &color, const QString &name = {})
{
    QLabel *l = BubbleParts::label(text, font, color, name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
} // namespace

// With a drawing the widths add up to 14 + 170 + 14 + 330 + 14 = 542; without one the column
// stands alone and the card is 358 wide. The segment is only read during construction, so whatever
// a button needs later is copied into its handler.
IPACard::IPACard(const IPAInfo::Segment &segment, Speak speak, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ipaCard"));
    const BubbleColors colors = BubbleColors::current();
    const QString key = segment.key();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(14);
    row->setAlignment(Qt::AlignTop);
    QString drawing = QStringLiteral("none");
    // Consonants are looked up first and vowels only when that fails, so a card has one drawing at
    // most. A key in neither table, as for a symbol the guide does not cover, leaves `drawing` at
    // "none", which is what the log line at the end reports.
    if (const auto c = IPAGuide::consonants().constFind(key); c != IPAGuide::consonants().cend()) {
        auto *mouth = new MouthDiagram(*c);
        mouth->setFixedSize(170, 196);
        row->addWidget(mouth, 0, Qt::AlignTop);
        drawing = QStringLiteral("mouth");
    } else if (const auto v = IPAGuide::vowels().constFind(key); v != IPAGuide::vowels().cend()) {
        auto *chart = new VowelChart(*v, key);
        chart->setFixedWidth(170);
        row->addWidget(chart, 0, Qt::AlignTop);
        drawing = QStringLiteral("vowel chart");
    }
    auto *details = new QWidget;
    details->setFixedWidth(330);
    auto *column = new QVBoxLayout(details);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    row->addWidget(details, 0, Qt::AlignTop);

    auto *title = new QHBoxLayout;
    title->setSpacing(10);
    title->addWidget(BubbleParts::label(segment.text, BubbleParts::font(34, QFont::Medium), colors.label,
                                        QStringLiteral("ipaCardSymbol")));
    // The base is tested before it is dereferenced, since a segment may have none. The result
    // decides both the sound button here and the credit line at the bottom, so the credit appears
    // exactly when there is a recording to play.
    const bool recorded = segment.base && IPAInfo::soundFiles().contains(*segment.base);
    if (recorded) {
        auto *play = new QToolButton;
        play->setObjectName(QStringLiteral("ipaCardSound"));
        play->setAutoRaise(true);
        play->setText(Loc::t(QStringLiteral("Son seul")));
        play->setAccessibleName(play->text());
        play->setIcon(BubbleIcons::icon(BubbleIcons::Symbol::Speaker, colors.blue, 13));
        play->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        play->setCursor(Qt::PointingHandCursor);
        // Copied because the handler runs long after the constructor's reference to the segment
        // may have ended.
        const QString base = *segment.base;
        connect(play, &QToolButton::clicked, play, [base] {
            // A sound that fails to start is only noted in the log; the card itself shows nothing.
            const bool started = IPASound::play(base);
            DebugLog::log(QStringLiteral("IPA sound %1: %2").arg(base, started ? QStringLiteral("playing")
                                                                              : QStringLiteral("none")));
        });
        // The sound is one key away: Space plays it.
        play->setFocusPolicy(Qt::StrongFocus);
        // Focus given to the card lands on the button. IPALabel::openCard relies on this when it
        // calls setFocus() after showing the card. A card without a recording has no proxy.
        setFocusProxy(play);
        title->addWidget(play);
    }
    title->addStretch(1);
    column->addLayout(title);

    // Independent of the symbol entry below: a tone gets its own text first, and a description as
    // well if its key has one.
    if (segment.isTone)
        column->addWidget(wrapped(IPAInfo::toneText(segment.text), BubbleParts::font(13), colors.label,
                                  QStringLiteral("ipaCardTone")));
    if (const auto s = IPAInfo::symbols().constFind(key); s != IPAInfo::symbols().cend()) {
        column->addWidget(wrapped(s->localizedText(), BubbleParts::font(14, QFont::DemiBold), colors.label,
                                  QStringLiteral("ipaCardDescription")));
        if (!s->examples.isEmpty()) {
            auto *examples = new QHBoxLayout;
            examples->setSpacing(10);
            // Each example is a pair of language and word, in the order the entry lists them.
            for (const auto &[lang, word] : s->examples) {
                auto *b = new QToolButton;
                b->setAutoRaise(true);
                b->setText(word);
                b->setIcon(BubbleIcons::icon(BubbleIcons::Symbol::Speaker, colors.blue, 12));
                b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                b->setToolTip(Loc::t(QStringLiteral("Écouter le mot exemple")));
                b->setCursor(Qt::PointingHandCursor);
                // The action and both strings are copied into the handler, so it depends neither
                // on the caller's function nor on the entry. The action is tested at the click
                // because calling an empty std::function throws.
                connect(b, &QToolButton::clicked, b, [speak, lang = lang, word = word] {
                    if (speak)
                        speak(word, lang);
                });
                examples->addWidget(b);
            }
            examples->addStretch(1);
            column->addLayout(examples);
        }
    } else if (segment.base) {
        // Only a segment with a base symbol gets this notice; one with neither base nor entry
        // shows nothing in this place.
        column->addWidget(wrapped(Loc::t(QStringLiteral("Pas encore de fiche pour ce symbole.")),
                                  BubbleParts::font(13), colors.secondaryLabel, QStringLiteral("ipaCardNone")));
    }
    const QStringList steps = IPAGuide::steps(key);
    if (!steps.isEmpty()) {
        column->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Comment le faire")),
                                             BubbleParts::font(13, QFont::Bold), colors.label));
        // Numbered from 1 as the reader sees them: index 0 gives "1. ".
        for (qsizetype i = 0; i < steps.size(); ++i)
            column->addWidget(wrapped(QString::number(i + 1) + QStringLiteral(". ") + steps[i],
                                      BubbleParts::font(13), colors.label));
    }
    if (const auto trap = IPAGuide::trap(key)) {
        column->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Piège fréquent")),
                                             BubbleParts::font(13, QFont::Bold), colors.orange));
        column->addWidget(wrapped(*trap, BubbleParts::font(13), colors.label, QStringLiteral("ipaCardTrap")));
    }
    // One note per modifier, in the order of the segment; a modifier without a note is skipped
    // silently. For example the combining tilde U+0303 is a mark and is shown on the circle, while
    // the letter ʰ is not a mark and stands by itself.
    for (const QString &mod : segment.mods) {
        const auto note = IPAInfo::modifierNotes().constFind(mod);
        if (note == IPAInfo::modifierNotes().cend())
            continue;
        // A combining mark is shown on a dotted circle.
        const QString shown = mod.at(0).isMark() ? QStringLiteral("\u25CC") + mod : mod;
        column->addWidget(wrapped(shown + QStringLiteral("  ") + IPAInfo::modifierNoteText(mod, note->fr, note->en),
                                  BubbleParts::font(13), colors.secondaryLabel, QStringLiteral("ipaCardModifier")));
    }
    // The badges share one line, pushed to the left by the stretch after them.
    const QStringList badges = IPAGuide::badges(key);
    if (!badges.isEmpty()) {
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        for (const QString &b : badges)
            line->addWidget(BubbleParts::label(b, BubbleParts::font(11), colors.secondaryLabel));
        line->addStretch(1);
        column->addLayout(line);
    }
    if (recorded)
        column->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Sons : espeak-ng (GPL)")), BubbleParts::font(9),
                                             colors.secondaryLabel, QStringLiteral("ipaCardCredit")));
    // Takes up the spare height, so that the texts stay at the top when the drawing is taller than
    // they are.
    column->addStretch(1);
    DebugLog::log(QStringLiteral("IPA card %1: %2").arg(segment.text, drawing));
}
