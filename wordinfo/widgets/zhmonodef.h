#pragma once

#include <QWidget>

class QVBoxLayout;

// The definition of a Chinese word in Chinese, from a Chinese dictionary
// among the desktop's dictionaries, or a hint saying how to add one. It
// looks once, when it first comes on screen.
class ZhMonoDef : public QWidget
{
    Q_OBJECT

public:
    ZhMonoDef(const QString &word, double k, QWidget *parent = nullptr);

    bool looked() const { return m_looked; }
    bool hasDefinition() const { return m_hasDefinition; }
    // The hint shown when no Chinese dictionary is installed.
    static QString hint();
    // Whether the desktop has a Chinese dictionary.
    static bool chineseDictionaryEnabled();

    void load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_word;
    double m_k;
    bool m_looked = false;
    bool m_hasDefinition = false;
    QVBoxLayout *m_column;
};
