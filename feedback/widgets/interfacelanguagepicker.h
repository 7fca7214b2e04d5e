#pragma once

#include <QComboBox>

// The eight interface languages, each shown in its own language but the
// automatic choice: choosing one stores it ("uiLang") and re-derives the
// settings that follow the interface language.
class InterfaceLanguagePicker : public QComboBox
{
    Q_OBJECT
public:
    explicit InterfaceLanguagePicker(QWidget *parent = nullptr);
    // (label, stored value) in the picker's order.
    static QList<QPair<QString, QString>> choices();

signals:
    // The user chose a language (after it was stored).
    void chosen(const QString &code);

private:
    void follow();
};
