#pragma once

#include "candidatemodel.h"

#include <QList>
#include <QString>

// The bubble's translation rows as the word-gloss translation sees them: the
// candidate lines, plus laying out the rows and a row's sentence translation.
// The bubble's model implements it; main thread.
class TranslationRows : public CandidateModel
{
public:
    struct Row
    {
        QString id;    // target code
        QString label; // language name in the interface language
        QString text;  // what the row shows ("…" while waiting)
    };
    // Replaces every row; candidates, more and phrases are emptied.
    virtual void setRows(const QList<Row> &rows) = 0;
    // The translation of the whole sentence shown under a row.
    virtual void setPhrase(const QString &id, const QString &phrase) = 0;
};
