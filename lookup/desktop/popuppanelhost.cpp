/*
 * Builds the content of word, sentence and word-list bubbles, from an installed factory or as a
 * plain label, and puts it into a panel through present(). That step clears what an earlier bubble
 * left on the panel, makes it the current one and files it under a new identifier. Later calls
 * name the bubble by that identifier, which panel() turns back into a window or null, so calls for
 * a bubble that is gone do nothing. Controls are added only after present(), since they need the
 * identifier.
 */
#include "popuppanelhost.h"

#include "bubblecontrols.h"
#include "bubblewindows.h"
#include "bubblewindow.h"
#include "draghandle.h"
#include "sentencemodel.h"
#include "sentenceview.h"
#include "pinnedborder.h"
#include "pinyin.h"
#include "popup.h"
#include "translationmodel.h"
#include "x11floatingwindows.h"

#include <QLabel>
#include <QWindow>
#include <memory>

namespace {

// Keeps the model alive as long as the content that shows it.
class ModelHolder : public QObject
{
public:
    // Owned by its parent: when the content is deleted this goes with it and releases its share of
    // the model.
    ModelHolder(std::shared_ptr<TranslationModel> model, QObject *parent)
        : QObject(parent)
        , m_model(std::move(model))
    {
    }

private:
    std::shared_ptr<TranslationModel> m_model;
};

// Where the bubble is on screen. The window system's place wins over the
// toolkit's belief: a window manager may have framed the window at the
// screen's corner and moved the frame beside the word afterwards, and the
// toolkit then keeps the corner and a 1x1 frame.
QRectF placedFrame(const BubbleWindow *p)
{
    // Without a native window, or when the window system reports an empty place, the toolkit's
    // frame is used.
    if (const QWindow *w = p->windowHandle())
        if (const QRectF placed = X11FloatingWindows::placed(w); !placed.isEmpty())
            return placed;
    return QRectF(p->frameGeometry());
}

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel(text);
    // Text on screen may hold characters that look like markup; plain format shows them as they
    // are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMargin(10);
    label->setMaximumWidth(420);
    return label;
}

} // namespace

QString PopupPanelHost::plainText(const HoverResult &result)
{
    QStringList lines{result.text};
    if (result.isChinese()) {
        // At most three entries with four definitions each, or five senses below; mid() simply
        // returns fewer when there are fewer.
        for (const Entry &e : result.entries.mid(0, 3)) {
            lines << Pinyin::marked(e.pinyin);
            lines << e.defs.mid(0, 4).join(QStringLiteral("; "));
        }
    } else if (result.def) {
        if (!result.def->header.isEmpty())
            lines << result.def->header;
        lines << result.def->senses.mid(0, 5);
    }
    return lines.join(QLatin1Char('\n'));
}

PanelHost::PanelId PopupPanelHost::present(QWidget *content, QPointF anchor, double gap)
{
    BubbleWindow *panel = Popup::show(content, Popup::anchorFromWindow(anchor), gap);
    if (!panel)
        return 0;
    // A panel a closed bubble left: nothing of that bubble stays on it, and
    // its identifier no longer reaches it.
    m_panels.removeIf([panel](const auto &it) { return !it.value() || it.value() == panel; });
    panel->setProperty("orlynPinned", QVariant());
    PinnedBorder::unmark(panel);
    if (auto *drag = panel->findChild<DragHandle *>(QStringLiteral("orlyn.drag"), Qt::FindDirectChildrenOnly))
        drag->setTitle(QString());
    panel->setWindowTitle(QString());
    BubbleWindows::shared().setCurrent(panel);
    panel->show();
    // Identifiers start at 1 and only grow, so an old one never comes to mean a newer bubble. 0 is
    // left for a panel that could not be shown.
    const PanelId id = m_next++;
    m_panels.insert(id, panel);
    return id;
}

PanelHost::PanelId PopupPanelHost::showWord(const std::shared_ptr<TranslationModel> &model,
                                            const HoverResult &result, QPointF anchor, double gap)
{
    QWidget *content = m_wordView ? m_wordView(model, result) : nullptr;
    if (!content)
        content = plainLabel(plainText(result));
    // Parented to the content rather than the panel, because a panel can be reused for a later
    // bubble.
    new ModelHolder(model, content);
    return present(content, anchor, gap);
}

void PopupPanelHost::warmUp(const std::shared_ptr<TranslationModel> &model, const HoverResult &sample) const
{
    if (!m_wordView)
        return;
    if (QWidget *content = m_wordView(model, sample))
        Popup::warmUp(content); // painted in its panel, never shown
}

PanelHost::PanelId PopupPanelHost::showSentence(const QString &text, const QString &src, const QString &fullLine,
                                                const QString &paragraph, const QStringList &targets,
                                                const QString &title, QPointF anchor, double gap)
{
    // A missing factory and one that returns null both lead to the plain label.
    QWidget *content = m_sentenceView ? m_sentenceView(text, src, fullLine, paragraph, targets) : nullptr;
    if (!content)
        content = plainLabel(text);
    // When this gives 0, panel(0) finds nothing and the steps below pass over it.
    const PanelId id = present(content, anchor, gap);
    addControls(id, title);
    if (BubbleWindow *shown = panel(id))
        shown->setWindowTitle(title);
    // The panel follows the sentence view's height as translations arrive.
    if (auto *view = qobject_cast<::SentenceView *>(content)) {
        // The callback is stored in the view's model and holds the panel weakly, so a resize
        // reported after the panel is deleted does nothing.
        QPointer<BubbleWindow> shown(panel(id));
        view->model()->onResize = [shown] {
            if (shown)
                shown->fitToContent();
        };
    }
    return id;
}

PanelHost::PanelId PopupPanelHost::showWordList(const QString &text, const WordList &words,
                                                const std::optional<QString> &message, QPointF anchor, double gap)
{
    QWidget *content = m_wordListView ? m_wordListView(text, words, message) : nullptr;
    if (!content) {
        QStringList lines;
        for (const auto &w : words)
            lines << w.first;
        // A message takes the place of the words; without one, the first part of each pair gets
        // its own line.
        content = plainLabel(message.value_or(lines.join(QLatin1Char('\n'))));
    }
    const PanelId id = present(content, anchor, gap);
    addControls(id, QString());
    return id;
}

// Null for an unknown or removed identifier, for a deleted panel (the QPointer clears itself) and
// for one kept for reuse.
BubbleWindow *PopupPanelHost::panel(PanelId id) const
{
    // A closed bubble's panel kept for the next one is no longer that bubble.
    BubbleWindow *p = m_panels.value(id).data();
    return BubbleWindows::shared().isKept(p) ? nullptr : p;
}

bool PopupPanelHost::isVisible(PanelId id) const
{
    const BubbleWindow *p = panel(id);
    return p && p->isVisible();
}

std::optional<QRectF> PopupPanelHost::frame(PanelId id) const
{
    const BubbleWindow *p = panel(id);
    if (!p)
        return std::nullopt;
    return placedFrame(p);
}

void PopupPanelHost::moveTopLeft(PanelId id, QPointF topLeft)
{
    // Rounds to whole units: 10.6 becomes 11.
    if (BubbleWindow *p = panel(id))
        p->move(topLeft.toPoint());
}

void PopupPanelHost::close(PanelId id)
{
    if (BubbleWindow *p = panel(id)) {
        if (BubbleWindows::shared().current() == p)
            BubbleWindows::shared().closeCurrent();
        else
            p->close();
    }
    // Forgotten even when the panel was already gone.
    m_panels.remove(id);
}

void PopupPanelHost::markPinned(PanelId id)
{
    if (BubbleWindow *p = panel(id)) {
        p->setProperty("orlynPinned", true);
        PinnedBorder::mark(p, PinnedBorder::kPinnedWidth);
    }
}

void PopupPanelHost::markDetached(PanelId id)
{
    BubbleWindow *p = panel(id);
    if (!p)
        return;
    p->setProperty("orlynPinned", true);
    PinnedBorder::mark(p, PinnedBorder::kDetachedWidth);
    // detachCurrent() takes no panel, so without the test above, detaching an older bubble would
    // act on whichever is current.
    if (BubbleWindows::shared().current() == p)
        BubbleWindows::shared().detachCurrent();
}

void PopupPanelHost::fitToContent(PanelId id)
{
    if (BubbleWindow *p = panel(id))
        p->fitToContent();
}

std::optional<PanelHost::PanelId> PopupPanelHost::idOf(const QWidget *window) const
{
    if (!window)
        return std::nullopt;
    // The panel() test leaves out a window that is merely kept for the next bubble.
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it)
        if (it.value() == window && panel(it.key()))
            return it.key();
    return std::nullopt;
}

std::optional<PanelHost::PanelId> PopupPanelHost::idAt(QPointF global) const
{
    // Tests the same placed frame that frame() reports, so hits agree with the position given
    // there.
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it)
        if (it.value() && it.value()->isVisible() && placedFrame(it.value()).contains(global))
            return it.key();
    return std::nullopt;
}

bool PopupPanelHost::keepSentence(PanelId id)
{
    BubbleWindow *shown = panel(id);
    // Searches the panel's whole tree; a bubble without a sentence view answers false. True means
    // the save was requested, not that its outcome was checked.
    auto *view = shown ? shown->findChild<::SentenceView *>() : nullptr;
    if (!view)
        return false;
    view->model()->savePhrase();
    return true;
}

void PopupPanelHost::addControls(PanelId id, const QString &title)
{
    BubbleWindow *p = panel(id);
    if (!p)
        return;
    // Copied into the close callback, so strips already built keep their actions when
    // setControlActions() is called later.
    const ControlActions actions = m_controlActions;
    BubbleControls::add(p, title,
                        {[actions, id] {
                             if (actions.close)
                                 actions.close(id);
                         },
                         actions.settings, actions.words, actions.closeAllLabel});
}
