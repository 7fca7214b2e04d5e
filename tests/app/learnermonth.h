/*
 * Builds fixed sample data in two steps: one function turns a constant table into a list of kept
 * words, the other derives a lookup journal from such a list. A word's position in the table sets
 * its age, review step, due time, hits and archiving, so the mix is the same at each run and only
 * the dates move with RefDate::now(). The journal reads nothing but each word's date, language and
 * text, so it agrees with the list it is given.
 */
#pragma once

// A learner's month of kept words: a few dozen words of seven languages,
// kept over the last 30 days, at every level of the review, some due today,
// some found several times.

#include "daykey.h"
#include "refdate.h"
#include "savedword.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <iterator>
#include <optional>

inline QList<SavedWord> learnerMonth()
{
    struct Kept
    {
        const char *lang;
        const char *word;
        // Filled for the Chinese words and for the Japanese ones written with kanji, empty for the
        // rest.
        const char *reading;
        // In English for the Chinese and French words, in French for the others.
        const char *definition;
        const char *fr;
        const char *en;
        const char *context;
    };
    // The order of the rows matters: a row inserted in the middle shifts the step, due time, hits
    // and archiving of those after it, and a changed count changes the spacing of all the dates.
    static const Kept kept[] = {
        {"zh", "图书馆", "túshūguǎn", "library; CL:家[jia1],個|个[ge4]", "bibliothèque", "library",
         "大家今天去图书馆看书。"},
        {"fr", "maison", "", "house", "maison", "house", "Il est rentré à la maison après le travail."},
        {"en", "children", "", "enfants", "enfants", "children", "The children played in the garden all afternoon."},
        {"ru", "достопримечательность", "", "curiosité, monument", "curiosité", "sight, landmark",
         "Главная достопримечательность города — старый собор."},
        {"pl", "przedsiębiorstwo", "", "entreprise", "entreprise", "company", "To przedsiębiorstwo zatrudnia stu ludzi."},
        {"ja", "図書館", "としょかん", "bibliothèque", "bibliothèque", "library", "毎日図書館で勉強します。"},
        {"th", "ห้องสมุด", "", "bibliothèque", "bibliothèque", "library", "ฉันไปห้องสมุดทุกวัน"},
        {"zh", "一石二鸟", "yī shí èr niǎo", "lit. one stone, two birds; to kill two birds with one stone",
         "faire d'une pierre deux coups", "kill two birds with one stone", "这样做可以一石二鸟。"},
        {"fr", "bibliothèque", "", "library", "bibliothèque", "library", "La bibliothèque ferme à dix-neuf heures."},
        {"en", "nevertheless", "", "néanmoins", "néanmoins", "nevertheless", "It rained; nevertheless, we went out."},
        {"ru", "библиотека", "", "bibliothèque", "bibliothèque", "library", "Я иду в библиотеку."},
        {"pl", "dziękuję", "", "merci", "merci", "thank you", "Dziękuję za pomoc!"},
        {"ja", "勉強", "べんきょう", "étude", "étude", "study", "日本語の勉強は楽しいです。"},
        {"th", "ขอบคุณ", "", "merci", "merci", "thank you", "ขอบคุณมากครับ"},
        {"zh", "朋友", "péngyou", "friend; CL:個|个[ge4],位[wei4]", "ami", "friend", "我和朋友一起吃饭。"},
        {"fr", "prendre", "", "to take", "prendre", "to take", "Je vais prendre le train de huit heures."},
        {"en", "went", "", "allé", "allé", "went", "We went to the seaside last summer."},
        {"ru", "понимать", "", "comprendre", "comprendre", "to understand", "Я не понимаю этот вопрос."},
        {"pl", "książka", "", "livre", "livre", "book", "Ta książka jest bardzo ciekawa."},
        {"ja", "食べる", "たべる", "manger", "manger", "to eat", "朝ご飯を食べる。"},
        {"th", "อร่อย", "", "délicieux", "délicieux", "delicious", "อาหารนี้อร่อยมาก"},
        {"zh", "学习", "xuéxí", "to learn; to study", "apprendre", "to study", "我每天学习中文。"},
        {"fr", "malgré", "", "despite", "malgré", "despite", "Malgré la pluie, ils sont sortis."},
        {"en", "neighbourhood", "", "quartier", "quartier", "neighbourhood", "It is a quiet neighbourhood."},
        {"ru", "сегодня", "", "aujourd'hui", "aujourd'hui", "today", "Сегодня хорошая погода."},
        {"pl", "rozumieć", "", "comprendre", "comprendre", "to understand", "Nie rozumiem tego słowa."},
        {"zh", "天气", "tiānqì", "weather", "temps (météo)", "weather", "今天天气很好。"},
        {"fr", "s'épanouir", "", "to blossom", "s'épanouir", "to blossom", "Les fleurs commencent à s'épanouir."},
        {"en", "throughout", "", "tout au long de", "tout au long de", "throughout",
         "It rained throughout the whole week."},
        {"ru", "здравствуйте", "", "bonjour", "bonjour", "hello", "Здравствуйте, как вас зовут?"},
        {"zh", "经济", "jīngjì", "economy; economic", "économie", "economy", "中国的经济发展很快。"},
        {"zh", "觉得", "juéde", "to think; to feel", "trouver, penser", "to feel", "我觉得这本书很有意思。"},
        {"fr", "aujourd'hui", "", "today", "aujourd'hui", "today", "Aujourd'hui, il fait beau."},
        {"en", "library", "", "bibliothèque", "bibliothèque", "library", "The library opens at nine."},
        {"ja", "ありがとう", "", "merci", "merci", "thank you", "本当にありがとう。"},
        {"th", "สวัสดี", "", "bonjour", "bonjour", "hello", "สวัสดีครับ"},
    };
    constexpr int count = int(std::size(kept));
    // Every level: new, fragile, in progress, coming, solid, known.
    const std::optional<qint64> steps[] = {std::nullopt, 0, 1, 2, 3, 5, 7};
    const double now = RefDate::now();
    constexpr double day = 86400;
    QList<SavedWord> out;
    for (int i = 0; i < count; ++i) {
        const Kept &k = kept[i];
        // The arguments go in another order than the table's columns: the context comes before the
        // reading.
        SavedWord w = SavedWord::make(QString::fromUtf8(k.word), QString::fromLatin1(k.lang),
                                      QString::fromUtf8(k.definition), QString::fromUtf8(k.context),
                                      QString::fromUtf8(k.reading));
        // The oldest first, a day or so apart, the last kept today.
        w.date = now - (count - 1 - i) * 30.0 / count * day - 3600;
        w.translations.insert(QStringLiteral("fr"), QString::fromUtf8(k.fr));
        w.translations.insert(QStringLiteral("en"), QString::fromUtf8(k.en));
        // Seven steps against a cycle of three due times: as 7 and 3 share no factor, 21 rows in a
        // row pair every step with every due time.
        w.reviewStep = steps[i % std::size(steps)];
        // Tests that a step is present, not its value: step 0 gets a due time too, while a word
        // without a step gets none.
        if (w.reviewStep)
            w.reviewDue = now + (i % 3 - 1) * day; // due yesterday, now, tomorrow
        // Rows 0, 4 and 8 get 2, 3 and 4 hits, then the cycle repeats.
        if (i % 4 == 0)
            w.hits = 2 + i % 3;
        // Rows 4, 13, 22 and 31, which keep the step and due time set above.
        if (i % 9 == 4)
            w.archived = QStringLiteral("known");
        out << w;
    }
    return out;
}

// The journal of words looked up over that month: each kept word on the day
// it was kept and again a week later, lines in the order of their days.
inline QByteArray learnerJournal(const QList<SavedWord> &words)
{
    // Sorted by key, so the days come out in order provided their keys sort as text the way dates
    // do.
    QMap<QString, QByteArray> days;
    constexpr double week = 7 * 86400.0;
    const double now = RefDate::now();
    for (const SavedWord &w : words)
        for (const double at : {w.date, w.date + week}) {
            // A word kept less than a week ago has no second lookup yet.
            if (at > now)
                continue;
            const QString day = DayKey::of(RefDate::toDateTime(at));
            // Tab-separated day, language, lowercased word and a flag, 1 for the keeping and 0 for
            // the later lookup. The exact comparison of doubles holds because the first value of
            // the loop is a copy of w.date. Within a day, lines follow the list's order, not the
            // hour.
            days[day] += (day + u'\t' + w.lang + u'\t' + w.word.toLower() + u'\t' + (at == w.date ? u'1' : u'0')
                          + u'\n').toUtf8();
        }
    QByteArray out;
    for (const QByteArray &lines : std::as_const(days))
        out += lines;
    return out;
}
