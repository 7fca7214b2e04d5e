/*
 * Pairs characters with pinyin tones by position to make coloured runs, which the HTML variant
 * then joins into one string.
 */
#include "tonecoloredhanzi.h"

#include "graphemes.h"
#include "pinyin.h"

QList<ToneRun> toneColoredHanzi(const QString &text, const QString &pinyin)
{
    const QStringList chars = Graphemes::characters(text);
    const QList<int> tones = Pinyin::tones(pinyin);
    // Three characters with two tones cannot be paired reliably, so all three stay uncoloured.
    const bool matched = tones.size() == chars.size();
    QList<ToneRun> runs;
    for (int i = 0; i < chars.size(); ++i)
        runs.append({chars[i], matched ? Pinyin::toneColor(tones[i]) : QColor()});
    return runs;
}

QString toneColoredHanziHtml(const QString &text, const QString &pinyin)
{
    QString html;
    for (const ToneRun &run : toneColoredHanzi(text, pinyin)) {
        // The text is escaped in both branches, so a "<" in the word shows as a character instead
        // of opening a tag.
        if (run.color.isValid())
            html += QStringLiteral("<span style=\"color:%1\">%2</span>")
                        .arg(run.color.name(QColor::HexRgb), run.text.toHtmlEscaped());
        else
            html += run.text.toHtmlEscaped();
    }
    return html;
}
