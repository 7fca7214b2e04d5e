// Word sound questions: a kept Chinese word of two to four characters, heard
// among three words that sound almost the same.
#include "cedict.h"
#include "graphemes.h"
#include "pinyin.h"
#include "pinyinsounds.h"
#include "quizengine.h"
#include "quizgloss.h"
#include "shownentry.h"

#include <algorithm>


std::optional<QuizQuestion> QuizEngine::wordSoundQuestion(const SavedWord &word, const QuizTables &tables,
                                                          QSet<QString> &used, bool demo, const QuizSources &src)
{
    if (word.lang != u"zh" || !src.dict)
        return std::nullopt;
    const CEDict &dict = *src.dict;
    bool traditional = false;
    {
        const QString s = dict.convertScript(word.word, CEDict::Script::Simplified);
        const QString t = dict.convertScript(word.word, CEDict::Script::Traditional);
        traditional = s != word.word ? true : t != word.word ? false : src.traditionalScript();
    }
    QString w = word.word;
    bool hintWord = false;
    if (Graphemes::count(w) == 1) {
        if (!demo)
            return std::nullopt;
        // A word that reads the character as it was kept (还 huán: 归还, not 还是).
        const QString kept = ShownEntry::keptReading(dict.lookup(w), word.pinyin).value_or(QString());
        w = tables.hintWord(w, traditional ? QuizTables::HintScript::Traditional : QuizTables::HintScript::Simplified,
                            QString(), dict, kept);
        hintWord = true;
    }
    const QStringList chars = Graphemes::characters(w);
    if (chars.size() < 2 || chars.size() > 4 || !QuizGloss::allHan(w) || used.contains(w))
        return std::nullopt;
    // The reading and meaning the word was kept for (还 huán "to return",
    // kept in 还书); a hint word's, the one its bubble shows first.
    const EntryList entries = dict.lookup(w);
    const std::optional<ShownEntry::Shown> shown =
        ShownEntry::of(w, entries, hintWord ? std::nullopt : ShownEntry::keptReading(entries, word.pinyin));
    if (!shown)
        return std::nullopt;
    const Entry &e = shown->entry;
    const QStringList syls = PinyinSounds::syllables(e.pinyin);
    if (syls.size() != chars.size())
        return std::nullopt;
    QStringList bases, inis, fins;
    QList<int> sylIds, baseIds, iniIds, finIds;
    QList<QSet<int>> confusable;
    for (const QString &s : syls) {
        if (!PinyinSounds::isNumberedSyllable(s) || !PinyinSounds::isPlainPinyin(s.chopped(1)))
            return std::nullopt;
        const QString base = s.chopped(1);
        const auto [ini, fin] = PinyinSounds::splitInitial(base);
        bases << base;
        inis << ini;
        fins << fin;
        QSet<int> near;
        for (const QString &b : PinyinSounds::confusableBases(base))
            near.insert(tables.soundId(b));
        confusable << near;
        sylIds << tables.soundId(s);
        baseIds << tables.soundId(base);
        iniIds << tables.soundId(ini);
        finIds << tables.soundId(fin);
    }

    struct Candidate
    {
        int cost;
        const SoundWord *word;
    };
    QList<Candidate> candidates;
    for (const SoundWord &s : tables.soundWords(int(chars.size()))) {
        if (s.score < QuizTables::kEverydayCount)
            continue;
        int cost = 0;
        bool fits = true;
        // Sounds never met in the table have the number -1 on this side
        // only: they never match.
        for (int i = 0; i < syls.size() && fits; ++i) {
            const int sylId = s.sylIds.at(i);
            if (sylId == sylIds.at(i))
                continue;
            const int baseId = tables.baseId(sylId);
            if (baseId == baseIds.at(i))
                cost += 1;
            else if (confusable.at(i).contains(baseId))
                cost += 2;
            else if (tables.initialId(sylId) == iniIds.at(i) || tables.finalId(sylId) == finIds.at(i))
                cost += 3;
            else
                fits = false;
            if (cost > 4)
                fits = false;
        }
        if (fits && cost >= 1 && cost <= 4)
            candidates.append({cost, &s});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.cost != b.cost ? a.cost < b.cost : a.word->score > b.word->score;
    });

    QSet<QString> seen{w,
                       dict.convertScript(word.word, CEDict::Script::Simplified),
                       dict.convertScript(word.word, CEDict::Script::Traditional),
                       dict.convertScript(w, CEDict::Script::Simplified),
                       dict.convertScript(w, CEDict::Script::Traditional)};
    QSet<QString> readings{syls.join(u' ')};
    QList<const SoundWord *> chosen;
    QStringList senses; // the gloss of each word chosen, as the bubble cleans it
    for (const Candidate &c : candidates) {
        if (chosen.size() >= 3)
            break;
        const QString reading = tables.syllables(*c.word).join(u' ');
        const QString simp = tables.simp(*c.word), trad = tables.trad(*c.word);
        if (seen.contains(simp) || seen.contains(trad) || readings.contains(reading))
            continue;
        // A word whose meaning is a dialect's, an old one or a pointer to
        // another word teaches nothing beside the one heard.
        const QString sense = QuizGloss::everydayGloss(simp, dict);
        if (sense.isEmpty())
            continue;
        chosen << c.word;
        senses << sense;
        readings.insert(reading);
        seen.insert(simp);
        seen.insert(trad);
    }
    if (chosen.size() < 3)
        return std::nullopt;
    used.insert(w);

    const QString pinyin = Pinyin::marked(e.pinyin);
    const QString meaning = QuizGloss::senseGloss(ShownEntry::meaning(*shown), 28);
    const auto withMeaning = [](const QString &reading, const QString &m) {
        return m.isEmpty() ? reading : reading + QStringLiteral(" · ") + m;
    };
    QList<QuizOption> options;
    options.append({w, pinyin, meaning, QStringLiteral("✓ ") + withMeaning(pinyin, meaning), w, QString()});
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const SoundWord *s = chosen.at(i);
        const QString text = traditional ? tables.trad(*s) : tables.simp(*s);
        QStringList marked;
        for (const QString &syl : tables.syllables(*s))
            marked << Pinyin::marked(syl);
        const QString reading = marked.join(u' ');
        const QString &sense = senses.at(i);
        options.append({text, reading, sense, withMeaning(reading, sense), text, QString()});
    }
    src.random->shuffle(options);

    QuizQuestion q;
    // A kept character replaced by its hint word is not what the user hears:
    // the answer says nothing of the kept character, so it is graded nowhere.
    q.wordID = hintWord ? QUuid::createUuid() : word.id;
    q.prompt = w;
    if (word.context.contains(w)) {
        q.context = QString(word.context).replace(w, QString(chars.size(), QChar(0xFF3F)));
        q.sentence = word.context;
    }
    q.mark = QStringLiteral("＿");
    q.options = options;
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).text == w) {
            q.correct = i;
            break;
        }
    }
    q.explain = w + u' ' + withMeaning(pinyin, meaning);
    q.lang = QStringLiteral("zh");
    return q;
}
