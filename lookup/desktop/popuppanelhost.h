#pragma once

#include "lookupports.h"

#include <QHash>
#include <QPointer>

class BubbleWindow;
class QWidget;

// Bubbles as floating panels built by Popup::show. The content of a word
// bubble comes from the installed view factory; without one, a plain text
// of the headword, its reading and its senses stands in. Main thread.
class PopupPanelHost : public PanelHost
{
public:
    using WordView = std::function<QWidget *(const std::shared_ptr<TranslationModel> &, const HoverResult &)>;
    using SentenceContent = std::function<QWidget *(const QString &text, const QString &src,
                                                    const QString &fullLine, const QString &paragraph,
                                                    const QStringList &targets)>;
    using WordListContent = std::function<QWidget *(const QString &text, const WordList &words,
                                                    const std::optional<QString> &message)>;

    void setWordView(WordView view) { m_wordView = std::move(view); }
    void setSentenceView(SentenceContent view) { m_sentenceView = std::move(view); }
    void setWordListView(WordListContent view) { m_wordListView = std::move(view); }

    PanelId showWord(const std::shared_ptr<TranslationModel> &model, const HoverResult &result, QPointF anchor,
                     double gap) override;
    PanelId showSentence(const QString &text, const QString &src, const QString &fullLine, const QString &paragraph,
                         const QStringList &targets, const QString &title, QPointF anchor, double gap) override;
    PanelId showWordList(const QString &text, const WordList &words, const std::optional<QString> &message,
                         QPointF anchor, double gap) override;
    bool isVisible(PanelId id) const override;
    std::optional<QRectF> frame(PanelId id) const override;
    void moveTopLeft(PanelId id, QPointF topLeft) override;
    void close(PanelId id) override;
    void markPinned(PanelId id) override;
    void markDetached(PanelId id) override;
    void fitToContent(PanelId id) override;
    void addControls(PanelId id, const QString &title) override;
    bool keepSentence(PanelId id) override;

    // What the strip's buttons do, for the bubble they sit on.
    struct ControlActions
    {
        std::function<void(PanelId)> close;
        std::function<void()> settings;
        std::function<void()> words;
        std::function<QString()> closeAllLabel;
    };
    void setControlActions(ControlActions actions) { m_controlActions = std::move(actions); }

    // The bubble shown in `window`; none for other windows.
    std::optional<PanelId> idOf(const QWidget *window) const;
    // The visible bubble whose frame holds `global`; none when none does.
    std::optional<PanelId> idAt(QPointF global) const;

    // Builds and paints a word bubble's content for `model` and `sample`
    // off screen and drops it, so that the first bubble the user meets finds
    // its fonts, styles and layouts ready: `model` is the one that bubble
    // would show, each badge and line in its own font.
    void warmUp(const std::shared_ptr<TranslationModel> &model, const HoverResult &sample) const;

    // The plain stand-in content of a word bubble.
    static QString plainText(const HoverResult &result);

private:
    PanelId present(QWidget *content, QPointF anchor, double gap);
    // The content under a strip with the bubble's title, by which it is
    // dragged, and its close button.
    BubbleWindow *panel(PanelId id) const;

    ControlActions m_controlActions;
    WordView m_wordView;
    SentenceContent m_sentenceView;
    WordListContent m_wordListView;
    QHash<PanelId, QPointer<BubbleWindow>> m_panels;
    PanelId m_next = 1;
};
