#pragma once

#include "relatedindex.h"

#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;

// The dictionary words holding a Chinese character or word, under it in the
// bubble: the first eight with their pinyin and a gloss, then all of them on
// demand. It asks the index once, when it first shows; a row reports its
// word through `open`, and every change of height is told through
// `onResize` on the main thread's next turn.
class RelatedWordsList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstShown = 8;

    using Ask = std::function<void(const QString &word, bool trad, RelatedIndex::Completion done)>;

    RelatedWordsList(const QString &word, bool trad, std::function<void(const QString &word)> open,
                     std::function<void()> onResize, Ask ask, QWidget *parent = nullptr);

    // The program's index.
    static Ask sharedIndex();

    const std::optional<QList<RelatedWord>> &items() const { return m_items; }
    bool showsAll() const { return m_showAll; }
    void showAll();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void fill();
    void resizeLater();
    QWidget *row(const RelatedWord &item);

    QString m_word;
    bool m_trad;
    std::function<void(const QString &)> m_open;
    std::function<void()> m_onResize;
    Ask m_ask;
    std::optional<QList<RelatedWord>> m_items;
    bool m_showAll = false;
    bool m_asked = false;
    QVBoxLayout *m_column;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
