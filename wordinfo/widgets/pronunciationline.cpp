/*
 * Shows a pronunciation in one of two ways: plain selectable text when there is no IPA, or IPA
 * handed to IPALabel apart from the readings that follow it.
 */
#include "pronunciationline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"

// Absent fields leave no gap: an approximate IPA "a" with the romanisation "b" and no kana gives
// "≈ a   b".
QString PronunciationLine::textFor(const Phonetics::Line &line)
{
    QStringList parts;
    if (line.ipa)
        parts << (line.approx ? QStringLiteral("≈ ") + *line.ipa : *line.ipa);
    if (line.kana)
        parts << *line.kana;
    if (line.roman)
        parts << *line.roman;
    return parts.join(QStringLiteral("   "));
}

PronunciationLine::PronunciationLine(const Phonetics::Line &line, double size, QWidget *parent)
    : IPALabel(parent)
{
    setObjectName(QStringLiteral("pronunciationLine"));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, BubbleColors::current().secondaryLabel);
    setPalette(p);
    if (!line.ipa) {
        setText(textFor(line));
        setFont(BubbleParts::font(size));
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        return;
    }
    // Clearing the IPA in a copy makes textFor() return only the kana and romanisation, so the IPA
    // is not shown twice.
    Phonetics::Line rest = line;
    rest.ipa.reset();
    const QString after = textFor(rest);
    setParts(QString(), *line.ipa, line.approx, after.isEmpty() ? QString() : QStringLiteral("   ") + after, size);
}
