#include "placedetect.h"

#include "places.h"

#include <QStringList>

namespace {

const QStringList &placeHints()
{
    static const QStringList l = QString::fromUtf8(
                                     "city|town|village|region|province|country|capital|state of|county|river|island|"
                                     "prefecture|continent|municipality|district|mountain|lake|sea|ocean|peninsula|"
                                     "département|ville|région|pays|capitale|commune|fleuve|île|état d|montagne|océan|mer ")
                                     .split(u'|');
    return l;
}

const QStringList &personHints()
{
    static const QStringList l = QString::fromUtf8("surname|given name|emperor|poet|dynasty|philosopher|writer|painter|"
                                                   "nom de famille|prénom|empereur|poète|dynastie")
                                     .split(u'|');
    return l;
}

bool isUpper(QChar c)
{
    return c.isUpper() || (c.toUpper() == c && c.toLower() != c);
}

bool anyOf(const QString &text, const QStringList &keywords)
{
    for (const QString &k : keywords)
        if (PlaceDetect::containsKeyword(text, k))
            return true;
    return false;
}

bool wordLetter(QChar c)
{
    const ushort u = c.unicode();
    return c.isLetter() && (u < 0x0250 || (u >= 0x0400 && u <= 0x04FF) || (u >= 0x1E00 && u <= 0x1EFF));
}

} // namespace

bool PlaceDetect::containsKeyword(const QString &text, const QString &keyword)
{
    if (keyword.isEmpty())
        return false;
    const bool atWordStart = wordLetter(keyword.front());
    for (qsizetype at = text.indexOf(keyword); at >= 0; at = text.indexOf(keyword, at + 1)) {
        if (!atWordStart || at == 0 || !text.at(at - 1).isLetter())
            return true;
    }
    return false;
}

bool PlaceDetect::isPlace(const QString &word, const QString &lang, const QString &gloss, const EntryList &entries)
{
    if (Places::shared().lookupCapitalized(word))
        return true;
    if (lang == u"zh") {
        for (const Entry &e : entries) {
            if (e.pinyin.isEmpty() || !isUpper(e.pinyin.front()))
                continue;
            const QString text = e.defs.join(QStringLiteral(" ; ")).toLower();
            if (anyOf(text, personHints()))
                return false;
            if (anyOf(text, placeHints()))
                return true;
            if (e.defs.isEmpty())
                return false;
            const QString &first = e.defs.first();
            return !first.isEmpty() && isUpper(first.front()) && first.toUcs4().size() < 31;
        }
        return false;
    }
    if (word.isEmpty())
        return false;
    const QChar first = word.front();
    if (!isUpper(first) && first.isLetter() && lang != u"th" && lang != u"ja")
        return false;
    const QString text = gloss.left(400).toLower();
    if (anyOf(text, personHints()))
        return false;
    return anyOf(text, placeHints());
}
