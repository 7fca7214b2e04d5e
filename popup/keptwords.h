#pragma once

#include <QString>
#include <memory>
#include <optional>

// What the bubble's own widgets ask of the kept-word store: the character
// star, the tappable word's "seen again" count and the choice of a sense.
// The store registers itself; without one nothing is kept and every answer
// is "not kept". Main thread.
class KeptWords
{
public:
    struct SenseReply
    {
        int number = 0; // the sense's number in the kept word
        bool isNew = false;
    };

    virtual ~KeptWords() = default;

    virtual bool isSaved(const QString &word, const QString &lang) const = 0;
    // Counts a kept word once more; none when the store does not hold it.
    virtual std::optional<int> bump(const QString &word, const QString &lang) = 0;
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
    virtual QString goalMessage() const { return {}; }

    static void install(std::shared_ptr<KeptWords> store);
    static KeptWords *get();
};
