/*
 * Decides between several models' readings of one text. Callers take the surest reading, ask
 * whether it can stand as it is, and otherwise let the drawn script or the dictionary score choose
 * among the Chinese candidates. It keeps no state, and ties go to the earlier reading, so the
 * order of the list matters.
 */
#include "readingchoice.h"

#include "cedict.h"
#include "charscripts.h"
#include "textcuts.h"

#include <algorithm>

std::optional<qsizetype> ReadingChoice::surest(const QList<Reading> &readings)
{
    std::optional<qsizetype> best;
    // The first reading with text is taken whatever its confidence, so an untold one (-1) can
    // still win when no other is surer.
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

int ReadingChoice::chineseScore(const Reading &reading, const CEDict &dict)
{
    const bool simplified = reading.language == u"zh-Hans";
    const bool traditional = reading.language == u"zh-Hant";
    const auto inScript = [&](const QString &word) {
        const EntryList entries = dict.lookup(word);
        return std::any_of(entries.cbegin(), entries.cend(), [&](const Entry &e) {
            // An entry may match by its other script's form; comparing the model's own form keeps
            // such a word from counting as known.
            return (!simplified && !traditional) || (simplified ? e.simp : e.trad) == word;
        });
    };
    int score = 0;
    for (const QString &word : dict.segment(reading.text)) {
        const QList<QStringView> chars = TextCuts::characters(word);
        if (chars.isEmpty() || !std::all_of(chars.cbegin(), chars.cend(), [](QStringView c) { return CEDict::isHan(c); }))
            continue;
        const bool known = inScript(word);
        // A known word of 2 characters, an unknown one of 3 and an unknown single character give 4
        // - 3 - 2 = -1.
        if (chars.size() >= 2)
            score += known ? 2 * int(chars.size()) : -int(chars.size());
        else
            score += known ? 0 : -2;
    }
    return score;
}

qsizetype ReadingChoice::chinese(const QList<Reading> &readings, std::optional<qsizetype> drawn, const CEDict &dict)
{
    if (drawn && *drawn >= 0 && *drawn < readings.size() && !readings[*drawn].text.isEmpty())
        return *drawn;
    // An empty list also gives 0, which is then no valid index: callers must pass at least one
    // reading.
    qsizetype best = 0;
    int score = readings.isEmpty() ? 0 : chineseScore(readings.first(), dict);
    for (qsizetype i = 1; i < readings.size(); ++i) {
        const int s = chineseScore(readings[i], dict);
        if (s > score) {
            best = i;
            score = s;
        }
    }
    return best;
}
