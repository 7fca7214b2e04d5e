#pragma once

#include <QToolButton>

// Copies a text and confirms with a toast; the copy is stamped as the
// program's own so the selection reader does not read it back.
class CopyButton : public QToolButton
{
    Q_OBJECT

public:
    CopyButton(const QString &text, double size = 13, QWidget *parent = nullptr);
    static void copy(const QString &text);

private:
    QString m_text;
};
