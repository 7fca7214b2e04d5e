#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class LanguageSwitch;
class QVBoxLayout;

// The page of one language in the Languages tab: the switch that turns the
// language on or off, its rows (when the bubble opens, the dictionary and
// definition language, translations, the language's own options) and the
// offline translation status. Every control writes its setting at once;
// the page follows changes made elsewhere, and shows a translation toggle
// only while its target language is the user's own or a learned one.
class LanguageSection : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageSection(const QString &code, QWidget *parent = nullptr);

    QString code() const { return m_code; }
    QCheckBox *languageSwitch() const;
    QLabel *switchCaption() const;
    QComboBox *modePicker() const { return m_mode; }
    // The control bound to a setting ("showParts", "zhScript", "defLang.zh"…), nullptr when not shown.
    QWidget *control(const QString &key) const;
    // The settings the shown rows are bound to, top to bottom.
    QStringList rowKeys() const;

    // The desktop's dictionaries offered by the dictionary pickers, read once.
    static const QStringList &dictionaryNames();

private:
    void followValue(const QString &key);
    void scheduleRebuild();
    void rebuildRows();

    QString m_code;
    LanguageSwitch *m_switch;
    QComboBox *m_mode = nullptr;
    QVBoxLayout *m_rowsColumn;
    QWidget *m_rows = nullptr;
    QStringList m_rowKeys;
    bool m_rebuildPending = false;
};
