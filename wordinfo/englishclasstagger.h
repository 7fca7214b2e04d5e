#pragma once

#include "wordtagger.h"

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

// English word classes: pronouns, determiners, prepositions and conjunctions
// from a built-in list, the others from WordNet's classes ("en-class.tsv"
// among the data files: word TAB classes as n, v, a, r, the most used first),
// an inflected form through WordNet's own detachment rules (cats -> cat,
// walked -> walk, bigger -> big). Lemmas and other languages are the wrapped
// tagger's. Any thread; the file is read once, at the first English question.
class EnglishClassTagger : public WordTagger
{
public:
    // `base` answers what this one does not (may be null).
    explicit EnglishClassTagger(std::shared_ptr<const WordTagger> base);
    // The same, reading the given file (tests).
    EnglishClassTagger(std::shared_ptr<const WordTagger> base, const QString &filePath);

    std::optional<LexicalClass> lexicalClass(const QString &word, const QString &text,
                                             const QString &lang) const override;
    std::optional<QString> lemma(const QString &word, const QString &text, const QString &lang) const override;

    // The class of an English word alone.
    std::optional<LexicalClass> classOf(const QString &word) const;
    // How many times the file was read (0 or 1).
    int loads() const;

private:
    void load() const;
    QString classesOf(const QString &word) const;

    std::shared_ptr<const WordTagger> m_base;
    QString m_path;
    mutable std::once_flag m_once;
    mutable int m_loads = 0;
    mutable QHash<QString, QString> m_classes; // word -> "n,v"
};
