/*
 * Answers the kept-words interface by forwarding to a word store and a journal, which `store` and
 * `log` pick at each call. Most methods pass straight through. `keep` and `forget` do more: the
 * store's `add` works as a toggle, so each checks `isSaved` first and calls it only when it will
 * go the wanted way.
 */
#include "storekeptwords.h"

#include "hoverlookup.h"
#include "wordlog.h"
#include "wordstore.h"

WordStore &StoreKeptWords::store() const
{
    // Resolved at each call, not in the constructor, so building this object does not touch the
    // shared store.
    return m_store ? *m_store : WordStore::shared();
}

WordLog &StoreKeptWords::log() const
{
    return m_log ? *m_log : WordLog::shared();
}

bool StoreKeptWords::isSaved(const QString &word, const QString &lang, const QString &reading) const
{
    return store().isSaved(word, lang, reading);
}

// True means the word is kept when this returns. For a word already kept, that comes with no
// update: the definition, translations, sentence and kind given here are dropped.
bool StoreKeptWords::keep(const QString &word, const QString &lang, const QString &definition,
                          const QHash<QString, QString> &translations, const QString &context,
                          const KeptReading &reading, const QString &kind)
{
    // The store's add removes a word already kept: never call it then.
    if (store().isSaved(word, lang, reading.pinyin))
        return true;
    // The sentence stored is the one `HoverLookup::context` returns for the word, not the raw
    // context. The reading is the same `pinyin` that `isSaved` was just asked about, so the check
    // and the add concern the same entry.
    SavedWord w = SavedWord::make(word, lang, definition, HoverLookup::context(word, context), reading.pinyin);
    w.simp = reading.simp;
    w.trad = reading.trad;
    // An empty list or kind leaves whatever `make` set.
    if (!reading.senses.isEmpty())
        w.taggedSenses = reading.senses;
    if (!kind.isEmpty())
        w.kind = kind;
    // Inserted one by one: a language given here replaces its entry, and the others `make` may
    // have filled stay.
    for (auto it = translations.cbegin(); it != translations.cend(); ++it)
        w.translations.insert(it.key(), it.value());
    return store().add(w);
}

bool StoreKeptWords::forget(const QString &word, const QString &lang, const QString &reading)
{
    // Without this check, `add` would save an unknown word with an empty definition instead of
    // removing one.
    if (!store().isSaved(word, lang, reading))
        return false;
    // Adding a word already kept removes it.
    return !store().add(SavedWord::make(word, lang, QString(), QString(), reading));
}

std::optional<qint64> StoreKeptWords::bump(const QString &word, const QString &lang, const QString &reading)
{
    return store().bump(word, lang, reading);
}

qint64 StoreKeptWords::unstar(const QString &word, const QString &lang, const QString &reading)
{
    return store().unstar(word, lang, reading);
}

std::optional<qint64> StoreKeptWords::noteSeen(const QString &word, const QString &lang)
{
    return store().noteSeen(word, lang);
}

void StoreKeptWords::recordSeen(const QString &word, const QString &lang)
{
    log().record(word, lang);
}

bool StoreKeptWords::saveChosenTranslation(const QString &word, const QString &lang, const QString &meaning,
                                           const std::optional<QString> &context)
{
    // Never through the store's `add`: it takes a kept word away, and a
    // star or a sense chosen must only ever keep.
    return store().saveChosenTranslation(word, lang, meaning, context);
}

void StoreKeptWords::setPinyin(const QString &word, const QString &lang, const QString &pinyin)
{
    store().setPinyin(word, lang, pinyin);
}

std::optional<KeptWords::SenseReply> StoreKeptWords::addSense(const QString &word, const QString &lang,
                                                              const QString &target, const QString &meaning,
                                                              const QString &sentence)
{
    // An absent answer from the store stays absent; otherwise its two fields are copied into the
    // interface's own type, so callers need not know the store's.
    const std::optional<WordStore::SenseAdded> added = store().addSense(word, lang, target, meaning, sentence);
    if (!added)
        return std::nullopt;
    return SenseReply{added->count, added->newMeaning};
}

void StoreKeptWords::setTranslation(const QString &word, const QString &lang, const QString &target,
                                    const QString &text)
{
    store().setTranslation(word, lang, target, text);
}

QString StoreKeptWords::goalMessage() const
{
    return log().goalMessage();
}

bool StoreKeptWords::addStructure(const QString &structure, const QString &word, const QString &lang,
                                  const QString &context)
{
    return store().addStructure(structure, word, lang, context);
}

std::optional<QString> StoreKeptWords::keptSentence(const QString &word) const
{
    // Searched by the word alone, with no language or reading to narrow it.
    const std::optional<SavedWord> kept = store().entryWithSentence(word);
    if (!kept)
        return std::nullopt;
    return kept->context;
}
