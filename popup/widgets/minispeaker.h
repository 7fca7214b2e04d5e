#pragma once

#include <QToolButton>

// A small speaker button that says a text in a language.
class MiniSpeaker : public QToolButton
{
    Q_OBJECT

public:
    MiniSpeaker(const QString &text, const QString &lang, QWidget *parent = nullptr);
};
