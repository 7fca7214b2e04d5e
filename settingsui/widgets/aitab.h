#pragma once

#include "aiprovider.h"
#include "aitabsections.h"

#include <QHash>
#include <QWidget>

class ApiKeySection;
class ConnectionTest;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The AI tab: which AI explains, its backup, the local model's state, the
// keys of the outside services, their costs, and the connection test. The
// sections shown follow the stored choices.
class AiTab : public QWidget
{
    Q_OBJECT
public:
    explicit AiTab(QWidget *parent = nullptr);

    // The sections shown, top to bottom.
    QList<AiSection> shownSections() const;
    QWidget *section(AiSection s) const { return m_sections.value(s); }
    ApiKeySection *keySection(AIProvider provider) const;
    QAbstractButton *providerOption(int raw) const;
    QComboBox *backupPicker() const { return m_backup; }
    QCheckBox *chinaSwitch() const { return m_china; }
    QLabel *localState() const { return m_localState; }
    QPushButton *testButton() const { return m_testButton; }
    QProgressBar *testSpinner() const { return m_spinner; }
    QLabel *testResult() const { return m_result; }
    QLabel *privacyLine() const { return m_privacy; }

protected:
    // Opening the tab asks the local model server again: its line tells how
    // things are now, not at the last probe.
    void showEvent(QShowEvent *event) override;

private:
    void follow();
    void showTest();

    QHash<AiSection, QWidget *> m_sections;
    QList<AiSection> m_order;
    QButtonGroup *m_providers;
    QComboBox *m_backup;
    QCheckBox *m_china;
    QLabel *m_localState;
    ConnectionTest *m_test;
    QPushButton *m_testButton;
    QProgressBar *m_spinner;
    QLabel *m_result;
    QLabel *m_privacy;
};
