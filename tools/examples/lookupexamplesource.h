#pragma once

#include "lookupports.h"

// The bubble's example sentences: the word's forms from the conjugators and
// the tagger's lemma, the rows from the shipped files, translations from the
// local translation server.
class LookupExampleSource : public ExampleSource
{
public:
    QList<ExampleRow> rows(const QString &word, const QString &lang, const QString &sentence,
                           const QStringList &definitionExamples) const override;
    void translate(const QString &text, const QString &from, const QString &to,
                   std::function<void(std::optional<QString>)> done) override;
};
