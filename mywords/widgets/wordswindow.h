#pragma once

#include "worddetailcard.h"
#include "wordssegments.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QStackedLayout;
class WordStore;

// The one words window: five segments (all words, review and quiz, words
// seen, idioms, highlights), built on first use and kept when closed, so
// opening it again brings the same window forward on the tab asked for. The
// segment shown follows "myWordsTab", also when another part of the program
// writes it while the window is open.
class WordsWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinWidth = 900;
    static constexpr int kMinHeight = 560;
    static constexpr int kMaxWidth = 1180;
    static constexpr int kMaxHeight = 760;
    static constexpr int kWatchMs = 250;

    // Set before the first opening: the store shown and the speech of words.
    static void setServices(WordStore *store, WordDetailCard::Speak speak);
    // Opens the window, or brings it forward, on the review (`review`), the
    // idioms (`chengyu`) or else the table of all words. Main thread.
    static void open(bool chengyu = false, bool review = false);
    static WordsWindow *instance();

    // The content size of a first opening on a screen's visible area.
    static QSize firstSize(const QSize &visible);

    int tab() const { return m_tab; }
    QWidget *content() const { return m_content; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    WordsWindow(WordStore &store, WordDetailCard::Speak speak);
    void followStoredTab();
    void showTab(qint64 tab);

    WordStore &m_store;
    WordDetailCard::Speak m_speak;
    QButtonGroup *m_segments;
    QStackedLayout *m_stack;
    QPointer<QWidget> m_content;
    qint64 m_tab = -1;
    int m_watch = 0;
};
