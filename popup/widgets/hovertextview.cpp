/*
 * Turns pointer rests, clicks and selections on a text into small cards, chips or a lookup in the
 * bubble. Each gesture is first resolved to a range of character indexes, shared by the plain text
 * and the document's cursor positions, and then to the rectangle where the popover is anchored.
 * Moves restart a timer whose end looks up the word under the last point; a press cancels it and
 * closes any open popover; a release tries a click on a word before it handles a selection. Links
 * take their own path through the anchorClicked signal.
 */
#include "hovertextview.h"

#include "bubblecolors.h"
#include "bubblepopover.h"
#include "bubbleparts.h"
#include "cedict.h"
#include "debuglog.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "hovertexthost.h"
#include "linkpolicy.h"
#include "loc.h"
#include "markdownish.h"
#include "minilookup.h"
#include "miniword.h"
#include "platform.h"
#include "selectionchip.h"
#include "sensematching.h"
#include "settings.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QDateTime>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

namespace {

// One opener serves all views. It starts as an empty function, so each caller tests it before
// calling.
HoverTextView::MiniCardOpener &miniCardOpener()
{
    static HoverTextView::MiniCardOpener opener;
    return opener;
}
// Chooses between the Chinese path and the letter path in wordAt, tap and showWordPopover. Empty
// text counts as not Chinese.
bool startsWithHan(QStringView text)
{
    return !text.isEmpty() && CEDict::isHan(text);
}

void toast(const QString &text)
{
    // On a platform without toasts the message is dropped silently.
    if (const Platform &p = Platform::get(); p.toasts)
        p.toasts->show(text, 1.4);
}

// The same selection is not sent to the bubble twice within a second.
struct LastSent
{
    // `at` is invalid until the first sending, which selectionReleased checks before it measures
    // the time gone by.
    QString text;
    QDateTime at;
};
// Shared by all views, so the same text selected in another view within the second is held back
// too.
LastSent &lastSent()
{
    static LastSent sent;
    return sent;
}
}

HoverTextView::HoverTextView(QWidget *parent) : HoverTextView(Flags{}, parent) {}

HoverTextView::HoverTextView(Flags flags, QWidget *parent) : QTextBrowser(parent), m_flags(flags)
{
    setObjectName(QStringLiteral("hoverText"));
    setReadOnly(true);
    // The browser must not navigate by itself: a click still emits anchorClicked, and followLink
    // decides what happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    // Nothing scrolls by bar here: the widget asks for the full height of its text through
    // heightForWidth instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    // Without tracking, move events come only while a button is held, and resting on a word would
    // never start the timer.
    viewport()->setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    QPalette p = palette();
    QColor selection(255, 149, 0);
    selection.setAlphaF(0.35);
    p.setColor(QPalette::Highlight, selection);
    p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    setPalette(p);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Each move restarts the single shot, so hoverFired runs once the pointer has been still for
    // the whole interval.
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &HoverTextView::hoverFired);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { followLink(url); });
}

void HoverTextView::setPlain(const QString &text, double size, const QColor &color, QFont::Weight weight,
                             const QString &highlight)
{
    QTextDocument *doc = document();
    // Starting from an empty document makes an index in `text` a cursor position too, which the
    // highlighting below relies on.
    doc->clear();
    doc->setDefaultFont(BubbleParts::font(size, weight));
    QTextCursor c(doc);
    QTextCharFormat plain;
    plain.setFont(BubbleParts::font(size, weight));
    plain.setForeground(color);
    c.insertText(text, plain);
    // An empty search string matches everywhere with length 0, so the loop below would never
    // advance.
    if (!highlight.isEmpty()) {
        QTextCharFormat strong;
        strong.setFont(BubbleParts::font(size, QFont::Bold));
        strong.setForeground(AccentInk::color());
        qsizetype from = 0;
        // Each step jumps past the match, so matches don't overlap: "aa" in "aaa" is marked at 0
        // only, while "chat" in "Chat, chat" is marked at 0 and 6.
        while ((from = text.indexOf(highlight, from, Qt::CaseInsensitive)) >= 0) {
            QTextCursor h(doc);
            h.setPosition(int(from));
            h.setPosition(int(from + highlight.size()), QTextCursor::KeepAnchor);
            h.setCharFormat(strong);
            from += highlight.size();
        }
    }
    updateGeometry();
}

void HoverTextView::setRich(const QTextDocument &doc)
{
    // The copy belongs to this view, so the margin set next leaves the caller's document
    // unchanged.
    QTextDocument *copy = doc.clone(this);
    // The constructor's zero margin was set on the document being replaced, so it has to be set
    // again.
    copy->setDocumentMargin(0);
    setDocument(copy);
    updateGeometry();
}

QVariant HoverTextView::loadResource(int, const QUrl &)
{
    // Texts shown here come partly from outside (dictionary HTML): they
    // never load anything.
    return {};
}

// Measures by laying out the live document at the asked width, then puts the old text width back
// so that a mere query leaves the display as it was. Widths under 40 are measured as 40. The
// height is rounded up with one pixel to spare: 50.2 gives 51 + 1 = 52.
int HoverTextView::heightForWidth(int width) const
{
    QTextDocument *doc = document();
    const qreal old = doc->textWidth();
    doc->setTextWidth(std::max(40, width));
    const int h = int(std::ceil(doc->size().height())) + 1;
    doc->setTextWidth(old);
    return h;
}

QSize HoverTextView::sizeHint() const
{
    // The unwrapped width plus one pixel, kept within 40 to 420: an ideal width of 199.5 gives
    // 201, and a long paragraph gives 420 and wraps.
    const int w = std::clamp(int(std::ceil(document()->idealWidth())) + 1, 40, 420);
    // Once the widget has a width, the height is the one needed at that width, not at the ideal
    // one.
    return {w, heightForWidth(width() > 0 ? width() : w)};
}

QSize HoverTextView::minimumSizeHint() const
{
    return {40, heightForWidth(width() > 0 ? width() : 420)};
}

void HoverTextView::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    // A new width can change the number of lines. Layout is asked again only when the height no
    // longer fits, so it settles once they agree.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

int HoverTextView::positionAt(QPoint viewportPos) const
{
    // hitTest works in document coordinates, hence the scroll offsets. The fuzzy hit gives the
    // nearest cursor position even for a point beside the text, so a result alone does not prove
    // that the point is on a character.
    const QPoint docPos = viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return document()->documentLayout()->hitTest(docPos, Qt::FuzzyHit);
}

QRect HoverTextView::rangeRect(int start, int length) const
{
    QTextCursor c(document());
    c.setPosition(start);
    const QRect a = cursorRect(c);
    c.setPosition(start + length);
    const QRect b = cursorRect(c);
    // Equal tops mean one line: the box runs from the caret before the range to the caret after
    // it. Across lines it is the union of these two carets, which covers the height from the first
    // line to the last but not the full width of the lines.
    if (a.top() == b.top())
        return QRect(QPoint(a.left(), a.top()), QPoint(std::max(a.left(), b.left()), a.bottom()));
    return a.united(b);
}

std::optional<HoverTextView::Hit> HoverTextView::wordAt(QPoint p) const
{
    const QString text = document()->toPlainText();
    if (text.isEmpty())
        return std::nullopt;
    const int near = positionAt(p);
    if (near < 0)
        return std::nullopt;
    // The character whose box (grown by 2) holds the point: the one after
    // or the one before the nearest cursor position.
    int index = -1;
    // A cursor position lies between two characters. On the right half of "b" in "abc" the nearest
    // position is 2, which is "c"; its box misses the point, and index 1 is then found. At the end
    // of the text `near` equals the size, and only `near - 1` is a valid index.
    for (int i : {near, near - 1}) {
        if (i < 0 || i >= text.size())
            continue;
        if (rangeRect(i, 1).adjusted(-2, -2, 2, 2).contains(p)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return std::nullopt;
    const QStringView at = QStringView(text).mid(index);
    if (startsWithHan(at)) {
        // The same word a rest on the screen's text would read there.
        const std::optional<CEDict::WordHit> hit =
            CEDict::shared().wordAt(text, index, HoverServices::get()->chineseClasses);
        if (!hit)
            return std::nullopt;
        return Hit{hit->word, int(hit->start), int(hit->word.size())};
    }
    if (!text.at(index).isLetter())
        return std::nullopt;
    const QString lang = HoverLookup::frOrEnBySentence(text, QStringLiteral("en"));
    const std::optional<QString> word = HoverLookup::wordToken(text, index, lang);
    // Counted in code points, not UTF-16 units. A single letter gets no card.
    if (!word || word->toUcs4().size() < 2)
        return std::nullopt;
    const int n = int(word->size());
    // The token comes without its position, so it is searched around the pointed character. For a
    // word of 6 at index 10 the window starts at 4 and spans 13, up to index 16, enough for any
    // place of the word that includes index 10.
    const int from = std::max(index - n, 0);
    const int span = std::min(2 * n + 1, int(text.size()) - from);
    const qsizetype found = QStringView(text).mid(from, span).indexOf(*word);
    // When the token is not found literally in the window, the card is anchored to the pointed
    // character alone.
    if (found < 0)
        return Hit{*word, index, 1};
    return Hit{*word, from + int(found), n};
}

void HoverTextView::mouseMoveEvent(QMouseEvent *event)
{
    QTextBrowser::mouseMoveEvent(event);
    // `hoverAlways` keeps the cards of a rest working in this view even when the setting is off.
    if (!Settings::shared().innerHover.get() && !m_flags.hoverAlways)
        return;
    m_hoverPoint = event->position().toPoint();
    m_hoverTimer.start();
}

void HoverTextView::leaveEvent(QEvent *event)
{
    m_hoverTimer.stop();
    // Forgetting the word lets a return to it open its card anew, even while a popover is still
    // open.
    m_lastWord.clear();
    QTextBrowser::leaveEvent(event);
}

void HoverTextView::hoverFired()
{
    const std::optional<Hit> hit = wordAt(m_hoverPoint);
    if (!hit)
        return;
    // Small moves within a word fire the timer again; its open card is left in place instead of
    // being rebuilt. Once the popover is closed, the same word can open it again.
    if (hit->word == m_lastWord && BubblePopover::current())
        return;
    m_lastWord = hit->word;
    showWordPopover(*hit);
}

void HoverTextView::showWordPopover(const Hit &hit)
{
    HoverTextHost *host = HoverTextHost::get();
    if (host)
        host->clearAnchor();
    const QString word = hit.word;
    QWidget *content = nullptr;
    if (startsWithHan(word)) {
        // The callback runs later, on a click, so it holds its own copy of the word and asks for
        // the host again instead of keeping the pointer fetched above.
        content = new MiniLookup(word, [word] {
            BubblePopover::close();
            if (HoverTextHost *h = HoverTextHost::get())
                h->lookupWord(word);
        });
    } else {
        content = new MiniWord(word, document()->toPlainText(), [word] {
            BubblePopover::close();
            if (HoverTextHost *h = HoverTextHost::get())
                h->lookupText(word);
        });
    }
    BubblePopover::show(content, viewport(), rangeRect(hit.start, hit.length));
}

void HoverTextView::mousePressEvent(QMouseEvent *event)
{
    // A pending rest must not open a card during the click or drag that starts here.
    m_hoverTimer.stop();
    BubblePopover::close();
    // Kept for the release, where a click that began on a link must count neither as a tap nor as
    // a selection.
    m_pressedOnLink = !anchorAt(event->position().toPoint()).isEmpty();
    if (window())
        window()->activateWindow();
    QTextBrowser::mousePressEvent(event);
}

void HoverTextView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first: it finishes the selection that is read below.
    QTextBrowser::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || m_pressedOnLink)
        return;
    const QTextCursor selection = textCursor();
    if (m_flags.chipOnSelect)
        DebugLog::log(QStringLiteral("sélection définition : ")
                      + QString::number(selection.selectionEnd() - selection.selectionStart())
                      + QStringLiteral(" caractères"));
    // A plain click that tap cannot use falls through to selectionReleased, which returns at once
    // as nothing is selected.
    if (m_flags.tapWords && !selection.hasSelection() && tap(event->position().toPoint()))
        return;
    selectionReleased();
}

bool HoverTextView::tap(QPoint p)
{
    const QString text = document()->toPlainText();
    const int index = positionAt(p);
    if (index < 0 || index >= text.size() || !text.at(index).isLetter())
        return false;
    int start = -1;
    int length = 0;
    if (startsWithHan(QStringView(text).mid(index))) {
        const CEDict &dict = CEDict::shared();
        // Tries a start at the clicked character and at each of the three before it, and keeps the
        // longest dictionary word that covers the click. With index 5, a word of two at 3 ends
        // before the click and is passed over, while one at 4 covers it. On equal lengths the
        // earlier start stays. A word longer than four is found only from a click on its first
        // four characters.
        for (int s = std::max(index - 3, 0); s <= index; ++s) {
            const std::optional<CEDict::Match> m = dict.longestMatch(QStringView(text).mid(s));
            if (m && s + m->word.size() > index && m->word.size() > length) {
                start = s;
                length = int(m->word.size());
            }
        }
        // No dictionary word covers the click: the character stands alone.
        if (start < 0) {
            start = index;
            length = 1;
        }
    } else {
        QTextCursor c(document());
        c.setPosition(index);
        c.select(QTextCursor::WordUnderCursor);
        start = c.selectionStart();
        length = c.selectionEnd() - c.selectionStart();
    }
    if (length < 1)
        return false;
    // Only the word is trimmed; `start` and `length` still describe the untrimmed range, which
    // places the card.
    const QString word = SenseMatching::trimPunctuation(text.mid(start, length));
    if (word.isEmpty())
        return false;
    // A clicked word gets its mini card; the small card of a rest when the
    // program has none for it.
    if (miniCardOpener() && miniCardOpener()(word, text, viewport(), rangeRect(start, length)))
        return true;
    showWordPopover(Hit{word, start, length});
    return true;
}

QString HoverTextView::trimmedSelection() const
{
    // Qt marks paragraph breaks in a selection with U+2029, not with a newline.
    return SenseMatching::trimPunctuation(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void HoverTextView::setMiniCardOpener(MiniCardOpener opener)
{
    miniCardOpener() = std::move(opener);
}

void HoverTextView::selectionReleased()
{
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return;
    const QString t = trimmedSelection();
    // Both flags lead to the keeping chip instead of the bubble, with a limit of 300 UTF-16 units
    // in place of 600. A longer selection is ignored without a message.
    const bool keepPath = m_flags.quietSelect || m_flags.structureSelect;
    if (t.isEmpty() || t.size() > (keepPath ? 300 : kMaxSelection))
        return;
    const QRect r = rangeRect(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart());
    HoverTextHost *host = HoverTextHost::get();
    if (keepPath) {
        // A word or a short phrase gets its card; a longer text can be kept.
        if (miniCardOpener() && miniCardOpener()(t, document()->toPlainText(), viewport(), r))
            return;
        BubblePopover::show(SelectionChip::forKeeping(t, m_flags.structureSelect), viewport(), r);
        return;
    }
    if (!m_flags.chipOnSelect) {
        if (miniCardOpener() && miniCardOpener()(t, document()->toPlainText(), viewport(), r))
            return;
        LastSent &last = lastSent();
        const QDateTime now = Platform::get().clock->now();
        // The second counts from the last sending, as a held-back repeat does not renew the time:
        // sent at 0 ms, a repeat at 900 ms is dropped and one at 1100 ms goes out.
        if (t == last.text && last.at.isValid() && last.at.msecsTo(now) < 1000)
            return;
        last = {t, now};
        if (host)
            host->showTextBubble(t, QCursor::pos());
        return;
    }
    if (host)
        host->clearAnchor();
    BubblePopover::show(SelectionChip::forSelection(t), viewport(), r);
}

bool HoverTextView::followLink(const QUrl &url)
{
    // The same encoding is applied to the document's anchors further down, so that the two strings
    // can be compared.
    const QString href = url.toString(QUrl::FullyEncoded);
    return LinkPolicy::follow(href, [this, href](const QString &word) {
        HoverTextHost *host = HoverTextHost::get();
        const std::optional<QString> key = host ? host->openSentenceKey() : std::nullopt;
        if (!key) {
            DebugLog::log(QStringLiteral("lien à garder : aucune phrase ouverte"));
            toast(QStringLiteral("⚠︎ ") + Loc::t(QStringLiteral("Rouvre la phrase pour garder ce mot")));
            return;
        }
        // A word enters this set only after it was kept with success, so a refused one can be
        // tried again.
        if (Markdownish::linkWords().contains(word)) {
            toast(QStringLiteral("★  ") + Loc::t(QStringLiteral("Déjà gardé")) + QStringLiteral(" : ") + *key
                  + QStringLiteral(" = ") + word);
            return;
        }
        if (!host->keepForSentence(word)) {
            DebugLog::log(QStringLiteral("lien à garder : refusé par les mots enregistrés"));
            return;
        }
        Markdownish::linkWords().insert(word);
        // The white star right after the link turns black.
        QList<int> ends;
        // The ends are gathered before any edit, as editing would disturb the walk over blocks and
        // fragments. They stay valid afterwards because each star replaces exactly one character.
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.isValid() && f.charFormat().isAnchor()
                    && QUrl(f.charFormat().anchorHref()).toString(QUrl::FullyEncoded) == href)
                    ends.append(f.position() + f.length());
            }
        for (const int end : ends) {
            QTextCursor c(document());
            c.setPosition(end);
            c.setPosition(end + 2, QTextCursor::KeepAnchor);
            // A link split into several fragments yields several ends; those not followed by a
            // space and a white star are skipped.
            if (c.selectedText() != QStringLiteral(" ☆"))
                continue;
            QTextCursor star(document());
            star.setPosition(end + 1);
            star.setPosition(end + 2, QTextCursor::KeepAnchor);
            // Inserting over the selected star replaces it, and passing its own format keeps its
            // size and colour.
            star.insertText(QStringLiteral("★"), star.charFormat());
        }
        toast(QStringLiteral("★  ") + Loc::t(QStringLiteral("Gardé dans Mes mots")) + QStringLiteral(" : ") + *key
              + QStringLiteral(" = ") + word);
    });
}
