#pragma once

#include "builtonce.h"
#include "irregularforms.h"
#include "wordtagger.h"

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

// Dictionary forms from the stems of the desktop's Hunspell dictionaries
// (French, Polish, Russian, English), and word classes where the dictionary
// writes them (French: "po:nom", "po:v1" ...), chosen by the words around:
// a verb after a subject pronoun, a noun or an adjective after a
// determiner, an adjective before a noun. Where a form has several
// stems, the word before it in the sentence chooses (a verb after a subject
// pronoun, a noun after a determiner); forms that no affix rule gives come
// from IrregularForms. Other languages, or a language whose dictionary is
// missing, get no answer. Each dictionary is loaded on first use and kept.
class HunspellTagger : public WordTagger
{
public:
    explicit HunspellTagger(const QString &folder = QStringLiteral("/usr/share/hunspell"),
                            const QString &wordnetFolder = QStringLiteral("/usr/share/wordnet"));
    ~HunspellTagger() override;

    std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const override;
    // A suppletive form's dictionary form; else the stem whose word class
    // fits the word before it in `text` (French), être and avoir before other
    // verbs, the first stem that differs from the word; else the word itself
    // when the dictionary knows it as it stands. English: an irregular verb
    // form's or plural's base (WordNet's exception lists), else the word
    // itself when it is a headword, else the base of an inflectional suffix
    // (-s, -ed, -ing, -er, -est); a prefix never makes another word of it.
    std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const override;
    // Polish: every stem, in the order the sentence makes likeliest (grają:
    // grać before graja after a subject), the word itself last; the other
    // languages: the one lemma.
    QStringList lemmas(const WordInSentence &word, const QString &lang) const override;
    using WordTagger::lemma;
    using WordTagger::lemmas;
    using WordTagger::lexicalClass;
    // Whether the language's word list holds the word as written (capitals
    // at a sentence start, inflected forms included); false without a
    // dictionary for that language.
    bool knows(const QString &word, const QString &lang) const;

private:
    class Dictionary;
    const Dictionary *dictionary(const QString &lang) const;
    struct FrenchAnalysis
    {
        QString stem;
        QList<LexicalClass> classes; // in the order the analysis writes them
        // A conjugated form of the third person, singular or plural, that
        // a noun before it may be the subject of.
        bool thirdSingular = false;
        bool thirdPlural = false;
        // A noun or adjective form's number, where the analysis writes it.
        bool singular = false;
        bool plural = false;
        // An imperative of the second person, singular or plural (« ferme »,
        // « fermez »): an order that may open its sentence.
        bool imperative = false;
    };
    // What the words before a French word call for: the one rule of the
    // word's class and of its dictionary form.
    struct FrenchContext
    {
        // After a subject, or an object pronoun after one, or a subject noun
        // phrase at the clause's start.
        bool wantVerb = false;
        // After a determiner or a number, or an adjective that opens a noun
        // phrase.
        bool wantNominal = false;
        bool nextIsNoun = false; // and the next word only a noun
        // After the noun of a subject noun phrase, where its verb comes
        // next or in a heading: an adjective of the noun.
        bool wantAdjective = false;
    };
    // The word just before the one at `at` in `text`, lower case, an elided
    // "j'" with its apostrophe; empty at the start. `start`, where given, gets
    // where it begins.
    static QString wordBefore(const QString &text, qsizetype at, qsizetype *start = nullptr);
    QList<FrenchAnalysis> frenchAnalyses(const Dictionary &d, const QString &word) const;
    FrenchContext frenchContext(const WordInSentence &word, const Dictionary &d) const;
    // « Ferme la fenêtre », « Marche plus lentement », « Montre-moi »: a
    // form the lexicon gives as an order, opening its sentence before a
    // determiner, a joined pronoun or an adverb.
    bool frenchOrderOpening(const WordInSentence &word, const Dictionary &d) const;
    std::optional<QString> englishLemma(const Dictionary &d, const QString &word, const QString &lower,
                                        const QString &before) const;
    // Whether a conjugated verb follows `from` in its clause, which then
    // holds its verb already (Polish).
    bool polishClauseHasVerbAfter(const Dictionary &d, const QString &text, qsizetype from) const;
    // The verbs of a Polish past form (przeszedł: przejść; podeszła:
    // podejść, not the adjective podeszły, unless the words around make it
    // one); none for a form that is not one.
    QStringList polishPastLemmas(const Dictionary &d, const WordInSentence &placed, const QString &lower,
                                 const QString &before) const;
    // A Polish form's dictionary forms, likeliest first.
    QStringList polishLemmas(const Dictionary &d, const WordInSentence &placed, const QString &lower,
                             const QString &before) const;

    QString m_folder;
    IrregularForms m_irregular;
    mutable std::mutex m_lock; // over the table only, never over a load
    // One language's dictionary, null where missing.
    mutable QHash<QString, std::shared_ptr<BuiltOnce<Dictionary>>> m_loaded;
};
