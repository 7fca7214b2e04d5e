#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A verb's conjugation table, as the conjugators give it and the bubble shows
// it: the infinitive (or base form), a short gloss, and per tense its lines.
struct Conjugation
{
    QString infinitive;
    QString gloss;
    QList<QPair<QString, QStringList>> tenses; // tense name, lines

    bool operator==(const Conjugation &) const = default;
};
