#pragma once

#include <QList>
#include <QObject>
#include <QUuid>
#include <optional>

// The word list the quiz is narrowed to, shared by every quiz view, and a
// generation counter: each change of the counter restarts their series.
// Lasts while the program runs; never saved. Main thread only.
class QuizState : public QObject
{
    Q_OBJECT
public:
    static QuizState &shared();

    const std::optional<QList<QUuid>> &ids() const { return m_ids; }
    qint64 gen() const { return m_gen; }

    // The words table's "practise this list": narrows and restarts.
    void practise(const QList<QUuid> &ids);
    // "Tous mes mots": every kept word again, without a new generation.
    void clearIds();

signals:
    void idsChanged();
    void genChanged();

private:
    std::optional<QList<QUuid>> m_ids;
    qint64 m_gen = 0;
};
