#pragma once

#include "builtonce.h"
#include "keyedlines.h"
#include "wordtagger.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

// English word classes: the closed classes (auxiliaries and modals, pronouns,
// determiners, prepositions, conjunctions, common adverbs) from a built-in
// table, the others from WordNet's classes ("en-class.tsv" among the data
// files: word TAB classes as n, v, a, r, the most used first) and its
// exception lists (went, left, is: verb forms; children, feet: plurals), an
// inflected form through WordNet's own detachment rules (cats -> cat, walked
// -> walk, bigger -> big). Where a word has several classes, the word before
// it chooses: a determiner calls for a noun or an adjective, a subject
// pronoun or a modal for a verb; between a determiner and its noun, past an
// adjective the phrase goes on to its noun ("a red rose"), past a noun a
// conjugated form is its verb ("the bus stops"). A month or a day written
// with its capital is a noun. Lemmas and other languages are the wrapped
// tagger's. Any thread; the files are read once, at the first English
// question, as every table a rest reads is (`BuiltOnce`).
class EnglishClassTagger : public WordTagger
{
public:
    // `base` answers what this one does not (may be null).
    explicit EnglishClassTagger(std::shared_ptr<const WordTagger> base);
    // The same, reading the given file (tests).
    EnglishClassTagger(std::shared_ptr<const WordTagger> base, const QString &filePath,
                       const QString &wordnetFolder = QStringLiteral("/usr/share/wordnet"));

    std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const override;
    std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const override;
    using WordTagger::lemma;
    using WordTagger::lexicalClass;

    // The class of an English word alone.
    std::optional<LexicalClass> classOf(const QString &word) const;
    // The class of an English word where it stands in its sentence.
    std::optional<LexicalClass> classIn(const WordInSentence &word) const;
    // The same where it first stands whole in `text`.
    std::optional<LexicalClass> classIn(const QString &word, const QString &text) const;
    // How many times the file was read (0 or 1 but for a lowered thread's
    // load overtaken by an ordinary one).
    int loads() const;

private:
    struct Tables
    {
        // The file's lines by word ("word TAB n,v"): about a tenth of what a
        // hash of strings held (some 90,000 words, a few MiB less for every
        // reader of English).
        KeyedLines classes;
        QHash<QString, QString> verbForms, plurals; // irregular form -> base
    };
    // The tables, read at the first call; kept as long as the tagger.
    const Tables &tables() const;
    QString classesOf(const QString &word) const;
    // The word's possible classes, the likeliest first.
    QList<LexicalClass> candidates(const QString &lowerWord) const;
    // Inside a noun phrase opened by a determiner and followed by words
    // that describe its noun: whether the word is the phrase's verb (true)
    // or still part of the phrase (false); none outside such a phrase.
    std::optional<bool> verbInNounPhrase(const QString &lowerWord, const QString &lowerText, qsizetype at) const;
    // Whether the word at `at` ends the object of a verb before it ("painted
    // the fence", "cleaned it"), so that a form joined after it by "and"
    // with an object of its own is that subject's next verb.
    bool endsVerbObject(const QString &lowerText, qsizetype at) const;

    std::shared_ptr<const WordTagger> m_base;
    QString m_path;
    QString m_wordnet;
    mutable std::atomic<int> m_loads{0};
    mutable BuiltOnce<Tables> m_tables;
};
