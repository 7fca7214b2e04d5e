#include "storekeptwords.h"

#include "hoverlookup.h"
#include "wordlog.h"
#include "wordstore.h"

bool StoreKeptWords::isSaved(const QString &word, const QString &lang) const
{
    return m_store.isSaved(word, lang);
}

bool StoreKeptWords::keep(const QString &word, const QString &lang, const QString &definition,
                          const QHash<QString, QString> &translations, const QString &context,
                          const KeptReading &reading)
{
    // The store's add removes a word already kept: never call it then.
    if (m_store.isSaved(word, lang))
        return true;
    SavedWord w = SavedWord::make(word, lang, definition, HoverLookup::context(word, context), reading.pinyin);
    w.simp = reading.simp;
    w.trad = reading.trad;
    for (auto it = translations.cbegin(); it != translations.cend(); ++it)
        w.translations.insert(it.key(), it.value());
    return m_store.add(w);
}

bool StoreKeptWords::forget(const QString &word, const QString &lang)
{
    if (!m_store.isSaved(word, lang))
        return false;
    // Adding a word already kept removes it.
    return !m_store.add(SavedWord::make(word, lang, QString(), QString()));
}

std::optional<qint64> StoreKeptWords::bump(const QString &word, const QString &lang)
{
    return m_store.bump(word, lang);
}

qint64 StoreKeptWords::unstar(const QString &word, const QString &lang)
{
    return m_store.unstar(word, lang);
}

std::optional<qint64> StoreKeptWords::noteSeen(const QString &word, const QString &lang)
{
    return m_store.noteSeen(word, lang);
}

void StoreKeptWords::recordSeen(const QString &word, const QString &lang)
{
    m_log.record(word, lang);
}

QString StoreKeptWords::goalMessage() const
{
    return m_log.goalMessage();
}

bool StoreKeptWords::addStructure(const QString &structure, const QString &word, const QString &lang,
                                  const QString &context)
{
    return m_store.addStructure(structure, word, lang, context);
}

std::optional<QString> StoreKeptWords::keptSentence(const QString &word) const
{
    const std::optional<SavedWord> kept = m_store.entryWithSentence(word);
    if (!kept)
        return std::nullopt;
    return kept->context;
}
