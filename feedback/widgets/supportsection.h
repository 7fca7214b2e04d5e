#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class Updater;

// Three sections of the Compte tab: updates (the update folder here, since
// no update framework runs on this desktop), writing to the makers, and the
// way into the report window.
class SupportSection : public QWidget
{
    Q_OBJECT
public:
    SupportSection(const Updater &updater, std::function<void()> openReport, QWidget *parent = nullptr);

    QPushButton *checkButton() const { return m_check; }
    QPushButton *installButton() const { return m_install; }
    QLabel *status() const { return m_status; }
    QPushButton *reportButton() const { return m_report; }
    QPushButton *mailButton() const { return m_mail; }

private:
    const Updater &m_updater;
    QPushButton *m_check;
    QPushButton *m_install;
    QLabel *m_status;
    QPushButton *m_mail;
    QPushButton *m_report;
};
