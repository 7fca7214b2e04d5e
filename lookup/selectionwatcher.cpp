/*
 * Turns a mouse selection made elsewhere, or a request on demand, into a bubble about the selected
 * text. A press records its point, its number and the PRIMARY change count; the release copies
 * what the later check needs, and that check reads the text only if no new press came. The text
 * goes to `analyze` at once or after a click on the chip, and from there to the router. The
 * on-demand path skips these checks and chooses between the sentence bubble and the word list
 * itself. Delayed work holds the lookup weakly and gives up when it is gone.
 */
#include "selectionwatcher.h"

#include "bubblepresenter.h"
#include "cedict.h"
#include "clock.h"
#include "graphemes.h"
#include "loc.h"
#include "lookup.h"
#include "platform.h"
#include "settings.h"
#include "textrouter.h"

#include <QLineF>

namespace {

// Cuts spaces and punctuation at both ends and keeps those inside: "(l'eau), " becomes "l'eau". A
// text made only of such characters becomes empty, as `a` runs up to `b` and the second loop then
// has nothing to do.
QString trimmedSelection(const QString &text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && (text.at(a).isSpace() || text.at(a).isPunct()))
        ++a;
    while (b > a && (text.at(b - 1).isSpace() || text.at(b - 1).isPunct()))
        --b;
    return text.mid(a, b - a);
}

} // namespace

// The whole class name must match, in any case: "Org.gnome.Nautilus" is found, while a longer name
// that merely contains "nemo" is not.
bool SelectionWatcher::isFileManager(const QString &wmClass)
{
    static const QStringList managers = {QStringLiteral("nautilus"), QStringLiteral("org.gnome.nautilus"),
                                         QStringLiteral("thunar"),   QStringLiteral("nemo"),
                                         QStringLiteral("caja"),     QStringLiteral("pcmanfm"),
                                         QStringLiteral("pcmanfm-qt"), QStringLiteral("dolphin"),
                                         QStringLiteral("org.kde.dolphin")};
    return managers.contains(wmClass.toLower());
}

void SelectionWatcher::mouseDown(QPointF p)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (!svc.settings->enabled.get())
        return;
    m_downPoint = p;
    ++m_pressGen;
    // Without a count, `checkSelection` cannot tell an old selection from a new one and reads
    // PRIMARY anyway.
    m_primaryAtDown = svc.primarySelection ? svc.primarySelection->changeCount() : std::nullopt;
    hideChip();
    s.selectionHold = false;
    // A bubble locked by a click inside it ends at a click elsewhere.
    if (s.pinned && s.panel && s.clickLocked == s.panel)
        m_lookup.closeBubble(true);
}

void SelectionWatcher::mouseUp(QPointF p, int clickCount, const QString &frontClass)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (!svc.settings->enabled.get())
        return;
    // A single click must have moved to count as a drag; a double click passes without moving.
    // From (100,100) to (104,104) is about 5.7 and is dropped, to (105,105) about 7.1 and is kept.
    if (QLineF(p, m_downPoint).length() <= kClickSlop && clickCount < 2)
        return;
    // The hold starts at the release, so it also covers the delay before the check renews it.
    if (svc.settings->selectChip.get()) {
        s.selectionHold = true;
        s.selectionHoldTime = svc.clock->now();
    }
    // The check runs a moment later, when the next press may already have
    // begun another gesture: it keeps what this release saw.
    const Release release{p, frontClass, clickCount > 1, m_primaryAtDown, m_pressGen};
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    svc.clock->after(kCheckDelayMs, [weak, release] {
        if (const auto lookup = weak.lock())
            lookup->selection().checkSelection(release);
    });
}

void SelectionWatcher::checkSelection(const Release &release)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    // A press since this release started a new gesture: PRIMARY may hold its
    // text already, and its own release checks it.
    if (release.pressGen != m_pressGen)
        return;
    const QPointF p = release.at;
    const QString &frontClass = release.frontClass;
    const bool multiple = release.multipleClick;
    if (!svc.settings->selectChip.get() || !svc.settings->enabled.get())
        return;
    if (isFileManager(frontClass)) {
        // Ends the hold that the release began, since no bubble will follow.
        s.selectionHold = false;
        return;
    }
    s.selectionHold = true;
    s.selectionHoldTime = svc.clock->now();
    QString text;
    for (const auto &source : {svc.primarySelection, svc.accessibleSelection}) {
        if (!source)
            continue;
        // PRIMARY still held since the press: this drag selected nothing new.
        if (source == svc.primarySelection && release.primaryAtDown
            && source->changeCount() == release.primaryAtDown)
            continue;
        if (const std::optional<QString> got = source->selectedText(p))
            text = trimmedSelection(*got);
        // A PRIMARY selection of nothing but spaces or punctuation has been trimmed to empty, so
        // Accessibility is still asked.
        if (!text.isEmpty())
            break;
    }
    // The limit counts UTF-16 units and is inclusive: 600 pass, 601 do not, and a character
    // outside the Basic Multilingual Plane counts as two.
    if (text.isEmpty() || text.size() > kMaxChars) {
        s.selectionHold = false;
        // The selection's text is the user's: only its length goes to the log.
        m_lookup.log(QStringLiteral("sélection : rien lu (%1 caractères) · %2").arg(text.size()).arg(frontClass));
        return;
    }
    showChip(text, p, multiple);
}

void SelectionWatcher::showChip(const QString &text, QPointF p, bool multipleClick)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (multipleClick || !svc.settings->selectIcon.get()) {
        hideChip();
        analyze(text, p);
        return;
    }
    // Counted in code points, like the total it is compared with, so a rare ideograph stored as
    // two units still counts once.
    qsizetype han = 0;
    for (const char32_t c : text.toUcs4())
        han += CEDict::isHan(c) ? 1 : 0;
    // With a bubble already up, a selection of 2 to 8 characters, all Han, replaces it without a
    // chip. "你好" gives 2 of 2 and qualifies; "你好A" gives 2 of 3 and gets the chip.
    if (s.panel && han == text.toUcs4().size() && han >= 2 && han <= 8) {
        hideChip();
        m_lookup.closeBubble(true);
        m_lookup.log(QStringLiteral("sélection de %1 caractères prioritaire sur la orlyn de survol").arg(han));
        analyze(text, p);
        return;
    }
    // Must come before `m_chipText` is set, since hiding clears that text.
    hideChip();
    m_chipText = text;
    s.selectionHold = false;
    if (!svc.chip)
        return;
    // Ties the timer below to this chip. The first chip gets 1; hiding it makes 2 and the next
    // chip 3, so the first timer finds 3 instead of 1 and leaves the new chip alone.
    const quint64 gen = ++m_chipGen;
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    svc.chip->show(QPointF(p.x() + 6, p.y() + 4), [weak, text, p] {
        // Hiding the chip may destroy this closure: take what it holds first.
        const auto lookup = weak.lock();
        const QString selected = text;
        const QPointF at = p;
        if (!lookup)
            return;
        lookup->selection().hideChip();
        lookup->selection().analyze(selected, at);
    });
    svc.clock->after(kChipLifeMs, [weak, gen] {
        if (const auto lookup = weak.lock())
            if (lookup->selection().m_chipGen == gen && !lookup->selection().m_chipText.isEmpty())
                lookup->selection().hideChip();
    });
}

// A non-empty `m_chipText` is the mark of an offered chip. It is cleared before the host is
// called, so a nested call returns at once.
void SelectionWatcher::hideChip()
{
    if (m_chipText.isEmpty())
        return;
    ++m_chipGen;
    m_chipText.clear();
    if (const auto &chip = m_lookup.services().chip)
        chip->hide();
}

void SelectionWatcher::analyze(const QString &text, QPointF p)
{
    const LookupServices &svc = m_lookup.services();
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    const auto route = [weak, text, p](const SelectionAround &around) {
        const auto lookup = weak.lock();
        if (!lookup)
            return;
        if (around.text != text || !around.sentence.isEmpty())
            // The selection and its sentence are the user's: only their lengths are logged.
            lookup->log(QStringLiteral("sélection : %1 → %2 caractères · phrase de %3 caractères")
                            .arg(text.size())
                            .arg(around.text.size())
                            .arg(around.sentence.size()));
        // An empty text from the reader falls back to the selection itself. `false` makes the
        // router start a new history.
        lookup->router().showTextBubble(around.text.isEmpty() ? text : around.text, false, around.sentence,
                                        around.paragraph, p);
    };
    // Without a reader or a task runner the selection is still routed at once, only with no
    // sentence or paragraph.
    if (!svc.selectionContext || !svc.tasks) {
        route({text, {}, {}});
        return;
    }
    // Reading the screen around the selection blocks: off the main thread.
    const std::shared_ptr<SelectionContextReader> reader = svc.selectionContext;
    svc.tasks->run([reader, text, p, route]() -> std::function<void()> {
        const SelectionAround around = reader->around(text, p);
        return [route, around] { route(around); };
    });
}

void SelectionWatcher::lookupSelection()
{
    const LookupServices &svc = m_lookup.services();
    const QPointF p = svc.pointer ? svc.pointer->state().pos : m_lookup.state().lastPoint;
    QString text;
    for (const auto &source : {svc.primarySelection, svc.accessibleSelection}) {
        if (!source)
            continue;
        // Trimming serves only as a test here: the text is passed on as read. If both sources
        // fail, the empty text still goes on, so that the word list can say why.
        if (const std::optional<QString> got = source->selectedText(p); got && !got->trimmed().isEmpty()) {
            text = *got;
            break;
        }
    }
    showSelectionResult(text, p);
}

void SelectionWatcher::showSelectionResult(const QString &text, QPointF p)
{
    const QString t = text.trimmed();
    const QList<uint> scalars = t.toUcs4();
    // One Han character is enough for the word list: "Hello 世界" goes there, "Hello" to the
    // sentence bubble.
    const bool han = std::any_of(scalars.cbegin(), scalars.cend(), [](uint c) { return CEDict::isHan(char32_t(c)); });
    if (!t.isEmpty() && !han)
        m_lookup.bubbles().showSentenceBubble(t, p, true, QString(), QString());
    else
        showChineseWordList(t, p);
}

void SelectionWatcher::showChineseWordList(const QString &text, QPointF p)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    // Cut by graphemes, so the limit never splits a surrogate pair or a letter from its accent.
    const QString t = Graphemes::characters(text.trimmed()).mid(0, kWordListChars).join(QString());
    PanelHost::WordList words;
    std::optional<QString> message;
    if (t.isEmpty()) {
        const auto &access = Platform::get().accessibility;
        // The access message needs a service that reports no access; with no service at all, the
        // user is told that nothing is selected.
        message = access && !access->isTrusted()
                      ? Loc::t(QStringLiteral("Orlyn a besoin de l'accès « Accessibilité » (Réglages)."))
                      : Loc::t(QStringLiteral("Aucun texte sélectionné."));
    } else if (!svc.dictionary || !svc.dictionary->loaded()) {
        message = Loc::t(QStringLiteral("Dictionnaire en cours de chargement… réessaie dans une seconde."));
    } else {
        words = svc.dictionary->wordsIn(t);
        if (words.isEmpty())
            message = Loc::t(QStringLiteral("Aucun mot chinois trouvé."));
    }
    // Closes the bubble on screen before `s.panel` takes the id of the new list.
    m_lookup.closeBubble(true);
    if (svc.panels)
        s.panel = svc.panels->showWordList(t, words, message, p, BubblePresenter::kWordGap);
    // A list of words is no one word to keep.
    s.shownPanel = s.panel;
    // Clears what a word or sentence bubble left in the shared state. With no anchor, the list
    // stays when the pointer moves away.
    s.currentModel.reset();
    s.anchor.reset();
    s.currentKey.reset();
    s.pinned = false;
    s.sentenceBubble = false;
    s.currentShown.reset();
    if (s.pinNext) {
        // The request is used up even if no panel could be shown; `pinned` is set only when there
        // is one.
        s.pinNext = false;
        if (s.panel && svc.panels)
            svc.panels->markPinned(*s.panel);
        s.pinned = s.panel.has_value();
    }
    // The whole text is offered for speech, not the single words; a panel with only a message has
    // nothing to speak.
    if (words.isEmpty())
        s.currentSpeech.reset();
    else
        s.currentSpeech = std::pair{t, QStringLiteral("zh")};
}
