#pragma once

#include <QDate>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

class AlertSink;
class ExportDesktop;
class QPushButton;
class QVBoxLayout;
class WordStore;

// The Words tab of the settings: the day's review card, the kept words with
// a button to the words window and the ten latest, the progress, the terms
// of the works, and the export and deletion of the words chosen by language
// and period. Every count follows the store and the stored options.
class WordsView : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        WordStore *store = nullptr;              // the shared store when empty
        std::shared_ptr<ExportDesktop> desktop; // the export's dialogs
        AlertSink *alerts = nullptr;             // the platform's when empty
    };
    // Set once by the program; tests set their own.
    static void setServices(Services services);

    explicit WordsView(QWidget *parent = nullptr);

    QPushButton *exportButton() const { return m_export; }
    QPushButton *deleteButton() const { return m_delete; }
    void setPeriodDates(const QDate &from, const QDate &to);
    // The words the options choose now.
    QList<struct SavedWord> chosenWords() const;

    void exportChosen();
    void deleteChosen();

private:
    void scheduleRebuild();
    void rebuild();

    WordStore &m_store;
    // The works whose terms the user opened, kept across builds.
    std::shared_ptr<QSet<QString>> m_openWorks = std::make_shared<QSet<QString>>();
    QWidget *m_body = nullptr;
    QVBoxLayout *m_column;
    QPushButton *m_export = nullptr;
    QPushButton *m_delete = nullptr;
    QDate m_from;
    QDate m_to;
    bool m_rebuildPending = false;
};
