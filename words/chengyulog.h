#pragma once

#include "journalfile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// One idiom met in a bubble: how often, and when last.
struct SeenChengyu
{
    QString word;
    QString pinyin;
    QString definition;
    qint64 count = 1;
    double last = 0; // seconds since 2001-01-01 UTC

    bool operator==(const SeenChengyu &) const = default;
};

namespace SeenChengyuFile {
// A JSON array of records with all five keys; none when any record lacks
// one or holds a value of the wrong type.
std::optional<QList<SeenChengyu>> decode(const QByteArray &bytes);
QByteArray encode(const QList<SeenChengyu> &items);
} // namespace SeenChengyuFile

// The journal of four-character idioms the bubble opened on, kept or not
// ("chengyu-vus.json"). Meetings less than a minute apart count once. Main
// thread.
class ChengyuLog : public QObject
{
    Q_OBJECT

public:
    static constexpr double kSeparateMeetingSeconds = 60.0;

    explicit ChengyuLog(QString path, QObject *parent = nullptr);
    static ChengyuLog &shared();
    static QString defaultPath();

    // In stored order: first meeting first.
    const QList<SeenChengyu> &items() const { return m_items; }
    // Most recently met first; equal times keep their stored order.
    QList<SeenChengyu> newestFirst() const;
    // Notes one meeting and returns the idiom's count after it. Pinyin and
    // definition are kept from the first meeting only.
    qint64 record(const QString &word, const QString &pinyin, const QString &definition);
    bool save();

signals:
    void itemsChanged();

private:
    JournalFile m_file;
    QList<SeenChengyu> m_items;
};
