/*
 * Declares the kept-words interface's implementation over a word store and a journal. Both are
 * held as plain pointers that may be null, and the private accessors turn them into references, so
 * the public methods never test for null themselves.
 */
#pragma once

#include "keptwords.h"

// Declarations are enough here, since the header only stores and passes pointers and references;
// the .cpp includes the full types.
class WordStore;
class WordLog;

// The kept words and the journal over the program's stores, for the bubble
// and the lookup alike. Without a store or log given, the shared ones,
// created at their first use. Main thread.
class StoreKeptWords : public KeptWords
{
public:
    // Each argument falls back on its own: a store given without a log is used together with the
    // shared log.
    explicit StoreKeptWords(WordStore *store = nullptr, WordLog *log = nullptr) : m_store(store), m_log(log) {}
    // Takes addresses, not copies: both objects must outlive this one.
    StoreKeptWords(WordStore &store, WordLog &log) : m_store(&store), m_log(&log) {}

    bool isSaved(const QString &word, const QString &lang, const QString &reading = {}) const override;
    bool keep(const QString &word, const QString &lang, const QString &definition,
              const QHash<QString, QString> &translations, const QString &context,
              const KeptReading &reading, const QString &kind = {}) override;
    bool forget(const QString &word, const QString &lang, const QString &reading = {}) override;
    std::optional<qint64> bump(const QString &word, const QString &lang, const QString &reading = {}) override;
    qint64 unstar(const QString &word, const QString &lang, const QString &reading = {}) override;
    std::optional<qint64> noteSeen(const QString &word, const QString &lang) override;
    void recordSeen(const QString &word, const QString &lang) override;
    bool saveChosenTranslation(const QString &word, const QString &lang, const QString &meaning,
                               const std::optional<QString> &context) override;
    void setPinyin(const QString &word, const QString &lang, const QString &pinyin) override;
    std::optional<SenseReply> addSense(const QString &word, const QString &lang, const QString &target,
                                       const QString &meaning, const QString &sentence) override;
    void setTranslation(const QString &word, const QString &lang, const QString &target,
                        const QString &text) override;
    QString goalMessage() const override;
    std::optional<QString> keptSentence(const QString &word) const override;
    bool addStructure(const QString &structure, const QString &word, const QString &lang,
                      const QString &context) override;

private:
    // Const yet returning a mutable reference, so that const queries such as `isSaved` and the
    // methods that write can share it.
    WordStore &store() const;
    WordLog &log() const;

    // Not owned, and null stands for the shared instance.
    WordStore *m_store;
    WordLog *m_log;
};
