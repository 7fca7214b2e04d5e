#pragma once

#include "lookupports.h"

class WordStore;
class WordLog;

// The kept words and the journal, over the program's stores. Main thread.
class StoreKeptWords : public WordKeeper
{
public:
    StoreKeptWords(WordStore &store, WordLog &log) : m_store(store), m_log(log) {}

    bool isSaved(const QString &word, const QString &lang) const override;
    bool keep(const QString &word, const QString &lang, const QString &definition,
              const QHash<QString, QString> &translations, const QString &context,
              const KeptReading &reading) override;
    bool forget(const QString &word, const QString &lang) override;
    std::optional<qint64> bump(const QString &word, const QString &lang) override;
    qint64 unstar(const QString &word, const QString &lang) override;
    std::optional<qint64> noteSeen(const QString &word, const QString &lang) override;
    void recordSeen(const QString &word, const QString &lang) override;
    QString goalMessage() const override;
    std::optional<QString> keptSentence(const QString &word) const override;
    bool addStructure(const QString &structure, const QString &word, const QString &lang,
                      const QString &context) override;

private:
    WordStore &m_store;
    WordLog &m_log;
};
