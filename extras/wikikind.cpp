/*
 * Sorts a summary's text into one of five kinds and gives each kind its label, raw name and
 * colour. classify tries the keyword lists in a fixed order and falls back on a pair of years in
 * brackets. The lists are built at first use and only read afterwards. A new kind needs a case in
 * the three switches, a place in fromRaw's list and, to be recognised by words, a keyword list.
 */
#include "wikikind.h"

#include "loc.h"
#include "placedetect.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct KindList
{
    WikiInfo::Kind kind;
    // Written in lower case, because classify lowers the text before searching it.
    QStringList keywords;
};

const QList<KindList> &lists()
{
    using K = WikiInfo::Kind;
    static const QList<KindList> l = [] {
        auto words = [](const char *s) {
            QStringList out;
            // Spaces around a bar belong to the keyword: "plat " and " war" keep theirs. The
            // literals below are joined before the split, so a continued line must end with a bar,
            // or its last word fuses with the next line's first.
            for (const QString &w : QString::fromUtf8(s).split(u'|'))
                out << w.normalized(QString::NormalizationForm_C);
            return out;
        };
        // The order settles texts that match several lists. "A novel by a French writer" holds
        // both a Work and a Person keyword and comes out as Work, because Person is tried last.
        return QList<KindList>{
            {K::Event, words("battle|war | war|revolution|uprising|rebellion|treaty|incident|massacre|bataille|guerre|"
                             "révolution|révolte|traité|战役|战争|革命|起义|事变|条约|之战|戰役|戰爭|起義|事變|條約|"
                             "сражение|война|революция|戦い|戦争")},
            {K::Work, words("film|novel|book|television series|tv series|anime|manga|album|song|play by|video game|"
                            "opera|roman|livre|série télévisée|chanson|jeu vidéo|电影|小说|动画|漫画|电视剧|专辑|歌曲|"
                            "电子游戏|電影|小說|動畫|電視劇|專輯|фильм|роман|映画|小説|アニメ")},
            {K::Monument, words("temple|palace|tower|cathedral|church|bridge|monument|museum|mausoleum|castle|pagoda|"
                                "great wall|palais|cathédrale|église|pont |musée|château|mausolée|寺|宫殿|故宫|塔|大桥|"
                                "博物馆|陵|长城|宮殿|博物館|長城|храм|дворец|собор|музей|神社|城")},
            {K::Dish, words("dish|cuisine|food|soup|noodle|dumpling|dessert|pastry|plat |spécialité culinaire|soupe|"
                            "nouilles|pâtisserie|菜肴|料理|美食|小吃|面食|汤|菜式|麵|湯|блюдо|суп")},
            {K::Person, words("philosopher|emperor|empress|king|queen|writer|poet|painter|politician|general|"
                              "scientist|actor|actress|singer|composer|president|born|chinese thinker|statesman|"
                              "philosophe|empereur|impératrice|roi |reine|écrivain|poète|peintre|homme politique|"
                              "général|scientifique|acteur|actrice|chanteur|compositeur|président|né le|née le|哲学家|"
                              "皇帝|作家|诗人|画家|政治家|将军|思想家|科学家|演员|歌手|生于|出生|君主|哲學家|詩人|畫家|"
                              "將軍|演員|философ|император|писатель|поэт|родился")},
        };
    }();
    return l;
}

} // namespace

std::optional<WikiInfo::Kind> WikiKind::classify(const QString &text)
{
    // Text and keywords are brought to the same composed form, so an "e" followed by a combining
    // accent still matches "é".
    const QString lower = text.toLower().normalized(QString::NormalizationForm_C);
    if (lower.isEmpty())
        return std::nullopt;
    for (const KindList &list : lists())
        for (const QString &k : list.keywords)
            if (PlaceDetect::containsKeyword(lower, k))
                return list.kind;
    // Reached only when no keyword matched. The bracket must open and close with digits and hold a
    // hyphen or an en dash: "(1809–1882)" and "(12 february 1809 – 19 april 1882)" match, "(born
    // 1950)" and "(february 1809 – april 1882)" do not.
    static const QRegularExpression years(QStringLiteral("\\(\\s*\\d{1,4}[^)]*[–-][^)]*\\d{1,4}\\s*\\)"));
    if (years.match(lower).hasMatch())
        return WikiInfo::Kind::Person;
    return std::nullopt;
}

QString WikiKind::label(WikiInfo::Kind kind)
{
    switch (kind) {
    case WikiInfo::Kind::Person: return Loc::t(QStringLiteral("Personnage"));
    case WikiInfo::Kind::Work: return Loc::t(QStringLiteral("Œuvre"));
    case WikiInfo::Kind::Monument: return Loc::t(QStringLiteral("Monument"));
    case WikiInfo::Kind::Dish: return Loc::t(QStringLiteral("Plat"));
    case WikiInfo::Kind::Event: return Loc::t(QStringLiteral("Événement"));
    }
    return {};
}

// These names are not translated, unlike label, so text written under one interface language is
// read back by fromRaw under another.
QString WikiKind::rawName(WikiInfo::Kind kind)
{
    switch (kind) {
    case WikiInfo::Kind::Person: return QStringLiteral("person");
    case WikiInfo::Kind::Work: return QStringLiteral("work");
    case WikiInfo::Kind::Monument: return QStringLiteral("monument");
    case WikiInfo::Kind::Dish: return QStringLiteral("dish");
    case WikiInfo::Kind::Event: return QStringLiteral("event");
    }
    return {};
}

// The badge puts this string into a style sheet and the card builds a QColor from it, so it must
// stay in a form both accept.
QString WikiKind::colorName(WikiInfo::Kind kind)
{
    switch (kind) {
    case WikiInfo::Kind::Person: return QStringLiteral("#5856D6"); // indigo
    case WikiInfo::Kind::Work: return QStringLiteral("#AF52DE");   // purple
    case WikiInfo::Kind::Monument: return QStringLiteral("#A2845E"); // brown
    case WikiInfo::Kind::Dish: return QStringLiteral("#FF9500");   // orange
    case WikiInfo::Kind::Event: return QStringLiteral("#FF3B30");  // red
    }
    return {};
}

std::optional<WikiInfo::Kind> WikiKind::fromRaw(const QString &raw)
{
    // Comparing with rawName keeps the two directions in step without a second table. The match is
    // exact: "dish" gives Dish, "Dish" gives none.
    for (WikiInfo::Kind k : {WikiInfo::Kind::Person, WikiInfo::Kind::Work, WikiInfo::Kind::Monument,
                             WikiInfo::Kind::Dish, WikiInfo::Kind::Event})
        if (rawName(k) == raw)
            return k;
    return std::nullopt;
}
