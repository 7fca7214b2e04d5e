#pragma once

#include <QComboBox>

// "Langue des définitions" of one learned language: the language its
// definitions are shown in. Stored at once when chosen.
class DefLangPicker : public QComboBox
{
    Q_OBJECT
public:
    explicit DefLangPicker(const QString &code, QWidget *parent = nullptr);

    QStringList tags() const;
    // Reads the options and the stored choice again.
    void follow();

private:
    QString m_code;
};
