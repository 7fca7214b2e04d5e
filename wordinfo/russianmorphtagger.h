#pragma once

#include "builtonce.h"
#include "wordtagger.h"

class WikiDict;

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// Russian word classes and dictionary forms from the OpenCorpora dictionary
// the data step reads into three tables (scripts/data/50-ru-morph): its
// inflection paradigms, the stems of its words and, for the words of its
// tagged corpus, their most frequent reading. A word is looked up in the
// last, else split into a stem and an ending its stem's paradigms give
// (книги -> книга, читал -> читать); ё and е are one letter. Words the
// dictionary does not hold, and other languages, are the wrapped tagger's.
// Any thread; the tables are read once, at the first Russian question, as
// every table a rest reads is (`BuiltOnce`); the stems stay on disk, mapped,
// and are searched in place.
class RussianMorphTagger : public WordTagger
{
public:
    // `base` answers what this one does not (may be null); `folder` holds
    // the tables (empty: found through DataFiles).
    explicit RussianMorphTagger(std::shared_ptr<const WordTagger> base, const QString &folder = QString());
    ~RussianMorphTagger() override;

    std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const override;
    std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const override;
    using WordTagger::lemma;
    using WordTagger::lexicalClass;

    struct Reading
    {
        QString lemma;
        LexicalClass lexicalClass = LexicalClass::Other;
    };
    // The likeliest reading of a Russian word alone, if the dictionary has it.
    std::optional<Reading> reading(const QString &word) const;
    // lemma() gives, of the word's readings, the likeliest one's dictionary
    // form that the Russian word list defines, or for a plural noun its
    // plural where the list defines only that (денег: деньги); where none
    // is defined, reading()'s. The corpus's usual reading, where there is
    // one, names the word: another word's listed form never wins over it.
    // Reads the tables now (else at the first question); false when one is
    // missing or unreadable.
    bool load() const;

private:
    struct Tables;
    // The tables, read at the first call; null when one is missing.
    std::shared_ptr<const Tables> tables() const;
    struct Parse
    {
        Reading reading;
        int paradigm = -1; // -1: the corpus's usual reading
        QByteArray stem;   // as written, with ё
        bool plural = false; // a noun's plural form
    };
    // Every reading, likeliest first: the corpus's usual one, then the word
    // as its own dictionary form, then the others, longest stem first.
    QList<Parse> parses(const QString &word) const;
    // The nominative plural of a noun reading's paradigm (its first plural
    // form), its stem written in.
    std::optional<QString> nominativePlural(const Parse &parse) const;
    // The word, or the word with ё as е, where the Russian list gives it
    // senses.
    std::optional<QString> definedSpelling(const QString &word) const;

    std::shared_ptr<const WordTagger> m_base;
    QString m_folder;
    mutable BuiltOnce<Tables> m_tables; // null: missing
    std::unique_ptr<WikiDict> m_list;         // a folder's own word list; else the shared one
};
