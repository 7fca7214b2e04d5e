#pragma once

#include "journalfigures.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class WordStore;

// The per-day journal of the words looked at ("journal-mots.tsv": day, lang,
// word, isNew, TAB-separated, one line each, only ever appended) and the
// progress figures drawn from it and from the kept words. Main thread; the
// lock guards the rows for readers elsewhere (the seen-words table).
class WordLog : public JournalFigures
{
public:
    static constexpr int kMaxWordChars = 40;
    static constexpr qint64 kDefaultGoal = 10;

    struct Row
    {
        QString day;
        QString lang;
        QString word;
        bool isNew = false;
    };
    enum class Span { Day = 0, Week = 1, Month = 2 };
    struct Counts
    {
        qint64 consulted = 0;
        qint64 fresh = 0; // entries marked new
        qint64 fav = 0;   // words kept in the period
    };
    struct DayStat
    {
        QString id; // the day key
        QDateTime date;
        qint64 fresh = 0;
        qint64 fav = 0;
    };

    // Reads the journal at `path`; `store` supplies the kept words (may be null).
    WordLog(QString path, const WordStore *store);
    ~WordLog() override;
    WordLog(const WordLog &) = delete;
    WordLog &operator=(const WordLog &) = delete;

    // Lines that could not be written wait in memory; they are tried again
    // at the next line, after kRetryDelayMs, and when the program quits.
    static constexpr qint64 kRetryDelayMs = 30000;
    void flushPending();
    bool hasUnwrittenLines() const;

    // The log over "journal-mots.tsv" in the data folder and the shared store.
    static WordLog &shared();
    static QString defaultPath();
    // The shared log's figures for the usage summary; the log is created at
    // the first figure asked, not before.
    static std::shared_ptr<const JournalFigures> sharedFigures();

    void load();
    void record(const QString &word, const QString &lang);
    Counts counts(Span span, const std::optional<QString> &lang = std::nullopt) const;
    QList<DayStat> dayStats(int days, const std::optional<QString> &lang = std::nullopt) const;
    struct Recent
    {
        qint64 days = 0;
        qint64 entries = 0;
    };
    Recent recentCount() const;
    QList<Row> rows() const;

    // JournalFigures
    QStringList languagesInUse() const override;
    Stats stats(Period period, const QString &lang) const override;
    qint64 streak() const override;

    // The first moment of a period: the start of today, of 6 days before, of 29 days before.
    static QDateTime periodStart(Span span);
    static QString dateText(const QDateTime &date);
    static qint64 dailyGoal();
    QString goalMessage() const;
    QString todaySummary() const;

private:
    // Writes the waiting lines; m_lock held.
    void writePending();
    void scheduleRetry();

    QString m_path;
    const WordStore *m_store;
    mutable QMutex m_lock;
    QList<Row> m_rows;
    QHash<QString, QSet<QString>> m_seen; // words ever logged, by language
    QSet<QString> m_today;
    QString m_todayKey;
    QByteArray m_unwritten; // whole lines, in order, not yet in the file
    quint64 m_retryTimer = 0;
    bool m_toldUnwritable = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QMetaObject::Connection m_quitConnection;
};
