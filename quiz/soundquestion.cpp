// Character sound questions: one character of a kept word, heard among three
// characters that sound almost the same.
#include "cedict.h"
#include "graphemes.h"
#include "pinyin.h"
#include "pinyinsounds.h"
#include "quizengine.h"
#include "quizgloss.h"
#include "shownentry.h"

// Settles which reading the kept word has, pairs its syllables with its characters, then tries its
// Han characters in random order until one gives a full question. For the character tried, it
// lists near syllables, asks `tables` for common characters read so, and keeps one per syllable
// until it has three wrong options. The options are then glossed, given a hint word and shuffled.
// A character enters `avoid` only once its question is certain, so a failed try leaves the
// caller's set untouched. With no dictionary, no usable reading or no character that works, the
// result is empty.
std::optional<QuizQuestion> QuizEngine::soundQuestion(const SavedWord &word, const QuizTables &tables,
                                                      QSet<QString> &avoid, const QuizSources &src)
{
    if (word.lang != u"zh" || !src.dict)
        return std::nullopt;
    const CEDict &dict = *src.dict;
    const EntryList entries = dict.lookup(word.word);
    // The reading the word was kept for, else the one its bubble shows first.
    const std::optional<ShownEntry::Shown> shown =
        ShownEntry::of(word.word, entries, ShownEntry::keptReading(entries, word.pinyin));
    if (!shown)
        return std::nullopt;
    const QStringList chars = Graphemes::characters(word.word);
    const QStringList syls = PinyinSounds::syllables(shown->entry.pinyin);
    // Characters and syllables are paired by index below, so both lists must have the same length.
    if (syls.size() != chars.size())
        return std::nullopt;

    const QString s = dict.convertScript(word.word, CEDict::Script::Simplified);
    const QString t = dict.convertScript(word.word, CEDict::Script::Traditional);
    // The word shows its own script: 爱 changes when made traditional, so it counts as simplified.
    // One that neither conversion changes is AsIs, and its options are then left as the tables
    // give them.
    const QuizTables::HintScript script = s != word.word ? QuizTables::HintScript::Traditional
                                          : t != word.word ? QuizTables::HintScript::Simplified
                                                           : QuizTables::HintScript::AsIs;
    const auto toScript = [&](const QString &c) {
        switch (script) {
        case QuizTables::HintScript::Simplified: return dict.convertScript(c, CEDict::Script::Simplified);
        case QuizTables::HintScript::Traditional: return dict.convertScript(c, CEDict::Script::Traditional);
        case QuizTables::HintScript::AsIs: break;
        }
        return c;
    };
    // Looks through every entry of `c`, not just the first. A wrong option that can also be read
    // as the asked syllable would be a second right answer.
    const auto hasReading = [&](const QString &c, const QString &reading) {
        for (const Entry &e : dict.lookup(c))
            if (PinyinSounds::syllables(e.pinyin).join(u' ') == reading)
                return true;
        return false;
    };

    QList<int> positions;
    for (int i = 0; i < chars.size(); ++i)
        if (CEDict::isHan(QStringView(chars.at(i))) && !avoid.contains(chars.at(i)))
            positions << i;
    src.random->shuffle(positions);

    for (const int p : positions) {
        const QString c = chars.at(p);
        const QString syl = syls.at(p);
        // A tone digit must end the syllable, since the next lines split it there: "ma3" becomes
        // base "ma" and tone 3.
        if (syl.isEmpty() || syl.back() < u'1' || syl.back() > u'5')
            continue;
        const QChar tone = syl.back();
        const QString base = syl.chopped(1);
        // For tone 3 this gives tones 1, 2 and 4; for the neutral tone 5, all four. Tone 5 is
        // never proposed as a wrong option.
        const auto otherTones = [&tone](const QString &b) {
            QStringList out;
            for (QChar d = u'1'; d <= u'4'; d = QChar(d.unicode() + 1))
                if (d != tone)
                    out << b + d;
            return out;
        };
        // The order sets the priority, because the search stops at three: first the same base in
        // other tones, then confusable bases in the same tone, last confusable bases in other
        // tones. Only the first and last groups are shuffled.
        QStringList candidates = otherTones(base);
        src.random->shuffle(candidates);
        const QStringList confusable = PinyinSounds::confusableBases(base);
        for (const QString &b : confusable)
            candidates << b + tone;
        QStringList retoned;
        for (const QString &b : confusable)
            retoned << otherTones(b);
        src.random->shuffle(retoned);
        candidates << retoned;

        QSet<QString> usedSyllables{syl};
        QSet<QString> usedChars{c};
        QList<std::pair<QString, QString>> found; // character, syllable
        for (const QString &cand : candidates) {
            if (found.size() >= 3)
                break;
            if (usedSyllables.contains(cand))
                continue;
            usedSyllables.insert(cand);
            // At most one character is kept per syllable, so the three wrong options all sound
            // different.
            for (const QString &raw : tables.syllable(cand, 4)) {
                const QString ch = toScript(raw);
                // Converting can give a different character, so both the table's form and the
                // shown form must pass as options. `usedChars` stops a character with several
                // readings from coming back under another syllable.
                if (!tables.soundOption(raw, c) || !tables.soundOption(ch, c) || hasReading(ch, syl) || usedChars.contains(ch))
                    continue;
                usedChars.insert(ch);
                found.append({ch, cand});
                break;
            }
        }
        if (found.size() != 3)
            continue;
        avoid.insert(c);

        // The kept word's own character is glossed as it was kept.
        const auto gloss = [&dict, &word](const QString &x) {
            return QuizGloss::cleanGloss(x, dict, x == word.word ? word.pinyin : QString());
        };
        // Each option's word reads its character as the option does.
        const auto hint = [&](const QString &x, const QString &reading) {
            return tables.hintWord(x, script, word.word, dict, reading);
        };
        const auto why = [&gloss](const QString &reading, const QString &x) {
            const QString g = gloss(x);
            return g.isEmpty() ? reading : reading + QStringLiteral(" · ") + g;
        };
        const QString marked = Pinyin::marked(syl);
        QList<QuizOption> options;
        options.append({c, marked, gloss(c), QStringLiteral("✓ ") + why(marked, c), c, hint(c, syl)});
        for (const auto &[ch, reading] : found) {
            const QString m = Pinyin::marked(reading);
            options.append({ch, m, gloss(ch), why(m, ch), ch, hint(ch, reading)});
        }
        src.random->shuffle(options);

        QuizQuestion q;
        q.wordID = word.id;
        q.prompt = c;
        q.context = (word.context.isEmpty() ? word.word : word.context);
        // Blanks every occurrence, as a second one left in the sentence would give the answer
        // away.
        q.context.replace(c, QStringLiteral("＿"));
        q.mark = QStringLiteral("＿");
        q.options = options;
        for (int i = 0; i < options.size(); ++i) {
            // The shuffle moved the right option, so it is found again by its text, which is
            // unique because `usedChars` began with `c`.
            if (options.at(i).text == c) {
                q.correct = i;
                break;
            }
        }
        q.explain = why(marked, c).prepend(c + u' ');
        q.sentence = word.context;
        q.lang = word.lang;
        return q;
    }
    return std::nullopt;
}
