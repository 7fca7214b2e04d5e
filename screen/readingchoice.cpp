#include "readingchoice.h"

#include "cedict.h"
#include "charscripts.h"
#include "regionrecognition.h"
#include "textcuts.h"

#include <algorithm>

std::optional<qsizetype> ReadingChoice::surest(const QList<Reading> &readings)
{
    std::optional<qsizetype> best;
    for (qsizetype i = 0; i < readings.size(); ++i)
        if (!readings[i].text.isEmpty() && (!best || readings[i].confidence > readings[*best].confidence))
            best = i;
    return best;
}

bool ReadingChoice::standsAsRead(const Reading &reading)
{
    const QList<QStringView> chars = TextCuts::characters(reading.text);
    const bool han = std::any_of(chars.cbegin(), chars.cend(), [](QStringView c) { return CEDict::isHan(c); });
    const bool kana = std::any_of(chars.cbegin(), chars.cend(), [](QStringView c) { return isKana(c); });
    return !han || (!reading.language.startsWith(QLatin1String("zh-")) && kana);
}

qsizetype ReadingChoice::chinese(const QStringList &texts, std::optional<qsizetype> drawn, const CEDict &dict)
{
    if (drawn && *drawn >= 0 && *drawn < texts.size() && !texts[*drawn].isEmpty())
        return *drawn;
    qsizetype best = 0;
    int score = texts.isEmpty() ? 0 : RegionRecognition::chineseScore(texts.first(), dict);
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const int s = RegionRecognition::chineseScore(texts[i], dict);
        if (s > score) {
            best = i;
            score = s;
        }
    }
    return best;
}
