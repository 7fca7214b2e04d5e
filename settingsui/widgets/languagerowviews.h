#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

class QLabel;

// Rows the settings offer for one language, each bound to that language's
// settings: its reading mode, its definition dictionary, and the note on
// offline translation. Each follows its setting while it lives.

// "When to show the bubble": on hover (0), with the hold key held (1,
// naming the current hold key), off (2).
class ModePicker : public QComboBox
{
    Q_OBJECT
public:
    explicit ModePicker(const QString &code, QWidget *parent = nullptr);

private:
    void follow();
    QString m_code;
};

// The definition dictionary: "Automatique" (empty), then the desktop's
// dictionaries by name.
class DictionaryPicker : public QComboBox
{
    Q_OBJECT
public:
    DictionaryPicker(const QString &code, const QStringList &dictionaryNames, QWidget *parent = nullptr);
    // The dictionary field of a code ("fr" → "dictFR"); empty when it has none.
    static QString fieldKey(const QString &code);

private:
    void follow();
    QString m_code;
};

// Ticked while the language is read; ticking reads it on hover, clearing
// switches it off.
class LearnToggle : public QCheckBox
{
    Q_OBJECT
public:
    LearnToggle(const QString &label, const QString &code, QWidget *parent = nullptr);

private:
    void follow();
    QString m_code;
};

// The same mapping as a large switch with a note saying what it does.
class LanguageSwitch : public QWidget
{
    Q_OBJECT
public:
    LanguageSwitch(const QString &name, const QString &code, QWidget *parent = nullptr);
    QCheckBox *toggle() const { return m_toggle; }
    QLabel *note() const { return m_note; }

private:
    void follow();
    QString m_code;
    QCheckBox *m_toggle;
    QLabel *m_note;
};

// Where offline translations come from here (the local translation server)
// and whether it serves each direction.
class OfflineTranslationNote : public QWidget
{
    Q_OBJECT
public:
    explicit OfflineTranslationNote(QWidget *parent = nullptr);
};
