#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// The page of one language in the Languages tab: the switch that turns the
// language on or off, and when the bubble opens on its words. Every control
// writes its setting at once; the page follows changes made elsewhere.
class LanguageSection : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageSection(const QString &code, QWidget *parent = nullptr);

    QString code() const { return m_code; }
    QCheckBox *languageSwitch() const { return m_switch; }
    QLabel *switchCaption() const { return m_caption; }
    QComboBox *modePicker() const { return m_mode; }

private:
    void follow();

    QString m_code;
    QCheckBox *m_switch;
    QLabel *m_caption;
    QComboBox *m_mode;
};
