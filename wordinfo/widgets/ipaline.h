#pragma once

#include <QLabel>

// The IPA of a Chinese reading beside its pinyin ("/ʂu˥˥/").
class IpaLine : public QLabel
{
    Q_OBJECT

public:
    IpaLine(const QString &numberedPinyin, double size, QWidget *parent = nullptr);
    // "/…/" of the reading, or empty when it has none.
    static QString textFor(const QString &numberedPinyin);
};
