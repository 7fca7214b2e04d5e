#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

// What the user's own keys have cost: today, this month, last month, read
// from the usage records each time the section is refreshed, with links to
// the providers' usage pages.
class AIUsageSection : public QWidget
{
    Q_OBJECT
public:
    explicit AIUsageSection(QWidget *parent = nullptr);

    // Reads the three records again.
    void refresh();

    // The right-hand texts of the three rows, top to bottom.
    QStringList rowLines() const;
    QList<QPushButton *> providerButtons() const { return m_providers; }
    QToolButton *refreshButton() const { return m_refresh; }
    static const QList<QUrl> &usagePages();

private:
    QList<QLabel *> m_lines;
    QList<QPushButton *> m_providers;
    QToolButton *m_refresh;
};
