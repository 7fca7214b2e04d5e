#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// "Ma langue": the interface language. After a change the row offers to
// start the program again, since texts already shown keep their language.
class MyLanguageRow : public QWidget
{
    Q_OBJECT
public:
    explicit MyLanguageRow(QWidget *parent = nullptr);

    QComboBox *picker() const { return m_picker; }
    QPushButton *relaunchButton() const { return m_relaunch; }
    // "Ma langue :", before the picker.
    QLabel *caption() const { return m_caption; }

private:
    void follow();

    QComboBox *m_picker;
    QPushButton *m_relaunch;
    QLabel *m_caption = nullptr;
};
