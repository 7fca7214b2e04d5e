#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>

// The card of one Chinese character: reading, meaning, radical, components
// and origin, texts already in the interface's language.
struct RootInfo
{
    QUuid id; // new for every card, so lists can tell cards apart
    QString character;
    QString pinyin; // tone-marked reading of the character's first entry
    QString meaning;
    QString radical;
    QString radicalMeaning;
    QList<QPair<QString, QString>> components; // component, its short meaning
    QString origin;
    QString hint;
    bool mmah = false; // the character has structure data (decomposition or origin)
};
