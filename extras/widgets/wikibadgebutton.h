#pragma once

#include "wikiinfo.h"

#include <QToolButton>
#include <QWidget>

// The coloured mark of one encyclopedia summary; a click opens its card.
class WikiBadgeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit WikiBadgeButton(const WikiInfo &info, QWidget *parent = nullptr);
    static QString symbolText(WikiInfo::Kind kind);

private:
    WikiInfo m_info;
};

// The card: picture, title, description, opening paragraph, article link.
class WikiCard : public QWidget
{
    Q_OBJECT
public:
    explicit WikiCard(const WikiInfo &info, QWidget *parent = nullptr);
};
