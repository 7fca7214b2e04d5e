/*
 * Builds mini cards from shared sources and shows them in the program's popover. show() closes
 * what is open, builds and logs the data, counts the word as met, then wires the card's actions
 * and displays it; showAt() first turns a screen point into a window and a rectangle.
 * forBubbleWord() only builds a card and leaves the rest to its caller.
 */
#include "minicardpopup.h"

#include "bubblepopover.h"
#include "debuglog.h"
#include "hovertexthost.h"
#include "ipalabel.h"
#include "keptwords.h"
#include "minicardview.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QPointer>

namespace {
std::optional<MiniCardSources> &sources()
{
    static std::optional<MiniCardSources> s;
    return s;
}
QPointer<MiniCardView> &shown()
{
    static QPointer<MiniCardView> v;
    return v;
}
// The installed sources are loaded at the first card, and not at all if setSources() came before
// it.
const MiniCardSources &currentSources()
{
    if (!sources())
        sources() = MiniCardSources::installed();
    return *sources();
}
// One line of the log per card: what it was built for and how much it holds.
void logCard(const MiniCardData &data)
{
    DebugLog::log(QStringLiteral("mini card: %1 (%2, %3 lines%4)")
                      .arg(data.word, data.lang, QString::number(data.lines.size()),
                           data.phrase ? QStringLiteral(", phrase") : QString()));
}
// Word and language are copied, so the action does not depend on the data; the speak action is
// looked up at each click.
std::function<void()> speaker(const MiniCardData &data)
{
    return [spoken = data.word, lang = data.lang] {
        if (const IPACard::Speak &s = IPALabel::speak())
            s(spoken, lang);
    };
}
} // namespace

void MiniCardPopup::setSources(MiniCardSources s)
{
    sources() = std::move(s);
}

MiniCardView *MiniCardPopup::show(const QString &word, const QString &context, QWidget *view, const QRect &rect)
{
    BubblePopover::close();
    if (HoverTextHost *host = HoverTextHost::get())
        host->clearAnchor();
    const MiniCardData data = MiniCardBuilder::build(word, context, currentSources());
    logCard(data);
    if (KeptWords *kept = KeptWords::get())
        kept->bump(data.word, data.lang);
    const QString spoken = data.word;
    // Holds its own copy of the word and closes the popover before the bubble opens at the mouse
    // pointer.
    auto open = [spoken] {
        BubblePopover::close();
        if (HoverTextHost *host = HoverTextHost::get())
            host->showTextBubble(spoken, QCursor::pos());
    };
    auto *card = new MiniCardView(data, speaker(data), open);
    // Run before the popover shows the card, so the star is already right; showEvent() then finds
    // it done and does not repeat it.
    card->appear();
    BubblePopover::show(card, view, rect);
    shown() = card;
    return card;
}

bool MiniCardPopup::showAt(const QString &word, const QString &context, QPointF global)
{
    if (!MiniCard::accepts(word))
        return false;
    QWidget *under = QApplication::widgetAt(global.toPoint());
    QWidget *view = under ? under->window() : nullptr;
    if (!view)
        return false;
    const QPoint at = view->mapFromGlobal(global.toPoint());
    // The rectangle is in the window's coordinates: a point at (100, 50) gives x from 92 to 108
    // and y from 40 to 60.
    show(word, context, view, QRect(at - QPoint(8, 10), QSize(16, 20)));
    return true;
}

MiniCardView *MiniCardPopup::current()
{
    return shown();
}

// The card has no parent and is not recorded in shown(), so current() does not return it.
MiniCardView *MiniCardPopup::forBubbleWord(const QString &word, std::function<void()> open)
{
    const MiniCardData data = MiniCardBuilder::make(word, QString(), currentSources());
    if (data.lines.isEmpty())
        return nullptr;
    logCard(data);
    return new MiniCardView(data, speaker(data), std::move(open));
}
