#pragma once

#include "apikeys.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

// One outside chat service's key and model. The key is stored when the user
// is done editing it (Return, or leaving the field), not at each keystroke;
// the line under it says "saved" only once the secret store kept it, and
// says so when it refused.
class ApiKeySection : public QGroupBox
{
    Q_OBJECT
public:
    explicit ApiKeySection(const ApiKeys::Service &service, QWidget *parent = nullptr);

    const ApiKeys::Service &service() const { return m_service; }
    QLineEdit *field() const { return m_field; }
    QPushButton *pasteButton() const { return m_paste; }
    QPushButton *keyPageButton() const { return m_keyPage; }
    // "✅ Clé enregistrée (n)", the store's refusal, or hidden.
    QLabel *statusLine() const { return m_status; }

    // Stores what the field holds, when it differs from what is stored.
    void save();
    // Replaces the field's text with the clipboard's, trimmed, and stores it.
    void paste();

private:
    void showStored();

    const ApiKeys::Service m_service;
    QLineEdit *m_field;
    QPushButton *m_paste;
    QPushButton *m_keyPage;
    QLabel *m_status;
    QString m_stored; // the key as the store holds it
};
