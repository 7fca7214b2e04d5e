// Meaning questions: the meaning of a kept word, and four words to choose
// from: the word and three distractors that teach something.
#include "cedict.h"
#include "englishfallback.h"
#include "graphemes.h"
#include "langrule.h"
#include "loc.h"
#include "pinyin.h"
#include "quizengine.h"
#include "quizgloss.h"
#include "shownword.h"

namespace {

// Neutral means that converting the word to either script leaves it unchanged; candidates are then
// taken as written.
enum class Script { Neutral, Simplified, Traditional };

QHash<QString, QString> hashOf(const QMap<QString, QString> &m)
{
    QHash<QString, QString> h;
    for (auto it = m.begin(); it != m.end(); ++it)
        h.insert(it.key(), it.value());
    return h;
}

// The mark is removed before shortening, so it takes up none of `max`. The prompt allows 40 and an
// option's gloss 28.
QString meaningOf(const SavedWord &w, int max)
{
    // A question asks the meaning: the mark of an English gloss kept for want
    // of a translation is the bubble's business, not the prompt's.
    return QuizGloss::shortGloss(
        EnglishFallback::unmarked(LangRule::pickTranslation(hashOf(w.translations), ShownWord::definition(w))), max);
}

// Collects the wrong options for one word. The fields above `list` must be filled before the first
// offer(), and `dict` must be set whenever `script` is not Neutral.
struct Distractors
{
    QString word;
    int length = 0;
    bool chinese = false;
    Script script = Script::Neutral;
    const CEDict *dict = nullptr;
    QList<std::pair<QString, QString>> list; // text, label

    bool has(const QString &text) const
    {
        for (const auto &p : list)
            if (p.first == text)
                return true;
        return false;
    }
    // Adds the candidate when it passes; true when it did.
    bool offer(QString c, const QString &label)
    {
        // Conversion comes before the checks, so they judge the final text: a candidate that turns
        // into the word itself, or into one already listed, is refused.
        if (script == Script::Traditional)
            c = dict->convertScript(c, CEDict::Script::Traditional);
        else if (script == Script::Simplified)
            c = dict->convertScript(c, CEDict::Script::Simplified);
        // Requires the same number of graphemes as the word, so that length does not give the
        // answer away.
        if (c.isEmpty() || c == word || Graphemes::count(c) != length || has(c))
            return false;
        if (chinese && !QuizGloss::allHan(c))
            return false;
        list.append({c, label});
        return true;
    }
};

// The first Han character of `text` other than `w`, or "".
QString otherHan(const QString &text, const QString &w)
{
    // For 马上 and 马 this gives 上; for 妈妈 and 妈 nothing is left and the result is empty.
    for (const QString &c : Graphemes::characters(text))
        if (c != w && CEDict::isHan(QStringView(c)))
            return c;
    return {};
}

} // namespace

bool QuizEngine::isUselessMeaning(const QString &meaning, const QString &word)
{
    const QString lower = meaning.toLower();
    // Only the start of the meaning is compared. The space after "see" keeps words such as "seed"
    // from matching.
    for (const char *p : {"used in", "variant of", "see ", "(bound form)"})
        if (lower.startsWith(QLatin1String(p)))
            return true;
    // A meaning that contains the word would reveal the answer.
    return meaning.contains(word) || meaning.trimmed().isEmpty();
}

// A question needs the word and three others of its language and length, so the largest such group
// counts. With three two-character words and two single characters in one language, one is
// missing; with no words, four.
int QuizEngine::meaningWordsMissing(const QList<SavedWord> &words)
{
    QHash<std::pair<QString, int>, int> groups;
    int largest = 0;
    for (const SavedWord &k : words)
        if (k.archived != QStringLiteral("useless") && !k.word.isEmpty())
            largest = std::max(largest, ++groups[{k.lang, Graphemes::count(k.word)}]);
    return std::max(0, 4 - largest);
}

QString QuizEngine::optionGloss(const QString &word, const QuizSources &src)
{
    // The French gloss serves any interface language but English; an empty one falls through to
    // the dictionary's.
    if (src.baseLang != u"en" && src.frenchGloss) {
        const QString fr = src.frenchGloss(word);
        if (!fr.isEmpty())
            return QuizGloss::shortGloss(fr, 28);
    }
    return src.dict ? QuizGloss::cleanGloss(word, *src.dict) : QString();
}

QString QuizEngine::pinyinFor(const QString &word, const CEDict &dict)
{
    // The whole word is looked up first, as its entry knows the reading in context. Only an
    // unlisted word is spelled character by character, leaving out those that are not Han or have
    // no entry.
    if (const EntryList e = dict.lookup(word); !e.isEmpty())
        return Pinyin::marked(e.first().pinyin);
    QStringList parts;
    for (const QString &c : Graphemes::characters(word)) {
        if (!CEDict::isHan(QStringView(c)))
            continue;
        if (const EntryList e = dict.lookup(c); !e.isEmpty())
            parts << Pinyin::marked(e.first().pinyin);
    }
    return parts.join(u' ');
}

// Fills the three wrong options from the sentence first, then look-alikes, then other kept words,
// each source stopping at its own limit. Gives nothing when the word was used, is a term, has no
// usable meaning, or finds too few distractors.
std::optional<QuizQuestion> QuizEngine::meaningQuestion(const SavedWord &word, const QuizTables &tables,
                                                        QSet<QString> &used, const QuizSources &src)
{
    const QString w = word.word;
    const int n = Graphemes::count(w);
    if (used.contains(w) || (src.isTerm && src.isTerm(w)) || !src.dict)
        return std::nullopt;
    const CEDict &dict = *src.dict;
    const QString meaning = meaningOf(word, 40);
    if (meaning.isEmpty() || isUselessMeaning(meaning, w))
        return std::nullopt;

    QList<SavedWord> pool;
    for (const SavedWord &k : src.words)
        if (k.lang == word.lang && k.archived != QStringLiteral("useless"))
            pool.append(k);

    Distractors d;
    d.word = w;
    d.length = n;
    d.chinese = word.lang == u"zh";
    d.dict = &dict;
    // A word that changes when simplified is traditional, as 馬 is; one that changes only the other
    // way is simplified, as 马 is. All options then follow that script.
    if (d.chinese) {
        if (dict.convertScript(w, CEDict::Script::Simplified) != w)
            d.script = Script::Traditional;
        else if (dict.convertScript(w, CEDict::Script::Traditional) != w)
            d.script = Script::Simplified;
    }

    // A word of the sentence the user met it in.
    if (d.chinese && !word.context.isEmpty()) {
        for (const QString &token : dict.segment(word.context)) {
            // The sentence supplies at most one distractor, leaving places for the other sources.
            if (!d.list.isEmpty())
                break;
            const int len = Graphemes::count(token);
            // A single character takes its rival from a longer token around it: asked 马, the token
            // 马上 offers 上. Longer words need a token of equal length that the dictionary knows.
            if (n == 1) {
                if (len < 2 || !token.contains(w))
                    continue;
                const QString c = otherHan(token, w);
                if (!c.isEmpty())
                    d.offer(c, Loc::t(QStringLiteral("dans ta phrase")) + u' ' + token);
            } else if (len == n && dict.contains(token)) {
                d.offer(token, Loc::t(QStringLiteral("dans ta phrase")));
            }
        }
    }

    // A character that looks like it.
    if (d.chinese && n == 1 && src.lookAlikes) {
        QStringList alikes;
        // A rare character (𤣰, 㲸) looks most like the one asked but
        // teaches nothing: the look-alikes offered are common ones.
        for (const QString &c : src.lookAlikes(w, 30))
            if (dict.contains(c) && tables.commonBeside(c, w))
                alikes << c;
        // A stable sort keeps the order given by lookAlikes() among characters that rank equally.
        std::stable_sort(alikes.begin(), alikes.end(),
                         [&tables](const QString &a, const QString &b) { return tables.commonerFirst(a, b); });
        for (const QString &c : alikes.mid(0, 6)) {
            // The limit is on the whole list: one look-alike after a sentence distractor, or two
            // when the sentence gave none.
            if (d.list.size() > 1)
                break;
            d.offer(c, Loc::t(QStringLiteral("se ressemble")));
        }
    }

    // Another word the user kept.
    QList<SavedWord> others;
    for (const SavedWord &k : pool)
        if (k.word != w)
            others.append(k);
    src.random->shuffle(others);
    for (const SavedWord &k : others) {
        if (d.list.size() > 2)
            break;
        // A kept word of several characters is too long to stand beside a single one, so one of
        // its other characters is offered, labelled with the word it came from.
        if (d.chinese && n == 1 && Graphemes::count(k.word) >= 2) {
            const QString c = otherHan(k.word, w);
            if (!c.isEmpty())
                d.offer(c, Loc::t(QStringLiteral("dans tes mots")) + QStringLiteral(" : ") + k.word);
        } else {
            d.offer(k.word, Loc::t(QStringLiteral("dans tes mots")));
        }
    }
    if (d.list.size() < 3)
        return std::nullopt;
    // Marked only now, so a word that failed for want of distractors stays free for a later try.
    used.insert(w);

    QString pinyin = word.pinyin;
    if (pinyin.isEmpty() && d.chinese)
        pinyin = pinyinFor(w, dict);
    QList<QuizOption> options;
    options.append({w, pinyin, meaning, QStringLiteral("✓ ") + pinyin, w, QString()});
    for (const auto &[text, label] : d.list) {
        QString reading;
        if (d.chinese)
            reading = pinyinFor(text, dict);
        QString gloss;
        bool kept = false;
        // A distractor the user kept shows the user's own meaning for it; others get a dictionary
        // gloss.
        for (const SavedWord &k : pool) {
            if (k.word == text) {
                gloss = meaningOf(k, 28);
                kept = true;
                break;
            }
        }
        if (!kept)
            gloss = optionGloss(text, src);
        options.append({text, reading, gloss, label, text, QString()});
    }
    src.random->shuffle(options);

    QuizQuestion q;
    q.wordID = word.id;
    q.prompt = meaning;
    // Blanks every occurrence in a copy, since the untouched sentence is stored below as well.
    if (word.context.contains(w))
        q.context = QString(word.context).replace(w, QStringLiteral("＿＿"));
    q.mark = QStringLiteral("＿＿");
    q.options = options;
    // Found after the shuffle. The word occurs once among the options, as offer() refuses it.
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).text == w) {
            q.correct = i;
            break;
        }
    }
    q.explain = pinyin.isEmpty() ? w + QStringLiteral(" · ") + meaning
                                 : w + u' ' + pinyin + QStringLiteral(" · ") + meaning;
    q.sentence = word.context;
    q.lang = word.lang;
    return q;
}
