#pragma once

#include "aiprovider.h"

#include <QWidget>

class ModelFieldModel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QToolButton;

// The model of one outside chat service: a text field bound to the setting,
// a busy indicator while the list loads, and a "Modèles" menu with the
// service's models, the current one checked.
class ModelField : public QWidget
{
    Q_OBJECT
public:
    explicit ModelField(AIProvider provider, QWidget *parent = nullptr);

    ModelFieldModel *model() const { return m_model; }
    QLineEdit *field() const { return m_field; }
    // The menu as it shows when opened.
    QMenu *menu() const;
    QProgressBar *busy() const { return m_busy; }

private:
    void fillMenu();

    ModelFieldModel *m_model;
    QLineEdit *m_field;
    QProgressBar *m_busy;
    QToolButton *m_button;
};
