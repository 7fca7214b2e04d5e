#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

// Which of several Latin-script readings of one line to believe. Each Latin
// model reads the other languages' letters as its own, and one may be surer
// of a misreading than the right model is of the right text (the Polish
// model reads a French "allé" as "allć"): the reading more of whose words
// its own language's word list knows comes first. At a tie, and when no
// reading holds a known word, the recogniser's order stands.
class LatinReadings
{
public:
    // How many words (runs of letters) of `text` the word list of the
    // recognition language ("fr-FR", "en-US", "pl-PL") knows; below 0 for a
    // language that is not one of these.
    static int knownWords(const QString &text, const QString &language);

    // The Latin readings (anything with `text` and `language`) reordered
    // among the places they hold, the one with the most known words first;
    // readings of other languages keep their places.
    template <typename Reading>
    static void order(QList<Reading> &readings)
    {
        std::vector<qsizetype> places;
        std::vector<std::pair<int, Reading>> latin;
        for (qsizetype i = 0; i < readings.size(); ++i) {
            const int known = knownWords(readings[i].text, readings[i].language);
            if (known < 0)
                continue;
            places.push_back(i);
            latin.emplace_back(known, readings[i]);
        }
        if (latin.size() < 2)
            return;
        std::stable_sort(latin.begin(), latin.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (std::size_t i = 0; i < places.size(); ++i)
            readings[places[i]] = std::move(latin[i].second);
    }
};
