#pragma once

#include <QWidget>
#include <functional>

// The small card of a Chinese word or character the word card has nothing
// for, typically a graphic component: reading, gloss or character meaning,
// components and a link that opens it. Fixed sizes.
class MiniLookup : public QWidget
{
    Q_OBJECT

public:
    MiniLookup(const QString &word, std::function<void()> open, QWidget *parent = nullptr);
};
