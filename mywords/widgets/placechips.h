#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

// The place filter's chips: all places, the most frequent places, and the
// words with no place when there are some. The current chip is the one
// whose value equals the filter exactly.
class PlaceChips : public QWidget
{
    Q_OBJECT

public:
    explicit PlaceChips(QWidget *parent = nullptr);
    void set(const QStringList &places, const QString &place, bool hasUnknown);
    QList<QPushButton *> chips() const { return m_chips; }

signals:
    void chosen(const QString &place);

private:
    QHBoxLayout *m_layout;
    QList<QPushButton *> m_chips;
    QStringList m_places;
    QString m_place;
    bool m_hasUnknown = false;
    bool m_built = false;
};
