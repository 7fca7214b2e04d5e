#pragma once

#include <QWidget>

class QCheckBox;

// One check box per language: checked while the language is read (its mode
// is not off). Checking reads it on hover, unchecking switches it off.
class LearnChecks : public QWidget
{
    Q_OBJECT
public:
    explicit LearnChecks(QWidget *parent = nullptr);

    // The box of a language code ("zh" … "pl"), or nullptr.
    QCheckBox *box(const QString &code) const;

private:
    QList<QPair<QString, QCheckBox *>> m_boxes;
};
