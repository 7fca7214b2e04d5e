#pragma once

#include "ipalabel.h"

// The IPA of a Chinese reading beside its pinyin ("/ʂu˥˥/"), each sound a
// button that opens its card.
class IpaLine : public IPALabel
{
    Q_OBJECT

public:
    IpaLine(const QString &numberedPinyin, double size, QWidget *parent = nullptr);
    // "/…/" of the reading, or empty when it has none.
    static QString textFor(const QString &numberedPinyin);
};
