#pragma once

// The lookup as the bubble's readable texts see it, in memory: records what
// was sent, keeps a word for the sentence only while one is open.

#include "hovertexthost.h"

#include <QStringList>

class FakeHoverTextHost : public HoverTextHost
{
public:
    std::optional<QString> sentence; // the open sentence's key; none while none is open
    QStringList kept;
    QStringList structures;
    QStringList sent;
    QStringList looked;
    int anchorsCleared = 0;

    void lookupWord(const QString &word) override { looked << word; }
    void lookupText(const QString &text) override { looked << text; }
    void showTextBubble(const QString &text, QPoint) override { sent << text; }
    std::optional<QString> openSentenceKey() const override { return sentence; }
    bool keepForSentence(const QString &word) override
    {
        if (!sentence)
            return false;
        kept << word;
        return true;
    }
    bool keepStructure(const QString &structure) override
    {
        if (!sentence)
            return false;
        structures << structure;
        return true;
    }
    void clearAnchor() override { ++anchorsCleared; }
};
