#include "japanesedeinflection.h"

#include <QList>
#include <QSet>

namespace {

// What a form is, as a word: the surface as read (anything), a dictionary
// form of a verb or adjective class, or an inner form (te-form, past, ます).
enum Kind : unsigned {
    Surface = 1,
    Ichidan = 2,
    Godan = 4,
    Suru = 8,
    Kuru = 16,
    Adjective = 32,
    TeForm = 64,
    Masu = 128,
    Past = 256,
};
constexpr unsigned kDictionaryKinds = Ichidan | Godan | Suru | Kuru | Adjective;
constexpr int kMaxSteps = 7;

struct Rule
{
    QString from;
    QString to;
    unsigned takes; // kinds of form the ending is found on
    unsigned gives; // kind of the form it leaves
    bool whole;     // may take the whole form (the irregular する and 来る)
};

// The godan rows: the dictionary ending and its a-, i-, e- and o-row kana.
struct Row
{
    const char16_t *u, *a, *i, *e, *o;
};
constexpr Row kRows[] = {
    {u"く", u"か", u"き", u"け", u"こ"}, {u"ぐ", u"が", u"ぎ", u"げ", u"ご"}, {u"す", u"さ", u"し", u"せ", u"そ"},
    {u"つ", u"た", u"ち", u"て", u"と"}, {u"ぬ", u"な", u"に", u"ね", u"の"}, {u"ぶ", u"ば", u"び", u"べ", u"ぼ"},
    {u"む", u"ま", u"み", u"め", u"も"}, {u"る", u"ら", u"り", u"れ", u"ろ"}, {u"う", u"わ", u"い", u"え", u"お"},
};

QList<Rule> buildRules()
{
    QList<Rule> r;
    const auto add = [&r](const QString &from, const QString &to, unsigned takes, unsigned gives,
                          bool whole = false) { r.append({from, to, takes, gives, whole}); };
    const auto s = [](const char16_t *t) { return QString::fromUtf16(t); };

    // Auxiliaries that conjugate like an ichidan verb or an i-adjective are
    // found on the surface and on what an earlier step left of that kind.
    const unsigned onIchidan = Surface | Ichidan;
    const unsigned onAdjective = Surface | Adjective;
    const unsigned onTe = Surface | TeForm;
    const unsigned onPast = Surface | Past;
    const unsigned onMasu = Surface | Masu;

    // Ichidan verbs.
    add("ない", "る", onAdjective, Ichidan);
    add("ます", "る", onMasu, Ichidan);
    add("たい", "る", onAdjective, Ichidan);
    add("そう", "る", Surface, Ichidan);
    add("させる", "る", onIchidan, Ichidan);
    add("られる", "る", onIchidan, Ichidan);
    add("れる", "る", onIchidan, Ichidan); // the potential without ら
    add("れば", "る", Surface, Ichidan);
    add("ろ", "る", Surface, Ichidan);
    add("よ", "る", Surface, Ichidan);
    add("よう", "る", Surface, Ichidan);
    add("て", "る", onTe, Ichidan);
    add("た", "る", onPast, Ichidan);

    // 行く makes its te and past forms like う verbs, and in running text
    // 行った is far more often いった (行く) than おこなった (行う): it comes
    // before the generic った rules.
    for (const char *stem : {"行", "い"}) {
        add(QString::fromUtf8(stem) + "って", QString::fromUtf8(stem) + "く", onTe, Godan, true);
        add(QString::fromUtf8(stem) + "った", QString::fromUtf8(stem) + "く", onPast, Godan, true);
    }
    // The short causative-passive of godan verbs (読まされる = 読ませられる),
    // before the plain passive so that 待たされた reaches 待つ, not 待たす.
    for (const Row &row : kRows) {
        if (QStringView(row.u) != u"す")
            add(s(row.a) + "される", s(row.u), onIchidan, Godan);
    }

    // Godan verbs, by row.
    for (const Row &row : kRows) {
        const QString u = s(row.u), a = s(row.a), i = s(row.i), e = s(row.e), o = s(row.o);
        add(a + "ない", u, onAdjective, Godan);
        add(i + "ます", u, onMasu, Godan);
        add(i + "たい", u, onAdjective, Godan);
        add(i + "そう", u, Surface, Godan);
        add(a + "せる", u, onIchidan, Godan);
        add(a + "れる", u, onIchidan, Godan);
        add(e + "る", u, onIchidan, Godan); // potential
        add(e + "ば", u, Surface, Godan);
        add(e, u, Surface, Godan); // imperative
        add(o + "う", u, Surface, Godan);
    }
    for (const char *t : {"って", "った"}) {
        const unsigned on = QString::fromUtf8(t).endsWith(u'て') ? onTe : onPast;
        for (const char *u : {"う", "つ", "る"})
            add(t, u, on, Godan);
    }
    for (const auto &[te, ta, us] : {std::tuple{"んで", "んだ", QStringList{"む", "ぶ", "ぬ"}},
                                     {"いて", "いた", QStringList{"く"}},
                                     {"いで", "いだ", QStringList{"ぐ"}},
                                     {"して", "した", QStringList{"す"}}}) {
        for (const QString &u : us) {
            add(te, u, onTe, Godan);
            add(ta, u, onPast, Godan);
        }
    }

    // する, alone or after a noun (勉強した).
    for (const auto &[from, takes] : std::initializer_list<std::pair<const char *, unsigned>>{
             {"しない", onAdjective}, {"します", onMasu}, {"したい", onAdjective}, {"しそう", Surface},
             {"させる", onIchidan}, {"される", onIchidan}, {"できる", onIchidan}, {"すれば", Surface},
             {"しろ", Surface}, {"せよ", Surface}, {"しよう", Surface}, {"して", onTe}, {"した", onPast}})
        add(from, "する", takes, Suru, true);

    // 来る, written with its kanji or in kana.
    for (const auto &[kana, kanji, takes] : std::initializer_list<std::tuple<const char *, const char *, unsigned>>{
             {"こない", "来ない", onAdjective}, {"きます", "来ます", onMasu}, {"きたい", "来たい", onAdjective},
             {"きそう", "来そう", Surface}, {"こさせる", "来させる", onIchidan}, {"こられる", "来られる", onIchidan},
             {"これる", "来れる", onIchidan}, {"くれば", "来れば", Surface}, {"こい", "来い", Surface},
             {"こよう", "来よう", Surface}, {"きて", "来て", onTe}, {"きた", "来た", onPast}}) {
        add(kana, "くる", takes, Kuru, true);
        add(kanji, "来る", takes, Kuru, true);
    }

    // i-adjectives, and the auxiliaries that inflect like them (ない, たい).
    add("くない", "い", onAdjective, Adjective);
    add("かった", "い", onPast, Adjective);
    add("くて", "い", onTe, Adjective);
    add("ければ", "い", Surface, Adjective);
    add("く", "い", Surface, Adjective);
    add("さ", "い", Surface, Adjective);
    add("そう", "い", Surface, Adjective);
    add("なくて", "ない", Surface, Adjective);
    add("ないで", "ない", Surface, Adjective);
    add("ず", "ない", Surface, Adjective);
    // Spoken contractions of なければ and なくては (食べなきゃ, 行かなくちゃ).
    for (const char *n : {"なきゃ", "なくちゃ", "なけりゃ", "なくっちゃ"})
        add(n, "ない", Surface, Adjective);

    // The forms of ます, of the past and of the te-form that lead back to them.
    for (const char *m : {"ません", "ました", "ませんでした", "ましょう", "まして"})
        add(m, "ます", Surface, Masu);
    add("たら", "た", Surface, Past);
    add("だら", "だ", Surface, Past);
    add("たり", "た", Surface, Past);
    add("だり", "だ", Surface, Past);
    add("ている", "て", onIchidan, TeForm);
    add("でいる", "で", onIchidan, TeForm);
    add("てる", "て", onIchidan, TeForm);
    add("でる", "で", onIchidan, TeForm);
    add("てしまう", "て", Surface | Godan, TeForm);
    add("でしまう", "で", Surface | Godan, TeForm);
    // Their spoken contractions, conjugating like う verbs (食べちゃった,
    // 読んじゃう, 行っちまった).
    add("ちゃう", "て", Surface | Godan, TeForm);
    add("じゃう", "で", Surface | Godan, TeForm);
    add("ちまう", "て", Surface | Godan, TeForm);
    add("じまう", "で", Surface | Godan, TeForm);
    // ておく, done beforehand, and its spoken とく (食べとく, 読んどいた).
    add("ておく", "て", Surface | Godan, TeForm);
    add("でおく", "で", Surface | Godan, TeForm);
    add("とく", "て", Surface | Godan, TeForm);
    add("どく", "で", Surface | Godan, TeForm);
    // The spoken negative in ん of the ら row (分からん, 知らん).
    add("らん", "らない", Surface, Adjective);
    return r;
}

const QList<Rule> &rules()
{
    static const QList<Rule> list = buildRules();
    return list;
}

} // namespace

QStringList JapaneseDeinflection::candidates(const QString &form)
{
    struct Step
    {
        QString form;
        unsigned kind;
    };
    QStringList out;
    QList<Step> current{{form, Surface}};
    QSet<QString> seen{form + u'|' + QString::number(Surface)};
    for (int depth = 0; depth < kMaxSteps && !current.isEmpty(); ++depth) {
        QList<Step> next;
        for (const Step &step : std::as_const(current)) {
            for (const Rule &rule : rules()) {
                if (!(rule.takes & step.kind) || !step.form.endsWith(rule.from))
                    continue;
                if (step.form.size() == rule.from.size() && !rule.whole)
                    continue;
                const QString result = step.form.left(step.form.size() - rule.from.size()) + rule.to;
                if (result == form)
                    continue;
                const QString key = result + u'|' + QString::number(rule.gives);
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                next.append({result, rule.gives});
                if ((rule.gives & kDictionaryKinds) && !out.contains(result))
                    out << result;
            }
        }
        current = std::move(next);
    }
    return out;
}

QString JapaneseDeinflection::irregularVerb(const QString &form)
{
    return irregularVerbAmong(candidates(form));
}

QString JapaneseDeinflection::irregularVerbAmong(const QStringList &c)
{
    for (const QString &verb : {QStringLiteral("する"), QStringLiteral("来る")}) {
        if (c.contains(verb))
            return verb;
    }
    return {};
}
