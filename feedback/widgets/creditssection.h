#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// Two sections of the Compte tab: the open data the program rests on, with
// their licences, and the switch of the anonymous weekly statistics (which
// also answers the consent question) with a button that copies them.
class CreditsSection : public QWidget
{
    Q_OBJECT
public:
    explicit CreditsSection(QWidget *parent = nullptr);

    QCheckBox *statsSwitch() const { return m_stats; }
    QPushButton *copyButton() const { return m_copy; }
    QLabel *copiedMark() const { return m_copied; }

private:
    QCheckBox *m_stats;
    QPushButton *m_copy;
    QLabel *m_copied;
};
