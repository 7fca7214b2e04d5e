#pragma once

#include "journalfile.h"

#include <QHash>
#include <QObject>
#include <QString>

// The user's own definitions, one per word and language
// ("mes-definitions.json": one JSON object, "lang|word" → definition).
// Main thread.
class MyDefs : public QObject
{
    Q_OBJECT

public:
    explicit MyDefs(QString path, QObject *parent = nullptr);
    static MyDefs &shared();
    static QString defaultPath();

    // The language code, "|", the word trimmed; case and inner blanks count.
    static QString key(const QString &word, const QString &lang);
    // "" when none.
    QString definition(const QString &word, const QString &lang) const;
    // Stores the trimmed text, or removes the definition when it is blank;
    // the file is written either way.
    void set(const QString &word, const QString &lang, const QString &text);
    const QHash<QString, QString> &map() const { return m_map; }
    // False while a change is only in memory (see KnowledgeStore).
    bool lastSaveSucceeded() const { return !m_file.hasPendingWrite() && !m_file.blocked(); }

signals:
    void mapChanged();

private:
    JournalFile m_file;
    QHash<QString, QString> m_map;
};
