/*
 * Builds the row of symbol buttons offered for selected text, in two variants: one to listen, copy
 * or open, the other to keep, copy or open. Both factories fill an empty chip through the same
 * helper, and each button carries its own copy of the text. Actions that copy, keep or open close
 * the popover first, while listening leaves it open.
 */
#include "selectionchip.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblepopover.h"
#include "bubblespeech.h"
#include "cedict.h"
#include "copyfeedback.h"
#include "hoverlookup.h"
#include "hovertexthost.h"
#include "loc.h"
#include "platform.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QToolButton>

using BubbleIcons::Symbol;

SelectionChip::SelectionChip()
{
    setObjectName(QStringLiteral("selectionChip"));
    QHBoxLayout *h = BubbleParts::row(12);
    h->setContentsMargins(10, 6, 10, 6);
    setLayout(h);
}

// The symbol arrives as an int and is cast back to the icon enum; the help text is translated
// here, so callers pass it untranslated.
void SelectionChip::add(int symbol, double size, const QColor &color, const QString &help, const QString &name,
                        std::function<void()> action)
{
    QToolButton *b = BubbleParts::symbolButton(Symbol(symbol), size, color, Loc::t(help), name);
    // A symbol says nothing to a screen reader: its help names it.
    b->setAccessibleName(b->toolTip());
    connect(b, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    layout()->addWidget(b);
}

QString SelectionChip::languageOf(const QString &text)
{
    // Split into whole code points, since a rarer Han character takes two UTF-16 units and neither
    // half would be recognised alone.
    const QList<uint> scalars = text.toUcs4();
    // One Han character is enough: "le mot 学" counts as Chinese.
    if (std::any_of(scalars.begin(), scalars.end(), [](uint c) { return CEDict::isHan(char32_t(c)); }))
        return QStringLiteral("zh");
    if (const std::optional<QString> lang = HoverLookup::enOrFr(text))
        return *lang;
    return HoverLookup::frOrEnBySentence(text, QStringLiteral("en"));
}

QString SelectionChip::openableText(const QString &text)
{
    QString t = text;
    // These brackets go wherever they stand, while other punctuation is trimmed at the ends alone:
    // "【学习】, " becomes "学习", and "« l'eau »" becomes "l'eau" with its apostrophe kept.
    t.remove(QStringLiteral("【")).remove(QStringLiteral("】"));
    qsizetype from = 0;
    qsizetype to = t.size();
    // The from < to test stops the scan on text made up of spaces and punctuation, which comes out
    // empty.
    while (from < to && (t.at(from).isSpace() || t.at(from).isPunct()))
        ++from;
    while (to > from && (t.at(to - 1).isSpace() || t.at(to - 1).isPunct()))
        --to;
    return t.mid(from, to - from);
}

namespace {
constexpr double kToastSeconds = 1.4;

void copyAndClose(const QString &text)
{
    BubblePopover::close();
    CopyFeedback::copyToPasteboard(text);
}
}

// The chip is created without a parent, so the caller has to place or delete it.
SelectionChip *SelectionChip::forSelection(const QString &text)
{
    auto *chip = new SelectionChip;
    const QColor ink = BubbleColors::current().label;
    // Decided when the chip is built, so a click on the speaker doesn't repeat the lookup.
    const QString lang = languageOf(text);
    chip->add(int(Symbol::Speaker), 15, ink, QStringLiteral("Écouter"), QStringLiteral("listen"),
              [text, lang] { BubbleSpeech::speak(text, lang); });
    chip->add(int(Symbol::Copy), 15, ink, QStringLiteral("Copier"), QStringLiteral("copy"),
              [text] { copyAndClose(text); });
    chip->add(int(Symbol::OpenNew), 15, ink, QStringLiteral("Ouvrir une nouvelle fiche"), QStringLiteral("open"), [text] {
        BubblePopover::close();
        if (HoverTextHost *host = HoverTextHost::get())
            host->showTextBubble(text, QCursor::pos());
    });
    return chip;
}

// The structure flag changes what the star stores and the toast it shows; the other two buttons
// are the same either way.
SelectionChip *SelectionChip::forKeeping(const QString &text, bool structure)
{
    auto *chip = new SelectionChip;
    const BubbleColors colors = BubbleColors::current();
    chip->add(int(Symbol::Star), 15, colors.orange, QStringLiteral("Garder cette traduction avec la phrase (favoris)"),
              QStringLiteral("keep"), [text, structure] {
                  BubblePopover::close();
                  HoverTextHost *host = HoverTextHost::get();
                  if (!host)
                      return;
                  const Platform &p = Platform::get();
                  // The star reads the same in both kinds of text; in an
                  // answer's text the selection is a structure to learn.
                  if (structure) {
                      // Keeping comes before the toast test, so the structure is stored even where
                      // the platform offers no toasts; a refused one shows nothing.
                      if (host->keepStructure(text) && p.toasts)
                          p.toasts->show(QStringLiteral("☆  ") + Loc::t(QStringLiteral("Structure enregistrée"))
                                             + QStringLiteral(" : ") + text,
                                         kToastSeconds);
                      return;
                  }
                  // Without an open sentence there is nothing to attach the translation to, so
                  // nothing is kept. With the key "学习" and the selection "étudier", the toast
                  // reads "☆  « 学习 » = étudier".
                  const std::optional<QString> key = host->openSentenceKey();
                  if (key && host->keepForSentence(text) && p.toasts)
                      p.toasts->show(QStringLiteral("☆  « ") + *key + QStringLiteral(" » = ") + text, kToastSeconds);
              });
    chip->add(int(Symbol::Copy), 14, colors.label, QStringLiteral("Copier"), QStringLiteral("copy"),
              [text] { copyAndClose(text); });
    chip->add(int(Symbol::OpenNew), 15, colors.label, QStringLiteral("Ouvrir une nouvelle fiche"), QStringLiteral("open"),
              [text] {
                  BubblePopover::close();
                  const QString t = openableText(text);
                  // A selection of punctuation alone is empty after trimming: the popover has
                  // closed, but no new bubble opens.
                  if (HoverTextHost *host = HoverTextHost::get(); host && !t.isEmpty())
                      host->showTextBubble(t, QCursor::pos());
              });
    return chip;
}
