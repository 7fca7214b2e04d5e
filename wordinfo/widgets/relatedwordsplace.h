#pragma once

#include "relatedwordslist.h"

#include <QPointer>
#include <QWidget>
#include <functional>


// The bubble's place for the related-words list under a Chinese word: empty
// and hidden until the word row shows it (its arrow opened), then a new list
// that asks the index afresh; hiding it drops the list.
class RelatedWordsPlace : public QWidget
{
    Q_OBJECT

public:
    RelatedWordsPlace(const QString &word, std::function<void(const QString &word)> open,
                      std::function<void()> onResize, QWidget *parent = nullptr);

    void setVisible(bool visible) override;
    RelatedWordsList *list() const { return m_list; }

    // Whether the words are shown in traditional characters: the Chinese
    // script setting, else the script `word` is written in, else the
    // interface's.
    static bool traditionalFor(const QString &word);

private:
    QString m_word;
    std::function<void(const QString &)> m_open;
    std::function<void()> m_onResize;
    QPointer<RelatedWordsList> m_list;
};
