/*
 * Answers the kept-words interface by passing each call to a word store, and the goal's line to a
 * word log, adapting the result types where the two sides differ. It keeps two plain pointers and
 * no words of its own, so a store or log given to it must outlive it.
 */
#include "storedkeptwords.h"

#include "wordlog.h"
#include "wordstore.h"

StoredKeptWords::StoredKeptWords(WordStore *store, const WordLog *log) : m_store(store), m_log(log) {}

WordStore &StoredKeptWords::store() const
{
    // Chosen at each call rather than in the constructor, so that making this object does not
    // create the shared store.
    return m_store ? *m_store : WordStore::shared();
}

bool StoredKeptWords::isSaved(const QString &word, const QString &lang) const
{
    return store().isSaved(word, lang);
}

std::optional<int> StoredKeptWords::bump(const QString &word, const QString &lang)
{
    // The store counts in 64 bits and the interface in int, hence the cast. No count from the
    // store stays no count, distinct from zero.
    if (const std::optional<qint64> hits = store().bump(word, lang))
        return int(*hits);
    return std::nullopt;
}

bool StoredKeptWords::saveChosenTranslation(const QString &word, const QString &lang, const QString &meaning,
                                            const std::optional<QString> &context)
{
    // Never through the store's `add`: it takes a kept word away, and a
    // star or a sense chosen must only ever keep.
    return store().saveChosenTranslation(word, lang, meaning, context);
}

void StoredKeptWords::setPinyin(const QString &word, const QString &lang, const QString &pinyin)
{
    store().setPinyin(word, lang, pinyin);
}

std::optional<KeptWords::SenseReply> StoredKeptWords::addSense(const QString &word, const QString &lang,
                                                               const QString &target, const QString &meaning,
                                                               const QString &sentence)
{
    // The store's reply is copied field by field into the interface's own type; an empty reply is
    // passed on as empty.
    const std::optional<WordStore::SenseAdded> added = store().addSense(word, lang, target, meaning, sentence);
    if (!added)
        return std::nullopt;
    return SenseReply{added->count, added->newMeaning};
}

void StoredKeptWords::setTranslation(const QString &word, const QString &lang, const QString &target,
                                     const QString &text)
{
    store().setTranslation(word, lang, target, text);
}

QString StoredKeptWords::goalMessage() const
{
    return m_log ? m_log->goalMessage() : WordLog::shared().goalMessage();
}
