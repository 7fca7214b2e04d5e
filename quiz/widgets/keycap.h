#pragma once

#include <QWidget>

// A key of a keyboard drawn around a short text ("5", "C", "Espace").
class KeyCap : public QWidget
{
public:
    explicit KeyCap(const QString &key, QWidget *parent = nullptr);
    QString key() const { return m_key; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_key;
};
