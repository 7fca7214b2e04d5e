#pragma once

#include "builtonce.h"
#include "cedict.h"
#include "entry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QThreadPool;

// One dictionary word that holds a character (or a word): its displayed form,
// its tone-marked pinyin and one short gloss.
struct RelatedWord
{
    QString id; // displayed form, "|", numbered pinyin: unique in one answer
    QString word;
    QString pinyin;
    QString gloss;

    bool operator==(const RelatedWord &) const = default;
};

// The dictionary words that contain a character or a word, the most common
// first: an index from every character to the words holding it, built once
// from the Chinese dictionary on a worker thread of its own. Queries are made
// on the main thread and answered there.
class RelatedIndex
{
public:
    static constexpr int kMaxResults = 80;

    // What the index reads; the program's own in `shared()`.
    struct Sources
    {
        // The Chinese dictionary once loaded, else null.
        std::function<const CEDict *()> dictionary;
        // Whether Chinese glosses are wanted in French.
        std::function<bool()> frenchGlosses;
        // The French-Chinese dictionary's first gloss of a form, or empty;
        // called on the worker thread.
        std::function<QString(const QString &form)> frenchGloss;
    };

    explicit RelatedIndex(Sources sources);
    ~RelatedIndex();
    RelatedIndex(const RelatedIndex &) = delete;
    RelatedIndex &operator=(const RelatedIndex &) = delete;

    // The program's one index, on the shared dictionary.
    static RelatedIndex &shared();

    using Completion = std::function<void(QList<RelatedWord>)>;
    // Main thread. Refused at once (empty word, dictionary not loaded): `done`
    // runs with an empty list before this returns. Otherwise it runs later on
    // the main thread.
    void words(const QString &word, bool trad, Completion done);

    // The work of one query, on the calling thread: builds the index first
    // when needed. For the worker, tests and benchmarks.
    QList<RelatedWord> answer(const CEDict &dictionary, const QString &word, bool trad, bool french);
    bool isBuilt() const;

    // A gloss that points at another entry rather than giving a sense.
    static bool isCrossReference(const QString &gloss);

private:
    // A word of the index: its entry in the snapshot (forms, reading and
    // glosses are read there when a query needs them) and what its score
    // reads of its glosses. Plain numbers: the build makes no allocation per
    // word.
    struct Item
    {
        quint32 raw = 0;
        qint32 senses = 0; // glosses that are not cross-references
        bool idiom = false; // a gloss says "idiom"
    };

    // The index itself, built once from the dictionary's snapshot.
    struct Index
    {
        // The index numbers of the words holding one character,
        // increasing; empty for a character no word holds.
        std::span<const qint32> holding(const QString &character) const;
        QString firstGloss(const Item &item) const;
        QByteArrayView tradOf(const Item &item) const;
        QByteArrayView simpOf(const Item &item) const;
        QByteArrayView pinyinOf(const Item &item) const;

        // The dictionary's snapshot the index was built from: the words'
        // texts are read there, only for the words a query meets.
        std::shared_ptr<const CEDict::Tables> m_tables;
        std::vector<Item> m_items;
        // Character -> the index numbers of the words holding it,
        // increasing: a character of one code point (nearly all) by that
        // code point, its list a run of one shared list; any other by its
        // text.
        std::vector<char32_t> m_scalars; // increasing
        std::vector<qint32> m_scalarStarts; // run k is [starts[k], starts[k + 1])
        std::vector<qint32> m_scalarLists;
        QHash<QString, std::vector<qint32>> m_byCluster;
    };
    static std::shared_ptr<const Index> build(const CEDict &dictionary);

    Sources m_sources;
    std::unique_ptr<QThreadPool> m_worker;
    BuiltOnce<Index> m_index;
};
