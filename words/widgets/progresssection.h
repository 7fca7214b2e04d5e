#pragma once

#include "progressscale.h"
#include "wordlog.h"

#include <QWidget>

class QVBoxLayout;
class WordStore;

// The last days' bars (new words, kept words) with the goal as a dashed line.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    ProgressChart(QList<WordLog::DayStat> days, qint64 goal, double height = ProgressScale::kDefaultHeight,
                  QWidget *parent = nullptr);
    QSize sizeHint() const override;
    const ProgressScale &scale() const { return m_scale; }
    // "d" of the day, or the localised "auj." for today.
    static QString dayLabel(const QDate &day, const QDate &today);
    static QString longDate(const QDate &day);

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *event) override;

private:
    QList<WordLog::DayStat> m_days;
    qint64 m_goal;
    double m_height;
    ProgressScale m_scale;
};

// The progress section of the words settings: the daily goal, today, 7 and
// 30 days, the 14-day chart, the legend and the streak.
class ProgressSection : public QWidget
{
    Q_OBJECT

public:
    ProgressSection(WordLog &log, WordStore &store, QWidget *parent = nullptr);
    static QString languageName(const QString &code);
    void rebuild();

private:
    WordLog &m_log;
    QVBoxLayout *m_root;
};
