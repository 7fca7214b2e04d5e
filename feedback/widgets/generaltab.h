#pragma once

#include "generaltabservices.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The settings' General tab: eleven sections in a fixed order, from the
// interface language and the permissions to the application icon. Every
// control is bound to its setting; the tab keeps no state of its own but
// the permissions it reads again every 2 s.
class GeneralTab : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kPermissionRefreshMs = 2000;

    explicit GeneralTab(GeneralTabServices services, QWidget *parent = nullptr);
    ~GeneralTab() override;

    // The sections' titles as keys, in order.
    QStringList sectionKeys() const;
    // A section by its French title.
    QWidget *section(const QString &frenchTitle) const;
    QComboBox *interfaceLanguagePicker() const { return m_uiLang; }
    QLabel *accessibilityLine() const { return m_axLine; }
    QPushButton *accessibilityButton() const { return m_axButton; }
    QLabel *screenLine() const { return m_screenLine; }
    QPushButton *permissionsRelaunch() const { return m_permRelaunch; }
    // Reads both permissions again (off the main thread) and shows them.
    void refreshPermissions();
    void showPermissions(bool accessibility, bool screen);

private:
    QWidget *languageSection();
    QWidget *permissionsSection();

    GeneralTabServices m_services;
    QComboBox *m_uiLang = nullptr;
    QLabel *m_axLine = nullptr;
    QPushButton *m_axButton = nullptr;
    QLabel *m_axNote = nullptr;
    QLabel *m_screenLine = nullptr;
    QPushButton *m_permRelaunch = nullptr;
    quint64 m_timer = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
