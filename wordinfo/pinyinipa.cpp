/*
 * Turns space-separated numbered pinyin into IPA, one syllable at a time, by table lookup. Each
 * syllable loses its tone digit, then is found whole or split into an initial and a final, and the
 * tone letters go on at the end. The tables are built on the first call and only read afterwards,
 * so calls share no changing state. A syllable that fails any step is returned instead of a
 * partial transcription.
 */
#include "pinyinipa.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <utility>

namespace {

struct Tables
{
    // A list, not a hash, because the first matching prefix wins and so order matters.
    QList<std::pair<QString, QString>> initials;
    QHash<QString, QString> finals;
    QHash<QString, QString> whole;
    QHash<QChar, QString> tones;
};

const Tables &tables()
{
    static const Tables t = [] {
        Tables t;
        // The two-letter initials must stay ahead of "z", "c" and "s": otherwise "zhang" would
        // split as "z" + "hang", which has no final.
        const char *initials[][2] = {{"zh", "ʈʂ"}, {"ch", "ʈʂʰ"}, {"sh", "ʂ"}, {"b", "p"}, {"p", "pʰ"}, {"m", "m"},
                                     {"f", "f"},   {"d", "t"},    {"t", "tʰ"}, {"n", "n"}, {"l", "l"},  {"g", "k"},
                                     {"k", "kʰ"},  {"h", "x"},    {"j", "tɕ"}, {"q", "tɕʰ"}, {"x", "ɕ"}, {"r", "ʐ"},
                                     {"z", "ts"},  {"c", "tsʰ"},  {"s", "s"}};
        for (const auto &r : initials)
            t.initials.append({QString::fromUtf8(r[0]), QString::fromUtf8(r[1])});
        const char *finals[][2] = {
            {"a", "a"},     {"o", "o"},     {"e", "ɤ"},     {"ai", "ai"},   {"ei", "ei"},   {"ao", "ɑu"},
            {"ou", "ou"},   {"an", "an"},   {"en", "ən"},   {"ang", "ɑŋ"},  {"eng", "əŋ"},  {"ong", "ʊŋ"},
            {"er", "ɚ"},    {"i", "i"},     {"ia", "ja"},   {"ie", "jɛ"},   {"iao", "jɑu"}, {"iu", "jou"},
            {"ian", "jɛn"}, {"in", "in"},   {"iang", "jɑŋ"}, {"ing", "iŋ"}, {"iong", "jʊŋ"}, {"u", "u"},
            {"ua", "wa"},   {"uo", "wo"},   {"uai", "wai"}, {"ui", "wei"},  {"uan", "wan"}, {"un", "wən"},
            {"uang", "wɑŋ"}, {"ueng", "wəŋ"}, {"v", "y"},   {"ve", "ɥɛ"},   {"van", "ɥɛn"}, {"vn", "yn"},
            {"ue", "ɥɛ"}};
        for (const auto &r : finals)
            t.finals.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
        const char *whole[][2] = {{"yi", "i"},     {"ya", "ja"},    {"ye", "jɛ"},   {"yao", "jɑu"}, {"you", "jou"},
                                  {"yan", "jɛn"},  {"yin", "in"},   {"yang", "jɑŋ"}, {"ying", "iŋ"}, {"yong", "jʊŋ"},
                                  {"yu", "y"},     {"yue", "ɥɛ"},   {"yuan", "ɥɛn"}, {"yun", "yn"},  {"wu", "u"},
                                  {"wa", "wa"},    {"wo", "wo"},    {"wai", "wai"}, {"wei", "wei"}, {"wan", "wan"},
                                  {"wen", "wən"},  {"wang", "wɑŋ"}, {"weng", "wəŋ"}};
        for (const auto &r : whole)
            t.whole.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
        t.tones = {{u'1', QStringLiteral("˥˥")},
                   {u'2', QStringLiteral("˧˥")},
                   {u'3', QStringLiteral("˨˩˦")},
                   {u'4', QStringLiteral("˥˩")},
                   {u'5', QString()}};
        return t;
    }();
    return t;
}

QString syllableIPA(const QString &original)
{
    const Tables &t = tables();
    QString s = original;
    // Both spellings of ü become "v", the key used in the finals; this precedes the letter check,
    // which would reject the colon.
    s.replace(QStringLiteral("u:"), QStringLiteral("v"));
    s.replace(QChar(0x00FC), QLatin1Char('v'));
    // Without a digit the tone is 5, which adds no tone letters.
    QChar tone = u'5';
    if (!s.isEmpty() && s.back().isNumber()) {
        tone = s.back();
        s.chop(1);
    }
    for (QChar c : std::as_const(s))
        if (!c.isLetter())
            return original;
    QString body;
    // "y" and "w" are not among the initials, so these syllables are matched whole: "yuan2" gives
    // "ɥɛn˧˥".
    if (const auto w = t.whole.constFind(s); w != t.whole.cend()) {
        body = *w;
    } else {
        QString initial;
        QString initialIPA;
        for (const auto &[i, ipa] : t.initials) {
            if (s.startsWith(i)) {
                initial = i;
                initialIPA = ipa;
                break;
            }
        }
        QString final = s.mid(initial.size());
        // After j, q and x a written "u" is ü: "ju" takes the final "v" and gives "tɕy", not
        // "tɕu".
        if ((initial == u"j" || initial == u"q" || initial == u"x") && final.startsWith(u'u'))
            final = QLatin1Char('v') + final.mid(1);
        QString finalIPA = t.finals.value(final);
        // After these initials "i" is a syllabic consonant, so "shi4" gives "ʂɻ̩˥˩" while "li4"
        // keeps "i".
        if (final == u"i") {
            if (initial == u"z" || initial == u"c" || initial == u"s")
                finalIPA = QStringLiteral("ɹ̩");
            else if (initial == u"zh" || initial == u"ch" || initial == u"sh" || initial == u"r")
                finalIPA = QStringLiteral("ɻ̩");
        }
        // Also catches a bare initial or a lone digit, whose final is empty.
        if (finalIPA.isEmpty())
            return original;
        body = initialIPA + finalIPA;
    }
    return body + t.tones.value(tone);
}

} // namespace

QString Phonetics::pinyinIPA(const QString &pinyin)
{
    QStringList out;
    // The tables hold lower-case keys only; runs of spaces collapse to one in the result.
    for (const QString &syllable : pinyin.toLower().split(u' ', Qt::SkipEmptyParts))
        out << syllableIPA(syllable);
    return out.join(u' ');
}
