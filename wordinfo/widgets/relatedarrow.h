#pragma once

#include <QToolButton>

// The chevron beside a Chinese word that opens and closes the list of the
// dictionary words holding it. It holds the open state as its checked state;
// the word row shows the list while it is checked.
class RelatedArrow : public QToolButton
{
    Q_OBJECT

public:
    RelatedArrow(const QString &word, double size, QWidget *parent = nullptr);

    // What the arrow's tooltip says.
    static QString help(const QString &word);

private:
    void showState();

    double m_size;
};
