/*
 * Gives each KeptWords method overridden here a fixed answer and ignores the arguments. Queries
 * say that nothing is kept, writes that report a result say that nothing was done, and the void
 * ones do nothing. No state is held, so no call changes a later answer.
 */
#pragma once

// A kept-word store that keeps nothing: the base of the tests' fakes, which
// override only what their test watches.

#include "keptwords.h"

class KeptWordsStub : public KeptWords
{
public:
    // A default argument follows the static type of the call, not the override that runs: a fake
    // overriding this repeats `= {}` if it is called with two arguments through its own type.
    bool isSaved(const QString &, const QString &, const QString & = {}) const override { return false; }
    bool keep(const QString &, const QString &, const QString &, const QHash<QString, QString> &, const QString &,
              const KeptReading &, const QString &) override
    {
        return false;
    }
    bool forget(const QString &, const QString &, const QString & = {}) override { return false; }
    std::optional<qint64> bump(const QString &, const QString &, const QString & = {}) override { return std::nullopt; }
    qint64 unstar(const QString &, const QString &, const QString & = {}) override { return 0; }
    std::optional<qint64> noteSeen(const QString &, const QString &) override { return std::nullopt; }
    void recordSeen(const QString &, const QString &) override {}
    bool saveChosenTranslation(const QString &, const QString &, const QString &,
                               const std::optional<QString> &) override
    {
        return false;
    }
    void setPinyin(const QString &, const QString &, const QString &) override {}
    std::optional<SenseReply> addSense(const QString &, const QString &, const QString &, const QString &,
                                       const QString &) override
    {
        return std::nullopt;
    }
    void setTranslation(const QString &, const QString &, const QString &, const QString &) override {}
    QString goalMessage() const override { return {}; }
    // An empty optional, not an empty string, so a caller can tell no sentence from a blank one.
    std::optional<QString> keptSentence(const QString &) const override { return std::nullopt; }
    bool addStructure(const QString &, const QString &, const QString &, const QString &) override
    {
        return false;
    }
};
