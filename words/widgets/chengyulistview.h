#pragma once

#include <QWidget>
#include <functional>

class ChengyuLog;
class QVBoxLayout;
class WordStore;
struct SeenChengyu;

// The idioms met, most recent first: each with its pinyin, definition,
// count and date; a tap looks it up again, the star keeps it as a word. The
// idioms tab of the words window.
class ChengyuListView : public QWidget
{
    Q_OBJECT

public:
    // `lookUp` opens a bubble for an idiom (may be empty).
    ChengyuListView(ChengyuLog &log, WordStore &store, std::function<void(const QString &)> lookUp = {},
                    QWidget *parent = nullptr);
    // The star's action: keeps the idiom unless it was kept when drawn.
    static void keepAsWord(bool saved, WordStore &store, const SeenChengyu &idiom);

private:
    void rebuild();

    ChengyuLog &m_log;
    WordStore &m_store;
    std::function<void(const QString &)> m_lookUp;
    QVBoxLayout *m_rows;
    QWidget *m_empty;
};
