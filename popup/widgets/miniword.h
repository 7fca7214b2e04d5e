#pragma once

#include <QWidget>
#include <functional>

// The card of a word (not Chinese) under the pointer in a readable text:
// the word, a listen button, its first two senses and a link that opens its
// full card.
class MiniWord : public QWidget
{
    Q_OBJECT

public:
    MiniWord(const QString &word, const QString &context, std::function<void()> open, QWidget *parent = nullptr);
    // French or English: the word's own pronunciation lexicons first, then
    // the text it was read in.
    static QString language(const QString &word, const QString &context);
};
