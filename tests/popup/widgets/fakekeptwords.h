/*
 * Answers the kept-word calls from a hash of counters, and logs the calls that would change the
 * store, in order, before it acts on them, so a refused save is logged too. A word counts as saved
 * as long as its key is in the hash, which a test may also fill directly. add() and unbump() work
 * on the same counters, but only for French.
 */
#pragma once

// A kept-word store in memory that records what the bubble asked of it.

#include "keptwordsstub.h"

#include <QHash>
#include <QStringList>

class FakeKeptWords : public KeptWordsStub
{
public:
    QHash<QString, int> counts; // "word|lang" -> counter
    QStringList calls;
    bool keepSucceeds = true;

    static QString key(const QString &w, const QString &l) { return w + QLatin1Char('|') + l; }

    bool isSaved(const QString &w, const QString &l, const QString & = {}) const override { return counts.contains(key(w, l)); }
    std::optional<qint64> bump(const QString &w, const QString &l, const QString & = {}) override
    {
        calls.append(QStringLiteral("bump ") + key(w, l));
        // Tested first because operator[] would insert a missing key, and the word would then
        // count as saved.
        if (!counts.contains(key(w, l)))
            return std::nullopt;
        return ++counts[key(w, l)];
    }
    bool saveChosenTranslation(const QString &w, const QString &l, const QString &m,
                               const std::optional<QString> &context) override
    {
        calls.append(QStringLiteral("keep %1 %2 %3").arg(key(w, l), m, context.value_or(QStringLiteral("-"))));
        // A refused save leaves the counters alone. One that succeeds sets the counter to 1, even
        // for a word already counted higher.
        if (keepSucceeds)
            counts.insert(key(w, l), 1);
        return keepSucceeds;
    }
    bool addStructure(const QString &s, const QString &w, const QString &l, const QString &context) override
    {
        calls.append(QStringLiteral("structure %1 %2 %3").arg(s, key(w, l), context));
        return keepSucceeds;
    }
    void setPinyin(const QString &w, const QString &l, const QString &p) override
    {
        calls.append(QStringLiteral("pinyin %1 %2").arg(key(w, l), p));
    }

    // What the lookup's keep actions do with the store, for the headword star.
    int add(const QString &w)
    {
        calls.append(QStringLiteral("add ") + w);
        counts.insert(key(w, QStringLiteral("fr")), 1);
        return 1;
    }
    int unbump(const QString &w)
    {
        calls.append(QStringLiteral("unbump ") + w);
        // A counter of 3 leaves 2; a counter of 1 leaves 0 and the word is removed. A word that is
        // not there gives -1, which removes nothing and returns 0.
        const int left = counts.value(key(w, QStringLiteral("fr"))) - 1;
        if (left <= 0)
            counts.remove(key(w, QStringLiteral("fr")));
        else
            counts.insert(key(w, QStringLiteral("fr")), left);
        return std::max(0, left);
    }
};
