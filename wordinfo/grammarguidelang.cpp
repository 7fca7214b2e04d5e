/*
 * Picks one of six guide codes, from the language code when that suffices, otherwise from the
 * word's characters.
 */
#include "grammarguidelang.h"

#include <QStringList>

QString GrammarGuideLang::forWord(const QString &lang, const QString &word)
{
    static const QStringList guides{QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en"),
                                    QStringLiteral("th"), QStringLiteral("ja"), QStringLiteral("ru")};
    if (guides.contains(lang))
        return lang;
    if (lang.startsWith(u"zh"))
        return QStringLiteral("zh");
    // The first character inside a listed range decides and others are skipped: "1й" passes over
    // the digit and gives ru. An empty word falls through to fr.
    for (const char32_t c : word.toUcs4()) {
        if (c >= 0x3040 && c <= 0x30FF)
            return QStringLiteral("ja");
        if (c >= 0x0E00 && c <= 0x0E7F)
            return QStringLiteral("th");
        if (c >= 0x0400 && c <= 0x04FF)
            return QStringLiteral("ru");
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF))
            return QStringLiteral("zh");
    }
    return QStringLiteral("fr");
}
