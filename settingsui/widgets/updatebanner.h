#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class Updater;

// Under the header while a newer build waits in the update folder: which
// build, which one runs, and the button that shows the folder.
class UpdateBanner : public QFrame
{
    Q_OBJECT
public:
    explicit UpdateBanner(const Updater &updater, QWidget *parent = nullptr);

    // Reads the builds again.
    void refresh();
    QString headline() const;
    QPushButton *installButton() const { return m_install; }

private:
    const Updater &m_updater;
    QLabel *m_headline;
    QLabel *m_detail;
    QPushButton *m_install;
};
