/*
 * Turns raw dictionary entries into glosses and readings fit for display. cleanDefinitions() does
 * most of the work: it orders the entries with commonReadingsFirst(), cleans each gloss with
 * cleanGloss(), gathers the glosses by pronunciation and moves those that merely refer to another
 * word to the back. Three nested prefix lists, all built on variantWordings(), decide what counts
 * as a reference; they match the start of a gloss and are case-sensitive.
 */
#include "cedictclean.h"

#include "hanzidata.h"
#include "trim.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// How CC-CEDICT words a variant: "variant of" and "old variant" first, then
// the other wordings of its current release ("unofficial variant of 瞭").
const QStringList &variantWordings()
{
    static const QStringList p{
        QStringLiteral("variant of"), QStringLiteral("old variant"), QStringLiteral("unofficial variant of"),
        QStringLiteral("archaic variant of"), QStringLiteral("ancient variant of"),
        QStringLiteral("classical variant of"), QStringLiteral("obscure variant of"),
        QStringLiteral("less common variant of"), QStringLiteral("popular variant of"),
        QStringLiteral("euphemistic variant of"), QStringLiteral("contracted variant of"),
        QStringLiteral("nonstandard simplified variant of"), QStringLiteral("erroneous variant of"),
        QStringLiteral("frequently used erroneous variant of"), QStringLiteral("Taiwan variant of"),
        QStringLiteral("Japanese variant of"), QStringLiteral("Internet slang variant of"),
        QStringLiteral("erhua variant of")};
    return p;
}

// Leaves out "surname ", unlike referencePrefixes(): a reading whose sole gloss is a surname still
// counts as having a meaning.
const QStringList &meaningfulTestPrefixes()
{
    static const QStringList p = variantWordings() + QStringList{QStringLiteral("see "), QStringLiteral("used in")};
    return p;
}

const QStringList &variantPrefixes()
{
    return variantWordings();
}

bool startsWithAny(const QString &s, const QStringList &prefixes)
{
    return std::any_of(prefixes.cbegin(), prefixes.cend(), [&](const QString &p) { return s.startsWith(p); });
}

} // namespace

const QStringList &CEDictClean::referencePrefixes()
{
    static const QStringList p = variantWordings()
        + QStringList{QStringLiteral("surname "), QStringLiteral("see "), QStringLiteral("used in")};
    return p;
}

bool CEDictClean::isPointer(const QString &gloss)
{
    return startsWithAny(gloss, referencePrefixes()) || gloss.startsWith(QLatin1String("abbr. for"));
}

bool CEDictClean::isVariantOnly(const Entry &entry)
{
    // all_of() is true on an empty list, so an entry without glosses has to be ruled out first.
    return !entry.defs.isEmpty() && std::all_of(entry.defs.cbegin(), entry.defs.cend(), [](const QString &gloss) {
        return startsWithAny(gloss, variantPrefixes());
    });
}

QString CEDictClean::cleanGloss(const QString &gloss)
{
    if (gloss.startsWith(QStringLiteral("CL:")))
        return {};
    static const QRegularExpression reading(QStringLiteral("\\[[a-zA-Z0-9: ]+\\]"));
    static const QRegularExpression pair(QStringLiteral("[\\p{Han}]+\\|([\\p{Han}]+)"));
    static const QRegularExpression bound(QStringLiteral("\\(bound form\\)"));
    static const QRegularExpression taiwan(QStringLiteral("Taiwan pr\\.[^;]*"));
    // A classifier note inside a gloss ("river (CL:條|条[tiao2],道[dao4])"):
    // the bubble names classifiers on the word's class line.
    static const QRegularExpression innerClassifiers(QStringLiteral("\\s*\\(CL:[^)]*\\)"));
    // Likewise a Taiwanese pronunciation in brackets ("with (Taiwan pr. [han4])").
    static const QRegularExpression innerTaiwan(QStringLiteral("\\s*\\(Taiwan pr\\.[^)]*\\)"));
    // The bracketed notes go first, while their text is whole. On "with (Taiwan pr. [han4])" the
    // plain Taiwan pattern would run past the ')' and leave "with ("; innerTaiwan takes the whole
    // note and leaves "with".
    QString s = gloss;
    s.remove(innerClassifiers);
    s.remove(innerTaiwan);
    s.remove(reading);
    // "variant of 滬|沪[Hu4]" has lost its reading by now and becomes "variant of 沪": the form after
    // the bar is kept.
    s.replace(pair, QStringLiteral("\\1"));
    s.remove(bound);
    s.remove(taiwan);
    // Taking "(bound form)" out of the middle of a gloss leaves two blanks side by side.
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return Trim::chars(s, u" ;,");
}

// "CL:條|条[tiao2],道[dao4]" loses its prefix and readings, is split into "條|条" and "道", and gives
// "cl. 条 / 道"; any other gloss goes through cleanGloss(). With no classifier left the result is
// empty.
QString CEDictClean::shownGloss(const QString &gloss)
{
    if (!gloss.startsWith(QStringLiteral("CL:")))
        return cleanGloss(gloss);
    static const QRegularExpression reading(QStringLiteral("\\[[^\\]]*\\]"));
    QString rest = gloss.mid(3);
    rest.remove(reading);
    QStringList classifiers;
    for (const QString &piece : rest.split(u',', Qt::SkipEmptyParts)) {
        // traditional|simplified: the simplified form, as the bubble counts.
        const QStringList forms = piece.split(u'|', Qt::SkipEmptyParts);
        const QString form = forms.isEmpty() ? QString() : forms.last().trimmed();
        if (!form.isEmpty() && !classifiers.contains(form))
            classifiers << form;
    }
    // Two at most, as the bubble's word-class line.
    return classifiers.isEmpty() ? QString() : QStringLiteral("cl. ") + classifiers.mid(0, 2).join(QStringLiteral(" / "));
}

namespace {
// How common an entry's reading is, from the readings of its characters in
// the character table: a reading of a word comes up no more often than the
// rarest reading of one of its syllables (便宜 pian2 yi5: min(58, 58)
// before bian4 yi2: min(1235, 38)); then the places of its syllables among
// their characters' readings. Higher is commoner; none without a count.
struct ReadingCommonness
{
    // -1 stands for no count, and so sorts behind the readings that have one.
    int count = -1;
    int rankSum = 0;
};

ReadingCommonness commonness(const Entry &e)
{
    ReadingCommonness c;
    const QStringList syllables = e.pinyin.split(u' ', Qt::SkipEmptyParts);
    const QList<uint> chars = (e.simp.isEmpty() ? e.trad : e.simp).toUcs4();
    // Syllables and characters are matched by position, so a word where their numbers differ gets
    // no count.
    if (syllables.isEmpty() || syllables.size() != chars.size())
        return c;
    bool known = false;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t *>(&chars.at(i)), 1);
        const std::optional<HanziData::ReadingUse> use = HanziData::shared().readingUse(ch, syllables.at(i));
        if (!use)
            continue;
        known = true;
        c.rankSum += use->rank;
        if (use->count)
            c.count = c.count < 0 ? *use->count : std::min(c.count, *use->count);
    }
    // No syllable was found: the largest sum puts the entry last among those without a count.
    if (!known)
        c.rankSum = std::numeric_limits<int>::max();
    return c;
}
}

EntryList CEDictClean::commonReadingsFirst(const EntryList &entries)
{
    QList<std::pair<ReadingCommonness, const Entry *>> common;
    // The commonness is worked out once per entry, before the sort; the pointers stay good because
    // entries is not changed here.
    for (const Entry &e : entries)
        if (!e.isName())
            common.append({commonness(e), &e});
    // Stable, so that entries with equal count and rank sum keep the order they came in; names
    // take no part and follow in their own order.
    std::stable_sort(common.begin(), common.end(), [](const auto &a, const auto &b) {
        if (a.first.count != b.first.count)
            return a.first.count > b.first.count;
        return a.first.rankSum < b.first.rankSum;
    });
    EntryList ordered;
    for (const auto &[use, e] : common)
        ordered << *e;
    for (const Entry &e : entries)
        if (e.isName())
            ordered << e;
    return ordered;
}

QList<CleanEntry> CEDictClean::cleanDefinitions(const EntryList &entries, int limit)
{
    const EntryList ordered = commonReadingsFirst(entries);

    struct Group
    {
        QString key;
        QStringList glosses;
        bool onlyReferences = true;
    };
    QList<Group> groups;
    for (const Entry &e : ordered) {
        // Case is ignored, so "Zhong1" and "zhong1" share a group; the groups stand in the order
        // of their first entry, commonest reading first.
        const QString key = e.pinyin.toLower();
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.key == key; });
        if (it == groups.end()) {
            groups.append(Group{key, {}, true});
            // append() may move the groups, so the iterator is taken anew.
            it = groups.end() - 1;
        }
        for (const QString &raw : e.defs) {
            const QString g = cleanGloss(raw);
            if (g.isEmpty())
                continue;
            if (!startsWithAny(g, meaningfulTestPrefixes()))
                it->onlyReferences = false;
            const QString lower = g.toLower();
            const bool repeated = std::any_of(it->glosses.cbegin(), it->glosses.cend(),
                                              [&](const QString &x) { return x.toLower() == lower; });
            if (!repeated)
                it->glosses << g;
        }
    }

    QList<CleanEntry> withMeaning, onlyReferences;
    for (const Group &g : groups) {
        QStringList main, refs;
        for (const QString &s : g.glosses)
            (startsWithAny(s, referencePrefixes()) ? refs : main) << s;
        QStringList list = main + refs;
        // Meanings stand before references, so the limit cuts references first. Among several
        // glosses the variant ones go; a lone one stays, as it is all there is to show.
        if (list.size() > 1)
            list.removeIf([](const QString &s) { return startsWithAny(s, variantPrefixes()); });
        if (list.isEmpty())
            continue;
        // The key is lower case; the reading is shown as the first entry in order spells it, and
        // since names come last, an ordinary word's spelling wins over a name's.
        QString shown = g.key;
        for (const Entry &e : ordered) {
            if (e.pinyin.toLower() == g.key) {
                shown = e.pinyin;
                break;
            }
        }
        // mid() with a negative length would return the whole list, so a negative limit is raised
        // to 0.
        CleanEntry ce{shown, list.mid(0, qMax(0, limit))};
        (g.onlyReferences ? onlyReferences : withMeaning) << ce;
    }
    return withMeaning + onlyReferences;
}

QString CEDictClean::stripBrackets(const QString &candidate)
{
    static const QRegularExpression square(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression lenticular(QStringLiteral("【[^】]*】"));
    static const QRegularExpression blanks(QStringLiteral("  +"));
    QString s = candidate;
    s.remove(square);
    s.remove(lenticular);

    static const QList<std::pair<QChar, QChar>> pairs{{u'(', u')'}, {u'[', u']'}, {u'（', u'）'},
                                                      {u'【', u'】'}, {u'«', u'»'}, {u'「', u'」'}};
    // Finds the earliest opening bracket that remains. If its closing one does not follow, the
    // text is cut there: "word (unfin" ends as "word", while "word (x)" keeps its brackets.
    qsizetype first = -1;
    QChar closing;
    for (const auto &[open, close] : pairs) {
        const qsizetype at = s.indexOf(open);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            closing = close;
        }
    }
    if (first >= 0 && s.indexOf(closing, first + 1) < 0)
        s.truncate(first);

    s.replace(blanks, QStringLiteral(" "));
    // Only the ends are trimmed; a hyphen inside the word stays.
    const QStringView edge = u",;:·-–—";
    return Trim::by(s, [edge](QChar c) { return c.isSpace() || edge.contains(c); });
}

// Equal counts keep their order: a 2, b 5, c 2 becomes b, a, c.
void sortByCountDescending(QList<std::pair<QString, int>> &pairs)
{
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto &x, const auto &y) { return x.second > y.second; });
}
