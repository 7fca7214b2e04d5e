/*
 * Reads a part of speech out of English dictionary glosses, and recognises and shortens
 * grammatical descriptions of inflected forms. For the part of speech, each gloss is stripped to
 * its first few words, these are tagged one by one, and a fixed order of tests turns the tags into
 * a label; the first gloss that decides ends the search. Descriptions are checked against a closed
 * vocabulary, and a separate step rewrites them with ordered replacements for the interface
 * language. The functions keep no state beyond constant tables built on first use.
 */
#include "natureglosses.h"

#include "loc.h"

#include <QRegularExpression>
#include <QSet>
#include <utility>

namespace {

using Class = WordTagger::LexicalClass;

// Confirms an adverb tag for words that do not end in "ly". The entries are lower case, so the
// word looked up has to be lowered first.
const QSet<QString> &englishAdverbs()
{
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const char *w :
             {"never", "ever", "however", "always", "often", "sometimes", "seldom", "soon", "very", "too", "also",
              "again", "already", "almost", "here", "there", "now", "then", "rather", "quite", "perhaps", "maybe",
              "together", "forever", "moreover", "further", "later", "earlier", "whenever", "wherever", "anyway",
              "else", "otherwise", "yet", "still", "even", "just", "only", "once", "twice", "away", "back", "forward",
              "ahead", "indeed", "instead", "nowhere", "somewhere", "anywhere", "everywhere", "today", "tomorrow",
              "yesterday", "tonight", "upstairs", "downstairs", "abroad", "overseas", "afterwards", "beforehand",
              "meanwhile", "nevertheless", "nonetheless", "altogether", "somewhat", "somehow", "thus", "hence",
              "therefore", "besides", "likewise", "enough", "far", "near", "well", "fast", "hard", "late", "early",
              "straight", "wrong", "right", "much", "more", "most", "less", "least"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return set;
}

// A list and not a hash, because the pairs are applied in order. "past tense" must come before
// "past", or "tense" would be left over, and "te-form" before "form", since a hyphen counts as a
// word boundary.
const QList<std::pair<QString, QString>> &formLabelsFrench()
{
    static const QList<std::pair<QString, QString>> pairs = [] {
        QList<std::pair<QString, QString>> p;
        const char *table[][2] = {
            {"nominative", "nominatif"}, {"genitive", "génitif"}, {"dative", "datif"},
            {"accusative", "accusatif"}, {"instrumental", "instrumental"}, {"prepositional", "prépositionnel"},
            {"singular", "sg."}, {"plural", "pl."}, {"first-person", "1re p."}, {"second-person", "2e p."},
            {"third-person", "3e p."}, {"present", "présent"}, {"past tense", "passé"}, {"past", "passé"},
            {"future", "futur"}, {"indicative ", ""}, {"imperfective", "impf."}, {"perfective", "pf."},
            {"imperative", "impératif"}, {"masculine", "masc."}, {"feminine", "fém."}, {"neuter", "neutre"},
            {"negative", "négatif"}, {"polite", "poli"}, {"conjunctive", "forme en -te"},
            {"te-form", "forme en -te"}, {"potential", "potentiel"}, {"passive", "passif"},
            {"causative", "causatif"}, {"volitional", "volitif"}, {"form", ""}, {"short", "court"},
            {"participle", "participe"}, {"active", "actif"},
        };
        for (const auto &row : table)
            p.append({QString::fromUtf8(row[0]), QString::fromUtf8(row[1])});
        return p;
    }();
    return pairs;
}

// Strips spaces and tabs only; line breaks stay, unlike with QString::trimmed(). A text of blanks
// alone gives an empty string.
QString trimBlanks(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s.at(a) == u' ' || s.at(a) == u'\t'))
        ++a;
    while (b > a && (s.at(b - 1) == u' ' || s.at(b - 1) == u'\t'))
        --b;
    return s.mid(a, b - a);
}

// Replaces `term` where no letter touches it. `term` must not be empty, since its first and last
// characters are read.
void replaceWord(QString &s, const QString &term, const QString &by)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype i = s.indexOf(term, from);
        if (i < 0)
            return;
        const qsizetype end = i + term.size();
        // A side is checked only if the term itself has a letter there. "indicative " ends in a
        // blank, so the letter that follows it does not prevent the match.
        const bool before = term.front().isLetter() && i > 0 && s.at(i - 1).isLetter();
        const bool after = term.back().isLetter() && end < s.size() && s.at(end).isLetter();
        if (before || after) {
            from = i + 1;
            continue;
        }
        s.replace(i, term.size(), by);
        // Searching resumes after the inserted text. Otherwise the pair that maps "instrumental"
        // to itself would loop for ever.
        from = i + by.size();
    }
}

} // namespace

bool NatureInfo::isCrossReferenceOnly(const QStringList &glosses)
{
    // One gloss with a meaning of its own is enough for false. The blank in "see " keeps "seed"
    // from counting as a pointer.
    for (const QString &g : glosses) {
        if (!(g.startsWith(u"used in") || g.startsWith(u"lit. ") || g.startsWith(u"variant of")
              || g.startsWith(u"old variant") || g.startsWith(u"see ")))
            return false;
    }
    return true;
}

std::optional<QString> NatureInfo::fromDictionaryGloss(const QStringList &glosses, const WordClass &wordClass)
{
    // The five are counted before any are skipped, so a surname or a "CL:" note uses up a place.
    for (const QString &raw : glosses.mid(0, 5)) {
        QString g = trimBlanks(raw);
        // Leading remarks are dropped one after another: "(bound form) to teach" becomes "to
        // teach" and is then read as a verb. A bracket that is never closed ends the loop, which
        // could not advance otherwise.
        while (g.startsWith(u'(')) {
            const qsizetype close = g.indexOf(u')');
            if (close < 0)
                break;
            g = trimBlanks(g.mid(close + 1));
        }
        if (g.isEmpty())
            continue;
        bool skip = false;
        for (const char16_t *p : {u"variant", u"old variant", u"see ", u"CL:", u"surname", u"used in", u"abbr."})
            skip = skip || g.startsWith(QStringView(p));
        // A capital starts a name, but for the pronoun "I" ("I; me; my").
        const bool pronounI = g.front() == u'I' && (g.size() == 1 || !g.at(1).isLetter());
        if (skip || (g.front().isUpper() && !pronounI))
            continue;
        // The infinitive marker settles it without the tagger, so this works even when `wordClass`
        // is empty.
        if (g.startsWith(u"to "))
            return Loc::t(QStringLiteral("verbe"));
        // The earliest separator ends the head: "row; line" is judged on "row" alone, and at most
        // four words of the head are used.
        qsizetype cut = g.size();
        for (QChar c : {u',', u';', u'/', u'('}) {
            const qsizetype i = g.indexOf(c);
            if (i >= 0 && i < cut)
                cut = i;
        }
        const QString head = trimBlanks(g.left(cut));
        const QStringList words = head.split(u' ', Qt::SkipEmptyParts).mid(0, 4);
        const QString phrase = words.join(u' ');
        if (phrase.size() < 2 && !pronounI)
            continue;
        QList<Class> tags;
        // Without a tagger the list stays empty, and only the word endings tested last can still
        // decide.
        if (wordClass) {
            static const QRegularExpression edge(QStringLiteral("^\\W+|\\W+$"));
            for (const QString &w : words) {
                // Punctuation at the edges would hide the word from the tagger. A piece made of
                // nothing else gets no tag, so `tags` can be shorter than `words`.
                const QString bare = QString(w).remove(edge);
                if (bare.isEmpty())
                    continue;
                // The word is tagged within its phrase, not alone. One the tagger does not know is
                // kept as Other, so that a later word's tag does not move to the front.
                if (const std::optional<Class> c = wordClass(WordInSentence::first(bare, phrase), QStringLiteral("en")))
                    tags << *c;
                else
                    tags << Class::Other;
            }
        }
        const QString headWord = words.isEmpty() ? phrase : words.first();
        // "I", "but", "because": a closed class at the head of the gloss.
        if (!tags.isEmpty() && words.size() <= 2) {
            if (tags.first() == Class::Pronoun)
                return Loc::t(QStringLiteral("pronom"));
            if (tags.first() == Class::Conjunction)
                return Loc::t(QStringLiteral("conjonction"));
        }
        // A noun in any of the tagged words beats a verb at the head: tags Verb, Noun give "nom".
        // Moving this below the verb test would change such phrases.
        const bool anyNoun = tags.contains(Class::Noun);
        if (anyNoun)
            return Loc::t(QStringLiteral("nom"));
        if (!tags.isEmpty() && tags.first() == Class::Verb)
            return Loc::t(QStringLiteral("verbe"));
        if (tags.contains(Class::Adjective))
            return Loc::t(QStringLiteral("adjectif"));
        // An adverb tag alone is not enough; the word must end in "ly" or be listed. If it does
        // neither, the tests below still run.
        if (!tags.isEmpty() && tags.first() == Class::Adverb
            && (headWord.endsWith(u"ly") || englishAdverbs().contains(headWord.toLower())))
            return Loc::t(QStringLiteral("adverbe"));
        // Reached when the verb is not at the head and no noun or adjective was found.
        if (tags.contains(Class::Verb))
            return Loc::t(QStringLiteral("verbe"));
        // A last guess from the spelling, as for "painter" or "artist", for words the tags did not
        // settle.
        if (phrase.endsWith(u" person") || phrase.endsWith(u" people") || headWord.endsWith(u"er")
            || headWord.endsWith(u"ist"))
            return Loc::t(QStringLiteral("nom"));
    }
    return std::nullopt;
}

bool NatureInfo::isInflectionDescription(const QString &description)
{
    static const QSet<QString> terms = [] {
        QSet<QString> t;
        // The pieces of the literal are joined before the split, so each piece but the last must
        // end in a blank, or two terms would fuse into one.
        for (const QString &w : QStringLiteral(
                 "nominative genitive dative accusative instrumental prepositional locative vocative ablative "
                 "partitive singular plural dual first-person second-person third-person impersonal present past "
                 "tense future aorist imperfect indicative subjunctive conditional imperfective perfective "
                 "imperative infinitive masculine feminine neuter animate inanimate virile nonvirile "
                 "masculine-personal negative affirmative polite informal formal plain conjunctive te-form "
                 "potential passive causative causative-passive volitional form short long participle "
                 "adverbial active gerund transgressive comparative superlative inflection inflected "
                 "alternative and or of the a an")
                 .split(u' '))
            t.insert(w);
        return t;
    }();
    // The hyphen is not a separator, so "third-person" stays whole, as it is in the list.
    static const QRegularExpression cuts(QStringLiteral("[\\s,;/()]+"));
    const QStringList words = description.toLower().split(cuts, Qt::SkipEmptyParts);
    static const QSet<QString> connectors = {"and", "or", "of", "the", "a", "an", "alternative"};
    bool term = false;
    // One unknown word rejects the description: "genitive singular" passes, "member" does not.
    // Connectors are allowed but prove nothing, so "the" alone gives false, as does an empty text.
    for (const QString &w : words) {
        if (!terms.contains(w))
            return false;
        term = term || !connectors.contains(w);
    }
    return term;
}

QString NatureInfo::formLabel(const QString &description)
{
    QString s = description;
    if (Loc::baseLang() == u"fr") {
        // A term counts where it stands as a word: the French "forme" that
        // "te-form" gives is not cut by the later removal of "form".
        for (const auto &[english, french] : formLabelsFrench())
            replaceWord(s, english, french);
        // Removed terms leave gaps: "short form plural" turns into "court  pl." before this. The
        // loop is needed because one pass only shortens a run of three blanks to two.
        while (s.contains(QStringLiteral("  ")))
            s.replace(QStringLiteral("  "), QStringLiteral(" "));
        return trimBlanks(s);
    }
    // Interface languages other than French, Chinese included, keep the English terms and only
    // shorten some: "genitive singular" becomes "genitive sg."
    s.replace(QStringLiteral("singular"), QStringLiteral("sg."));
    s.replace(QStringLiteral("plural"), QStringLiteral("pl."));
    s.replace(QStringLiteral("indicative "), QString());
    // These replacements ignore word boundaries, yet either order gives "impf.", since "im"
    // followed by "pf." spells the same.
    s.replace(QStringLiteral("imperfective"), QStringLiteral("impf."));
    s.replace(QStringLiteral("perfective"), QStringLiteral("pf."));
    return s;
}
