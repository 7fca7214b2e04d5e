/*
 * Turns the classifier note of a Chinese noun into counted phrases with pinyin and a gloss, and
 * picks example sentences for a classifier. The note travels as one string, "cl. " and then
 * classifiers split by "/", and both the phrase builder and the display function test for that
 * same prefix. Readings and glosses come from the dictionary passed in, sentences from a callback,
 * so no state is kept between calls.
 */
#include "classifierlines.h"

#include "cedict.h"
#include "loc.h"
#include "pinyin.h"

#include <algorithm>

namespace {

QString trimBlanks(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s.at(a) == u' ' || s.at(a) == u'\t'))
        ++a;
    while (b > a && (s.at(b - 1) == u' ' || s.at(b - 1) == u'\t'))
        --b;
    return s.mid(a, b - a);
}

// Parentheses go as well as blanks: "(classifier for books)" has become "(books)" by the time it
// gets here, and leaves as "books".
QString trimNote(const QString &s)
{
    const auto edge = [](QChar c) { return c == u'(' || c == u')' || c == u' ' || c == u'\t'; };
    qsizetype a = 0, b = s.size();
    while (a < b && edge(s.at(a)))
        ++a;
    while (b > a && edge(s.at(b - 1)))
        --b;
    return s.mid(a, b - a);
}

bool hasClassifierGloss(const Entry &e)
{
    return std::any_of(e.defs.cbegin(), e.defs.cend(),
                       [](const QString &d) { return d.toLower().contains(u"classifier"); });
}

// A proper noun's reading is written with a capital (Shu1): the common
// word's reading is the first entry in lower case, as the character cards
// read it.
QString commonReading(const EntryList &entries)
{
    for (const Entry &e : entries)
        if (!e.pinyin.isEmpty() && !e.isName())
            return e.pinyin;
    // With nothing but names or blank readings, the first entry's reading serves, which may itself
    // be empty.
    return entries.isEmpty() ? QString() : entries.first().pinyin;
}

} // namespace

QString NatureInfo::shownDetail(const QString &detail)
{
    if (!detail.startsWith(u"cl. "))
        return detail;
    // mid(3) keeps the blank after the mark, so "cl. 本" only has its "cl." replaced.
    return Loc::t(QStringLiteral("cl.")) + detail.mid(3);
}

QList<NatureInfo::ClassifierLine> NatureInfo::classifierLines(const QString &detail, const QString &word,
                                                              const CEDict &dict)
{
    if (!detail.startsWith(u"cl. "))
        return {};
    QStringList classifiers;
    for (const QString &piece : detail.mid(4).split(u'/', Qt::SkipEmptyParts)) {
        const QString c = trimBlanks(piece);
        if (!c.isEmpty())
            classifiers << c;
    }
    const CEDict::Map map = dict.map();
    const QString nounReading = commonReading(map.value(word));
    const QString nounPinyin = nounReading.isEmpty() ? QString() : Pinyin::marked(nounReading);

    QList<ClassifierLine> lines;
    for (const QString &classifier : classifiers) {
        const EntryList entries = map.value(classifier);
        QString yi = QStringLiteral("yì");
        QString clPinyin;
        QString note;
        if (!entries.isEmpty()) {
            // A character may have several entries with different readings; the one glossed as a
            // classifier gives the right pinyin and note, and the first entry stands in where none
            // is.
            auto chosen = std::find_if(entries.cbegin(), entries.cend(), hasClassifierGloss);
            const Entry &entry = chosen != entries.cend() ? *chosen : entries.first();
            for (const QString &d : entry.defs) {
                if (!d.toLower().contains(u"classifier"))
                    continue;
                QString n = d;
                n.replace(QStringLiteral("classifier for "), QString());
                n.replace(QStringLiteral("(classifier "), QStringLiteral("("));
                note = trimNote(n);
                break;
            }
            clPinyin = Pinyin::marked(entry.pinyin);
            const QList<int> tones = Pinyin::tones(entry.pinyin);
            // 一 changes its tone before a fourth tone: běn gives "yì běn", but kuài gives "yí
            // kuài". A classifier the dictionary lacks keeps "yì".
            if (!tones.isEmpty() && tones.first() == 4)
                yi = QStringLiteral("yí");
        }
        QStringList parts{yi};
        // Empty readings are left out so that the join never yields two blanks in a row.
        if (!clPinyin.isEmpty())
            parts << clPinyin;
        if (!nounPinyin.isEmpty())
            parts << nounPinyin;
        lines.append({QStringLiteral("一") + classifier + word, parts.join(u' '), note});
    }
    return lines;
}

QStringList NatureInfo::classifierForms(const QString &classifier)
{
    QStringList forms;
    // Each of these characters fits one UTF-16 unit, so stepping by QChar splits none of them.
    for (const QChar c : QStringLiteral("一两兩三几幾这這那每"))
        forms << QString(c) + classifier;
    return forms;
}

QList<std::pair<QString, QString>> NatureInfo::examples(const QString &classifier, const ExampleRows &rows)
{
    // Calling an empty std::function would throw.
    if (!rows)
        return {};
    // Twelve rows are asked for though three are kept, to give the sort below a choice.
    QList<ExampleRow> candidates = rows(classifierForms(classifier), QStringLiteral("zh"), 12);
    const QString preferred = Loc::baseLang() == u"fr" ? QStringLiteral("fr") : QStringLiteral("en");
    const auto has = [&](const ExampleRow &r) { return !r.known.value(preferred).isEmpty(); };
    // A translated sentence of nine characters comes before an untranslated one of five; full ties
    // keep the store's order.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const ExampleRow &a, const ExampleRow &b) {
        if (has(a) != has(b))
            return has(a);
        return a.sentence.size() < b.sentence.size();
    });
    QList<std::pair<QString, QString>> pairs;
    for (const ExampleRow &r : candidates.mid(0, 3)) {
        QString t = r.known.value(preferred);
        // English, then French, fills in for a missing translation; with neither, the pair is
        // still added with an empty second half.
        if (t.isEmpty())
            t = r.known.value(QStringLiteral("en"));
        if (t.isEmpty())
            t = r.known.value(QStringLiteral("fr"));
        pairs.append({r.sentence, t});
    }
    return pairs;
}
