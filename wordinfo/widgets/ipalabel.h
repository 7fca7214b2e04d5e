#pragma once

#include "ipacard.h"

#include <QLabel>
#include <QPointer>

// A pronunciation line whose IPA sounds are buttons: a click opens the
// sound's card under it (one card at a time in the whole program). The
// label keeps its whole text (what Accessibility reads as its name) but
// draws only its parts: the sound buttons and the plain characters.
class IPALabel : public QLabel
{
    Q_OBJECT

public:
    // How the cards speak their example words; set by the program.
    static void setSpeak(IPACard::Speak speak);
    static const IPACard::Speak &speak();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit IPALabel(QWidget *parent = nullptr);
    // Shows `text`, whose IPA is `ipa` standing after `before` and followed
    // by `after`; `approx` puts "≈ " first.
    void setParts(const QString &before, const QString &ipa, bool approx, const QString &after, double size);
    void paintEvent(QPaintEvent *event) override;

private:
    void openCard(int id, QWidget *button);
    QList<IPAInfo::Segment> m_segments;
};
