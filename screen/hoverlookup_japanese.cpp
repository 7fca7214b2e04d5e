// Japanese: the word under the pointer in unspaced text, its dictionary form
// behind an inflection, and the word list's own spelling of a kana word.
#include "hoverlookup.h"

#include "cedict.h"
#include "charscripts.h"
#include "closedwordclasses.h"
#include "hoverservices.h"
#include "japanesedeinflection.h"
#include "japanesewordedges.h"
#include "textcuts.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

namespace {

const QString kIterationMark = QStringLiteral("々");

const QHash<QString, QString> &aRowToURow()
{
    static const QHash<QString, QString> m{
        {"か", "く"}, {"が", "ぐ"}, {"さ", "す"}, {"た", "つ"}, {"な", "ぬ"},
        {"ば", "ぶ"}, {"ま", "む"}, {"ら", "る"}, {"わ", "う"},
    };
    return m;
}

const QHash<QString, QString> &iRowToURow()
{
    static const QHash<QString, QString> m{
        {"き", "く"}, {"ぎ", "ぐ"}, {"し", "す"}, {"ち", "つ"}, {"に", "ぬ"},
        {"び", "ぶ"}, {"み", "む"}, {"り", "る"}, {"い", "う"},
    };
    return m;
}

QString lastCharacter(const QString &text)
{
    const QList<QStringView> cs = TextCuts::characters(text);
    return cs.isEmpty() ? QString() : cs.last().toString();
}

QString withoutLastCharacter(const QString &text)
{
    const QList<QStringView> cs = TextCuts::characters(text);
    return cs.isEmpty() ? QString() : text.left(text.size() - cs.last().size());
}

// The stem when `form` ends with `ending` and is longer than it.
std::optional<QString> stemOf(const QString &form, const QString &ending)
{
    if (!form.endsWith(ending) || TextCuts::count(form) <= TextCuts::count(ending))
        return std::nullopt;
    return form.left(form.size() - ending.size());
}

bool startsAWord(QStringView character)
{
    return CEDict::isHan(character) || isKana(character) || character == kIterationMark;
}

QString leadingKana(const QString &text)
{
    QString out;
    for (QStringView c : TextCuts::characters(text)) {
        if (!isKana(c))
            break;
        out += c;
    }
    return out;
}

QString trailingKana(const QString &text)
{
    const QList<QStringView> cs = TextCuts::characters(text);
    qsizetype units = 0;
    for (qsizetype i = cs.size() - 1; i >= 0 && isKana(cs[i]); --i)
        units += cs[i].size();
    return text.right(units);
}

qsizetype glossCount(const WikiDict::Entry &entry)
{
    qsizetype n = 0;
    for (const WikiDict::Sense &s : entry.senses)
        n += TextCuts::count(s.glosses);
    return n;
}

// The word list holds many derived verbs as words of their own (言える,
// 話せる, 食べられる, される, 持たせる "to have someone hold something")
// and a few imperatives as set phrases (帰れ, 来い). A learner wants the verb they come from, so the lookup goes back to
// it when the list's entry says the word is such a form, when the entry is
// no verb at all, or when the entry is a bare potential whose verb the list
// says far more about (聞ける "to tell"). Verbs that grew a meaning of
// their own stay (生まれる, 分かれる, 入れる, できる).
bool glossesMarkDerivedForm(const WikiDict::Entry &entry)
{
    static const QRegularExpression marker(
        QStringLiteral("\\b(able to|possible to|passive|causative|potential form|imperative"
                       "|(make|let|have|get|allow) (someone|somebody|a person))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const WikiDict::Sense &s : entry.senses)
        if (marker.match(s.glosses).hasMatch())
            return true;
    return false;
}

// The English words of an entry's glosses that carry meaning, lower case.
QStringList glossWords(const WikiDict::Sense &sense)
{
    static const QRegularExpression letters(QStringLiteral("[a-z]+"));
    // The glosses' own stand-ins ("to do something to someone") beside the
    // grammar's articles, conjunctions and prepositions.
    static const QSet<QString> empty{"one", "one's", "someone", "something", "etc", "way"};
    QStringList out;
    for (auto it = letters.globalMatch(sense.glosses.toLower()); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (w.size() >= 3 && !empty.contains(w) && !ClosedWordClasses::isEnglishArticle(w)
            && !ClosedWordClasses::isEnglishCoordinatingConjunction(w) && !ClosedWordClasses::isEnglishPreposition(w))
            out << w;
    }
    return out;
}

// Whether two English words are forms of one (known, know; nicely, nice;
// newly, new): they share their first four letters, or the whole of the
// shorter one.
bool sameWord(const QString &a, const QString &b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    const qsizetype need = std::min<qsizetype>(4, shorter);
    return a.left(need) == b.left(need) && (need == 4 || a.startsWith(b) || b.startsWith(a));
}

// Whether every sense of a derived form's entry only says again what its
// base says ("to be known": 知る "to know"; 早く "quickly": 早い "quick"): a
// sense with nothing of the base's is a meaning of its own (良く "often",
// 生まれる "to be born" beside 生む "to bear").
bool echoesBase(const WikiDict::Entry &form, const WikiDict::Entry &base)
{
    QStringList baseWords;
    for (const WikiDict::Sense &s : base.senses)
        baseWords << glossWords(s);
    if (form.senses.isEmpty() || baseWords.isEmpty())
        return false;
    return std::all_of(form.senses.cbegin(), form.senses.cend(), [&baseWords](const WikiDict::Sense &s) {
        const QStringList words = glossWords(s);
        return std::any_of(words.cbegin(), words.cend(), [&baseWords](const QString &w) {
            return std::any_of(baseWords.cbegin(), baseWords.cend(), [&w](const QString &b) { return sameWord(w, b); });
        });
    });
}

// A passive's ending: a godan verb's a-row kana and れる (知られる, 追われる).
// An ichidan verb's られる (忘れられる) is the a-row ら and れる too: one test
// reads both; a second test for られる would only repeat it.
bool looksPassive(const QString &form)
{
    static const QString aRow = QStringLiteral("かがさたなばまらわ");
    return form.size() >= 3 && form.endsWith(QStringLiteral("れる")) && aRow.contains(form.at(form.size() - 3));
}

// Whether the clause before `start` names an agent with に (犬に追われた,
// 秘密を友達に知られた), a passive's mark.
bool agentMarkedBefore(const QString &text, qsizetype start)
{
    static const QString clauseEnds = QStringLiteral("。、！？!?,.\n");
    for (qsizetype i = std::min(start, text.size()) - 1; i > 0; --i) {
        if (clauseEnds.contains(text.at(i)))
            return false;
        if (text.at(i) == u'に' && !isKana(QStringView(text).mid(i - 1, 1)))
            return true;
    }
    return false;
}

bool isVerb(const WikiDict::Entry &entry)
{
    return std::any_of(entry.senses.cbegin(), entry.senses.cend(),
                       [](const WikiDict::Sense &s) { return s.pos.startsWith(u"verb"); });
}

// A godan potential: the base's last kana moved from the u-row to the e-row,
// then る (聞く → 聞ける).
bool isGodanPotential(const QString &form, const QString &base)
{
    static const QHash<QChar, QChar> eRow{{u'く', u'け'}, {u'ぐ', u'げ'}, {u'す', u'せ'}, {u'つ', u'て'},
                                          {u'ぬ', u'ね'}, {u'ぶ', u'べ'}, {u'む', u'め'}, {u'る', u'れ'},
                                          {u'う', u'え'}};
    if (base.isEmpty() || form.size() != base.size() + 1 || !form.endsWith(u'る'))
        return false;
    const QString stem = base.chopped(1);
    const auto e = eRow.constFind(base.back());
    return e != eRow.cend() && form == stem + *e + u'る';
}

// The verbs a causative comes from: a godan verb's a-row kana and せる, or
// the short form's す (言わせる, 言わす: 言う), an ichidan stem and させる
// (食べさせる: 食べる).
QStringList causativeBases(const QString &form)
{
    static const QList<std::pair<QChar, QChar>> aRow{{u'か', u'く'}, {u'が', u'ぐ'}, {u'さ', u'す'}, {u'た', u'つ'},
                                                     {u'な', u'ぬ'}, {u'ば', u'ぶ'}, {u'ま', u'む'}, {u'ら', u'る'},
                                                     {u'わ', u'う'}};
    QStringList out;
    if (form.endsWith(QStringLiteral("させる")) && form.size() > 3)
        out << form.chopped(3) + u'る';
    for (const QString &ending : {QStringLiteral("せる"), QStringLiteral("す")}) {
        if (!form.endsWith(ending) || form.size() < ending.size() + 2)
            continue;
        const QChar a = form.at(form.size() - ending.size() - 1);
        for (const auto &[kana, u] : aRow)
            if (a == kana)
                out << form.chopped(ending.size() + 1) + u;
    }
    return out;
}

// An i-adjective's adverbial form (大きく, 早く: 大きい, 早い).
std::optional<QString> adverbialOf(const QString &form)
{
    if (form.size() < 2 || !form.endsWith(u'く'))
        return std::nullopt;
    return form.chopped(1) + u'い';
}

bool isAdjective(const WikiDict::Entry &entry)
{
    return std::any_of(entry.senses.cbegin(), entry.senses.cend(),
                       [](const WikiDict::Sense &s) { return s.pos.startsWith(u"adj"); });
}

bool isOnlyAdverb(const WikiDict::Entry &entry)
{
    return !entry.senses.isEmpty() && std::all_of(entry.senses.cbegin(), entry.senses.cend(), [](const WikiDict::Sense &s) {
        return s.pos.startsWith(u"adverb");
    });
}

std::optional<WikiDict::Match> derivedFrom(const QString &form, const WikiDict::Entry &entry, WikiDict &dict,
                                           bool agentMarked)
{
    const QList<QStringView> characters = TextCuts::characters(form);
    const bool hasHan = std::any_of(characters.cbegin(), characters.cend(), [](QStringView c) { return CEDict::isHan(c); });
    const bool marked = glossesMarkDerivedForm(entry);
    // Kana-only words are too often other words (まえ, いた) to be read as
    // forms on anything but the entry's own word.
    if (!marked && !hasHan)
        return std::nullopt;
    // An adverb the list holds that is only an adjective's く-form: the
    // adjective (大きく育った: 大きい). One that is also a noun (近く "the
    // vicinity") stays.
    // 良く "often" says more than 良い does: it stays.
    if (const auto adjective = adverbialOf(form); adjective && isOnlyAdverb(entry))
        if (const auto base = dict.lookup(*adjective); base && isAdjective(*base) && echoesBase(entry, *base))
            return WikiDict::Match{*adjective, *base};
    // する and 来る before the rarer verbs their forms also undo to
    // (される: する before さる); a causative's own verb before the verbs
    // of its other readings (言わせる: 言う, not the potential of 言わす).
    QStringList candidates = JapaneseDeinflection::candidates(form);
    if (const QString irregular = JapaneseDeinflection::irregularVerbAmong(candidates); !irregular.isEmpty())
        candidates.move(candidates.indexOf(irregular), 0);
    const QStringList causative = causativeBases(form);
    for (qsizetype k = causative.size() - 1; k >= 0; --k) {
        candidates.removeAll(causative.at(k));
        candidates.prepend(causative.at(k));
    }
    for (const QString &c : std::as_const(candidates)) {
        const auto base = dict.lookup(c);
        if (!base || !isVerb(*base))
            continue;
        if (marked)
            return WikiDict::Match{c, *base};
        // 母に知られた: a passive with its agent, whose entry says only
        // the passive of its verb ("to be known").
        if (agentMarked && looksPassive(form) && echoesBase(entry, *base))
            return WikiDict::Match{c, *base};
        if (!HoverLookup::isVerbOrAdjective(entry) && glossCount(*base) > glossCount(entry))
            return WikiDict::Match{c, *base};
        if (entry.senses.size() == 1 && isGodanPotential(form, c) && glossCount(*base) >= 3 * glossCount(entry))
            return WikiDict::Match{c, *base};
    }
    return std::nullopt;
}

} // namespace

void HoverLookup::japaneseVerbCandidates(const QString &stem, QStringList &candidates)
{
    if (stem.isEmpty())
        return;
    candidates << stem + QStringLiteral("る");
    const QString last = lastCharacter(stem);
    const QString head = withoutLastCharacter(stem);
    const auto u = iRowToURow().constFind(last);
    if (u != iRowToURow().cend())
        candidates << head + *u;
    if (last == u"し")
        candidates << head + QStringLiteral("する") << head;
    if (stem == u"来" || stem == u"き")
        candidates << QStringLiteral("来る");
}

QStringList HoverLookup::japaneseDeinflect(const QString &form)
{
    static const QStringList continuousTe{"ていました", "ています", "ていない", "ている", "ていた", "ていて", "てる", "てた"};
    static const QStringList continuousDe{"でいました", "でいます", "でいる", "でいた", "でる"};
    static const QStringList polite{"ませんでした", "ましょう", "ました", "ません", "ます"};
    static const QStringList desire{"たくなかった", "たくない", "たかった", "たい"};
    static const QList<std::pair<QString, QStringList>> godan{
        {"って", {"う", "つ", "る"}}, {"った", {"う", "つ", "る"}}, {"んで", {"む", "ぶ", "ぬ"}},
        {"んだ", {"む", "ぶ", "ぬ"}}, {"いて", {"く"}},             {"いた", {"く"}},
        {"いで", {"ぐ"}},             {"いだ", {"ぐ"}},             {"して", {"す", "する"}},
        {"した", {"す", "する"}},
    };
    static const QStringList ichidan{"て", "た"};
    static const QStringList negative{"なかった", "なくて", "ない"};
    static const QStringList passive{"られる", "られた", "れば"};
    static const QStringList iAdjective{"くなかった", "くない", "かった", "ければ", "くて", "く", "さ"};

    QStringList out;
    for (const QString &e : continuousTe)
        if (const auto stem = stemOf(form, e))
            out << japaneseDeinflect(*stem + QStringLiteral("て"));
    for (const QString &e : continuousDe)
        if (const auto stem = stemOf(form, e))
            out << japaneseDeinflect(*stem + QStringLiteral("で"));
    for (const QStringList *table : {&polite, &desire})
        for (const QString &e : *table)
            if (const auto stem = stemOf(form, e))
                japaneseVerbCandidates(*stem, out);
    // 行った is far more often 行く (いった) than 行う (おこなった).
    if (form == u"行って" || form == u"行った")
        out << QStringLiteral("行く");
    for (const auto &[ending, endings] : godan)
        if (const auto stem = stemOf(form, ending))
            for (const QString &r : endings)
                out << *stem + r;
    for (const QString &e : ichidan)
        if (const auto stem = stemOf(form, e))
            out << *stem + QStringLiteral("る");
    for (const QString &e : negative)
        if (const auto stem = stemOf(form, e)) {
            out << *stem + QStringLiteral("る");
            const QString last = lastCharacter(*stem);
            const auto u = aRowToURow().constFind(last);
            if (u != aRowToURow().cend())
                out << withoutLastCharacter(*stem) + *u;
            if (last == u"し")
                out << withoutLastCharacter(*stem) + QStringLiteral("する");
        }
    for (const QString &e : passive)
        if (const auto stem = stemOf(form, e))
            out << *stem + QStringLiteral("る");
    for (const QString &e : iAdjective)
        if (const auto stem = stemOf(form, e))
            out << *stem + QStringLiteral("い");

    // Each candidate once, at its first place; never the form itself, and
    // never an empty form (a stem made only of し leaves nothing).
    QStringList unique;
    for (const QString &c : std::as_const(out))
        if (!c.isEmpty() && c != form && !unique.contains(c))
            unique << c;
    return unique;
}

bool HoverLookup::isVerbOrAdjective(const WikiDict::Entry &entry)
{
    for (const WikiDict::Sense &s : entry.senses)
        if (s.pos.startsWith(u"verb") || s.pos.startsWith(u"adj"))
            return true;
    return false;
}

std::optional<WikiDict::Match> HoverLookup::headwordByReading(const QString &text, WikiDict &dict,
                                                              bool admitWithoutKana)
{
    const QString reading = romanize(text);
    if (reading.isEmpty())
        return std::nullopt;
    QList<QStringView> hans;
    for (QStringView c : TextCuts::characters(text))
        if (CEDict::isHan(c))
            hans << c;

    std::optional<WikiDict::Match> best;
    qsizetype bestScore = -1;
    for (const WikiDict::Match &m : dict.prepare(reading)) {
        const QString &headword = m.first;
        if (headword == text)
            continue;
        if (!std::all_of(hans.cbegin(), hans.cend(), [&](QStringView h) { return headword.contains(h); }))
            continue;
        if (!admitWithoutKana) {
            const QList<QStringView> cs = TextCuts::characters(headword);
            if (std::none_of(cs.cbegin(), cs.cend(), [](QStringView c) { return isKana(c); }))
                continue;
        }
        if (!text.startsWith(leadingKana(headword)) || !text.endsWith(trailingKana(headword)))
            continue;
        if (!m.second.senses.isEmpty() && m.second.senses.first().pos.startsWith(u"proper"))
            continue;
        qsizetype score = 0;
        for (const WikiDict::Sense &s : m.second.senses)
            score += TextCuts::count(s.glosses);
        if (score > bestScore) {
            best = m;
            bestScore = score;
        }
    }
    return best;
}

std::optional<HoverLookup::JapaneseHit> HoverLookup::japaneseWordAt(const QString &text, qsizetype index)
{
    return japaneseWordAt(text, index, WikiDict::forLanguage(QStringLiteral("ja")));
}

namespace {

// The longest stretch around the index that the word list knows; with
// `edges`, only a stretch that begins and ends where a word a reader sees
// does.
std::optional<HoverLookup::JapaneseHit> japaneseWordWithin(const QString &text, qsizetype index, WikiDict *dict,
                                                          const QSet<qsizetype> *edges)
{
    using JapaneseHit = HoverLookup::JapaneseHit;
    const qsizetype firstStart = std::max<qsizetype>(0, index - 6);
    std::optional<JapaneseHit> best;
    std::optional<JapaneseHit> particleLed; // read from a particle before the word
    qsizetype bestLength = 0; // UTF-16 units of the best hit's surface

    for (const bool byReading : {false, true}) {
        for (qsizetype start = firstStart; start <= index; ++start) {
            if (edges && !edges->contains(start))
                continue;
            // The window never ends inside a character.
            const qsizetype end = TextCuts::floor(text, std::min(start + 16, text.size()));
            if (end <= start)
                continue;
            const QString window = text.mid(start, end - start);
            QList<QStringView> chars = TextCuts::characters(window);
            if (chars.isEmpty() || !startsAWord(chars.first()))
                continue;
            if (chars.size() > 14)
                chars.resize(14);

            std::optional<JapaneseHit> hit;
            const qsizetype shortest = std::max(index - start, bestLength);
            QString candidate;
            for (QStringView c : std::as_const(chars))
                candidate += c;
            for (qsizetype n = chars.size(); n > shortest && !hit; --n) {
                if (n < chars.size())
                    candidate.chop(chars[n].size());
                if (edges && (!edges->contains(start + candidate.size())
                              || JapaneseWordEdges::endsOnFinalParticle(text, start, candidate, *edges)))
                    continue;
                const QString expanded = HoverLookup::expandIterationMark(candidate);
                // Forms of several inflections in a row, worked out only when
                // needed.
                std::optional<QStringList> chains;
                const auto chainForms = [&]() -> const QStringList & {
                    if (!chains)
                        chains = JapaneseDeinflection::candidates(expanded);
                    return *chains;
                };
                // A form of する or 来る standing alone is that verb, though
                // the list holds the same kana as another word (した: below).
                static const QString irregularStarts = QStringLiteral("しさすせで来");
                if (n > 1 && isKana(chars[n - 1]) && irregularStarts.contains(expanded.front())) {
                    const QString verb = JapaneseDeinflection::irregularVerbAmong(chainForms());
                    const auto direct = verb.isEmpty() ? std::nullopt : dict->lookup(expanded);
                    if (!verb.isEmpty() && (!direct || !HoverLookup::isVerbOrAdjective(*direct))) {
                        if (auto e = dict->lookup(verb); e && HoverLookup::isVerbOrAdjective(*e)) {
                            hit = JapaneseHit{candidate, verb, verb, *e};
                            break;
                        }
                    }
                }
                if (auto e = dict->lookup(expanded)) {
                    if (auto base = derivedFrom(expanded, *e, *dict, agentMarkedBefore(text, start)))
                        hit = JapaneseHit{candidate, base->first, base->first, base->second};
                    else
                        hit = JapaneseHit{candidate, expanded, expanded, *e};
                    break;
                }
                if (auto e = dict->lookup(candidate)) {
                    hit = JapaneseHit{candidate, expanded, expanded, *e};
                    break;
                }
                const bool endsInKana = isKana(chars[n - 1]);
                QStringList forms;
                if (endsInKana && n > 1) {
                    // The single steps first, then forms of several
                    // inflections in a row (食べさせない).
                    forms = HoverLookup::japaneseDeinflect(expanded);
                    // ん undoes to three rows (遊んだ: 遊む, 遊ぶ, 遊ぬ); when
                    // the list knows more than one of them as a verb, the one
                    // it says most about is the everyday word.
                    const auto firstVerb = [&](const QStringList &list, qsizetype from) {
                        for (qsizetype k = from; k < list.size() && !hit; ++k) {
                            const auto e = dict->lookup(list[k]);
                            if (!e || !HoverLookup::isVerbOrAdjective(*e))
                                continue;
                            if (auto base = derivedFrom(list[k], *e, *dict, agentMarkedBefore(text, start))) {
                                hit = JapaneseHit{candidate, base->first, base->first, base->second};
                                return;
                            }
                            hit = JapaneseHit{candidate, list[k], list[k], *e};
                            qsizetype best = glossCount(*e);
                            static const QString nasalRows = QStringLiteral("むぶぬ");
                            if (!nasalRows.contains(list[k].back()))
                                continue;
                            const QString stem = withoutLastCharacter(list[k]);
                            for (qsizetype o = k + 1; o < list.size(); ++o) {
                                if (list[o].size() != list[k].size() || !list[o].startsWith(stem)
                                    || !nasalRows.contains(list[o].back()))
                                    continue;
                                const auto other = dict->lookup(list[o]);
                                if (other && HoverLookup::isVerbOrAdjective(*other) && glossCount(*other) > best) {
                                    best = glossCount(*other);
                                    hit = JapaneseHit{candidate, list[o], list[o], *other};
                                }
                            }
                        }
                    };
                    firstVerb(forms, 0);
                    if (hit)
                        break;
                    const qsizetype single = forms.size();
                    for (const QString &f : chainForms())
                        if (!forms.contains(f))
                            forms << f;
                    firstVerb(forms, single);
                    if (hit)
                        break;
                }
                if (byReading && endsInKana && n >= 3 && n <= 10) {
                    const bool admit = start == index;
                    if (auto m = HoverLookup::headwordByReading(expanded, *dict, admit)) {
                        hit = JapaneseHit{candidate, expanded, m->first, m->second};
                        break;
                    }
                    for (const QString &f : std::as_const(forms)) {
                        auto m = HoverLookup::headwordByReading(f, *dict, admit);
                        if (m && HoverLookup::isVerbOrAdjective(m->second)) {
                            hit = JapaneseHit{candidate, f, m->first, m->second};
                            break;
                        }
                    }
                }
            }
            if (!hit || index >= start + hit->surface.size())
                continue;
            // A case particle before the word is no part of it: ができる is
            // が and できる, though が + できる also undoes to がする, a rare
            // kana verb. Such a reading is kept only when nothing else is.
            static const QString particles = QStringLiteral("がをはへにでとも");
            if (start < index && particles.contains(text.at(start))
                && HoverLookup::expandIterationMark(hit->surface) != hit->key) {
                if (!particleLed || hit->surface.size() > particleLed->surface.size())
                    particleLed = std::move(hit);
                continue;
            }
            if (hit->surface.size() > bestLength) {
                bestLength = hit->surface.size();
                best = std::move(hit);
            }
        }
    }
    return best ? best : particleLed;
}

} // namespace

std::optional<HoverLookup::JapaneseHit> HoverLookup::japaneseWordAt(const QString &text, qsizetype index,
                                                                   WikiDict *dict)
{
    if (!dict || index < 0 || index >= text.size())
        return std::nullopt;
    // A word of the list that begins or ends inside a word the reader sees
    // is another reading of the same characters: 毎日本 is 毎日 and 本, not
    // 日本. The list's words that fit the cut come first; a stretch the cut
    // and the list do not agree on (a name, a word the tokenizer does not
    // know) is still read as the list knows it.
    if (const std::optional<QSet<qsizetype>> edges = JapaneseWordEdges::around(text, index, *dict))
        if (auto hit = japaneseWordWithin(text, index, dict, &*edges))
            return hit;
    return japaneseWordWithin(text, index, dict, nullptr);
}
