#pragma once

#include "journalfile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// A passage the user highlighted somewhere and kept with a category.
struct Passage
{
    QUuid id;
    QString text;
    QString category;
    QString app;
    QString title;
    double date = 0; // seconds since 2001-01-01 UTC

    bool operator==(const Passage &) const = default;
};

namespace PassageFile {
// A JSON array of passages with all six keys; none when any record lacks one,
// holds a value of the wrong type or an id that is not a UUID.
std::optional<QList<Passage>> decode(const QByteArray &bytes);
// Ids upper case, compact.
QByteArray encode(const QList<Passage> &items);
} // namespace PassageFile

// The kept passages ("savoir.json"): added or re-categorised by the save
// window, listed, searched and deleted by the passages views, and found by
// the bubble from the sentence around a word. Main thread.
class KnowledgeStore : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMinMatchChars = 6;

    explicit KnowledgeStore(QString path, QObject *parent = nullptr);
    static KnowledgeStore &shared();
    static QString defaultPath();

    // Stored order: a new passage goes to the end; re-categorising leaves it in place.
    const QList<Passage> &items() const { return m_items; }
    // Keeps `text` (trimmed) with `category` (normalised), or re-categorises
    // the passage already kept with that text. A blank text changes nothing.
    void add(const QString &text, const QString &category, const QString &app, const QString &title);
    // What a deletion took away, to put back.
    struct Removed
    {
        QList<std::pair<qsizetype, Passage>> passages; // position before removal, passage
    };
    Removed remove(const QUuid &id);
    // Puts deleted passages back at their places (a passage kept again since
    // with the same id is not doubled).
    void restore(const Removed &removed);
    // Distinct non-empty categories, the most recently used first.
    QStringList categories() const;
    std::optional<Passage> existing(const QString &text) const;
    // The first passage that contains the text or is contained in it, both
    // compared lower case with runs of white space as one blank; texts of
    // fewer than six characters never match.
    std::optional<Passage> passageContaining(const QString &text) const;
    bool save();
    // False while a change is only in memory: the last write failed (it is
    // tried again) or the file found at start could not be read and is
    // never written over.
    bool lastSaveSucceeded() const { return !m_file.hasPendingWrite() && !m_file.blocked(); }

    static QString normalizeCategory(const QString &category);
    static QString normalizeForMatch(const QString &text);
    // Newest first; equal dates keep their order.
    static void sortNewestFirst(QList<Passage> &passages);

signals:
    void itemsChanged();

private:
    void changed();

    JournalFile m_file;
    QList<Passage> m_items;
    // The match form of each passage and whether it has enough characters,
    // kept beside the list: the bubble asks on every word it shows.
    struct MatchForm
    {
        QString text;
        bool longEnough = false;
    };
    // Made at the first query, not at load; kept in step by every change after.
    mutable QList<MatchForm> m_match;
    mutable bool m_matchReady = false;
    void prepareMatch() const;
};
