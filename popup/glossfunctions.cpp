/*
 * Shortens a dictionary gloss to its first item and chooses which Chinese equivalent a word gets.
 */
#include "glossfunctions.h"

#include "bilingual.h"
#include "graphemes.h"
#include "loc.h"
#include "trim.h"

#include <QRegularExpression>

namespace Gloss {

QString firstGloss(const QString &gloss, int maxChars)
{
    static const QRegularExpression separators(QStringLiteral("[;,/]"));
    const QString first = Trim::chars(gloss.section(separators, 0, 0), u" \t");
    if (Graphemes::count(first) <= maxChars)
        return first;
    // With a limit of 8, "to give up" is first cut to "to give " and then at its last blank,
    // giving "to give…"; a single long word has no blank and is cut mid-word.
    QString cut = Graphemes::firstCharacters(first, std::max(0, maxChars));
    const qsizetype blank = cut.lastIndexOf(u' ');
    if (blank >= 0)
        cut.truncate(blank);
    return cut + QChar(0x2026);
}

QString chineseEquivalent(const QString &modelLang, const QString &word, const QString &fallback)
{
    const QString lang = modelLang.isEmpty() ? QStringLiteral("zh") : modelLang;
    if (lang != u"fr")
        return fallback;
    const QString base = Loc::baseLang();
    if (base == u"en")
        return fallback;
    // A word the dictionary lacks yields an empty string here, not the fallback.
    if (base == u"zh")
        return Bilingual::frenchToChinese(word).value_or(QString());
    return {};
}

}
