#pragma once

#include "conceptwords.h"

#include <QList>
#include <QString>

// The split of a synonyms answer: the "≈" line's words, the "≠" line's words
// and whatever else the answer says.
namespace SynonymParse {

struct Parsed
{
    QList<ConceptWord> synonyms;
    QList<ConceptWord> antonyms;
    QString rest;
};

Parsed parse(const QString &answer);
// The same without the items that are the word itself, in either Chinese script.
Parsed parseExcluding(const QString &answer, const QString &word,
                      const ConceptWords::ScriptConverter &convert = {});

} // namespace SynonymParse
