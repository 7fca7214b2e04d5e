/*
 * Picks the English and Chinese hints for a French pronoun by walking a small table in order and
 * taking the first row that applies. Some rows count only if the sentence shows pronoun use, which
 * is judged from the hyphen or the word just before the looked-up one.
 */
#include "pronounhint.h"

#include "closedwordclasses.h"
#include "wordranges.h"

#include <QSet>

namespace PronounHint {

namespace {

struct Row
{
    QStringList forms;
    // True when the row counts only if readsAsPronoun agrees, as for "le", which may also be an
    // article.
    bool needsPronoun;
    QStringList english;
    QStringList chinese;
};

const QList<Row> &rows()
{
    // The order of the two "leur" rows matters: the checked one comes first, and the unchecked
    // "their" row answers when the check fails. Swapped, "their" would always win.
    static const QList<Row> r{
        {{"te", "t'", "t\u2019"}, false, {"you", "to you", "yourself"}, {"你", "给你", "你自己"}},
        {{"me", "m'", "m\u2019"}, false, {"me", "to me", "myself"}, {"我", "给我", "我自己"}},
        {{"se", "s'", "s\u2019"}, false, {"himself / herself", "themselves", "each other"}, {"自己", "互相"}},
        {{"nous"}, false, {"we", "us", "to us"}, {"我们", "给我们"}},
        {{"vous"}, false, {"you", "to you", "yourselves"}, {"你们", "您", "给你们"}},
        {{"lui"}, false, {"to him / to her", "him", "her"}, {"给他", "他", "她"}},
        {{"leur"}, true, {"to them", "them"}, {"给他们", "他们"}},
        {{"leur"}, false, {"their"}, {"他们的"}},
        {{"y"}, false, {"there", "to it", "about it"}, {"那里", "对此"}},
        {{"en"}, true, {"some", "of it", "from there"}, {"一些", "它", "从那里"}},
        {{"le", "l'", "l\u2019"}, true, {"it", "him"}, {"它", "他"}},
        {{"la"}, true, {"it", "her"}, {"它", "她"}},
        {{"les"}, true, {"them"}, {"它们", "他们"}},
    };
    return r;
}

// The word before `at` in the text, lower-cased, apostrophe kept.
QString previousWord(const QString &text, qsizetype at)
{
    qsizetype e = at;
    while (e > 0 && text[e - 1].isSpace())
        --e;
    qsizetype b = e;
    while (b > 0 && (text[b - 1].isLetter() || text[b - 1] == QLatin1Char('\'') || text[b - 1] == QChar(0x2019)))
        --b;
    // For "en" in "il n'en veut pas" this gives "n'". A comma just before the word gives an empty
    // string.
    return text.mid(b, e - b).toLower().replace(QChar(0x2019), QLatin1Char('\''));
}

} // namespace

bool readsAsPronoun(const QString &word, const QString &context)
{
    const std::optional<WordRanges::Range> r = WordRanges::rangeOfWord(word, context);
    if (!r)
        return false;
    // previousWord stops at a hyphen and would return an empty string for "donne-le", so this case
    // is settled first.
    if (r->start > 0 && context[r->start - 1] == QLatin1Char('-'))
        return true;
    static const QSet<QString> reflexives{"me", "m'", "te", "t'", "se", "s'"};
    QString prev = previousWord(context, r->start);
    return ClosedWordClasses::isFrenchSubjectPronoun(prev) || ClosedWordClasses::isFrenchNegation(prev)
           || reflexives.contains(prev);
}

std::optional<Glosses::PronounHints> frenchPronounHint(const QString &word, const QString &context)
{
    // Unset until a row asks for it, so words such as "nous" never cause a search of the sentence.
    std::optional<bool> pronoun;
    for (const Row &row : rows()) {
        if (!row.forms.contains(word))
            continue;
        if (row.needsPronoun) {
            if (!pronoun)
                pronoun = readsAsPronoun(word, context);
            if (!*pronoun)
                continue;
        }
        return Glosses::PronounHints{row.english, row.chinese};
    }
    return std::nullopt;
}

} // namespace PronounHint
