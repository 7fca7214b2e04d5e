#pragma once

#include "keptwords.h"

class WordLog;
class WordStore;

// The bubble's kept words answered by the kept-word store, and the learning
// goal's line by the word log. Without a store or log given, the shared ones,
// created at their first use. Main thread.
class StoredKeptWords : public KeptWords
{
public:
    explicit StoredKeptWords(WordStore *store = nullptr, const WordLog *log = nullptr);

    bool isSaved(const QString &word, const QString &lang) const override;
    std::optional<int> bump(const QString &word, const QString &lang) override;
    bool saveChosenTranslation(const QString &word, const QString &lang, const QString &meaning,
                               const std::optional<QString> &context) override;
    void setPinyin(const QString &word, const QString &lang, const QString &pinyin) override;
    std::optional<SenseReply> addSense(const QString &word, const QString &lang, const QString &target,
                                       const QString &meaning, const QString &sentence) override;
    void setTranslation(const QString &word, const QString &lang, const QString &target,
                        const QString &text) override;
    QString goalMessage() const override;

private:
    WordStore &store() const;

    WordStore *m_store;
    const WordLog *m_log;
};
