#pragma once

#include "knowledgestore.h"

#include <QToolButton>
#include <functional>

// The orange capsule beside a word whose sentence is a kept passage; a click
// opens the kept passages.
class PassageBadge : public QToolButton
{
    Q_OBJECT

public:
    PassageBadge(const Passage &passage, double size = 11, std::function<void()> openHighlights = {},
                 QWidget *parent = nullptr);
    static QString labelFor(const Passage &passage);
};
