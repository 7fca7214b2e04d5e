#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Whether the local translation server serves each direction the word
// bubble will use, checked when the user asks. The rows of the last check
// stay until the next one has finished.
class TranslationStatusView : public QWidget
{
    Q_OBJECT
public:
    explicit TranslationStatusView(QWidget *parent = nullptr);

    void checkAll();
    bool loading() const { return m_loading; }
    QStringList rows() const { return m_rows; }
    QPushButton *button() const { return m_button; }

signals:
    void checked();

private:
    void show();

    QPushButton *m_button;
    QLabel *m_lines;
    QLabel *m_caption;
    QStringList m_rows;
    bool m_loading = false;
};
