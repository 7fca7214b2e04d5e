#pragma once

#include "taggedsenses.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The kept-word store as the bubble and the lookup see it: the stars, the
// "seen again" counts, the chosen senses and the journal of seen words. One
// adapter over the store answers it in the program (`StoreKeptWords`); the
// bubble's widgets reach the installed one, the lookup gets its own through
// its services. Without one nothing is kept and every answer is "not kept".
// Main thread.

// The written forms and reading of the entry a bubble showed, kept with the
// word: for Chinese the entry's pinyin (tone marks), simplified and
// traditional forms; for other languages the reading alone, when there is one;
// and the senses the kept definition joins, with their parts of speech.
struct KeptReading
{
    QString pinyin;
    QString simp;
    QString trad;
    QList<TaggedSense> senses; // empty when the definition was not cut into senses
};

class KeptWords
{
public:
    struct SenseReply
    {
        int number = 0; // the sense's number in the kept word
        bool isNew = false;
    };

    virtual ~KeptWords() = default;

    // `reading`: the pinyin (tone marks) of the Chinese reading the bubble
    // shows, each reading of a Chinese word being kept on its own; empty for
    // any reading.
    virtual bool isSaved(const QString &word, const QString &lang, const QString &reading = {}) const = 0;
    // Keeps the word; false when nothing was kept. A word already kept with
    // this reading stays kept. `kind`: "phrase" for a phrase, empty for a word.
    virtual bool keep(const QString &word, const QString &lang, const QString &definition,
                      const QHash<QString, QString> &translations, const QString &context,
                      const KeptReading &reading, const QString &kind = {}) = 0;
    // Stops keeping the word (in that reading, as `isSaved`); false when it was not kept.
    virtual bool forget(const QString &word, const QString &lang, const QString &reading = {}) = 0;
    // Counts a kept word once more; none when the store does not hold it.
    virtual std::optional<qint64> bump(const QString &word, const QString &lang, const QString &reading = {}) = 0;
    // Takes one star off; the stars left, 0 once the word is no longer kept.
    virtual qint64 unstar(const QString &word, const QString &lang, const QString &reading = {}) = 0;
    // Notes a kept word seen while reading; none when it is not kept.
    virtual std::optional<qint64> noteSeen(const QString &word, const QString &lang) = 0;
    // Writes the word to the journal of seen words.
    virtual void recordSeen(const QString &word, const QString &lang) = 0;
    // Keeps the word with `meaning` as its chosen translation; false when
    // the store did not keep it.
    virtual bool saveChosenTranslation(const QString &word, const QString &lang, const QString &meaning,
                                       const std::optional<QString> &context) = 0;
    virtual void setPinyin(const QString &word, const QString &lang, const QString &pinyin) = 0;
    // Adds a sense with its sentence to a kept word; none when not kept.
    virtual std::optional<SenseReply> addSense(const QString &word, const QString &lang, const QString &target,
                                               const QString &meaning, const QString &sentence) = 0;
    virtual void setTranslation(const QString &word, const QString &lang, const QString &target,
                                const QString &text) = 0;
    // The learning goal's line, with its own leading separator, or empty.
    virtual QString goalMessage() const = 0;
    // The sentence of a kept copy of the word; none when none was kept with one.
    virtual std::optional<QString> keptSentence(const QString &word) const = 0;
    // Keeps a sentence structure met with the word; false when nothing was kept.
    virtual bool addStructure(const QString &structure, const QString &word, const QString &lang,
                              const QString &context) = 0;

    static void install(std::shared_ptr<KeptWords> store);
    static KeptWords *get();
};
