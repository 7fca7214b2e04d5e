#pragma once

#include "ipainfo.h"

#include <QFrame>
#include <functional>

// The card of one sound of an IPA line: the symbol, its recording, its
// description and example words, how to make it, the common trap, notes on
// its modifiers, badges and a drawing of the mouth or the vowel chart.
class IPACard : public QFrame
{
    Q_OBJECT

public:
    using Speak = std::function<void(const QString &text, const QString &lang)>;
    IPACard(const IPAInfo::Segment &segment, Speak speak, QWidget *parent = nullptr);
};
