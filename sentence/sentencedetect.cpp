/*
 * Decides the language of a selected text by a fixed order of script tests, the first match
 * winning. Kana are tested before Han because Japanese mixes the two. The recogniser sees only
 * text that no script test settled, and English is the answer when nothing else fits.
 */
#include "sentencedetect.h"

#include "cedict.h"
#include "charscripts.h"
#include "graphemes.h"
#include "hoverlookup.h"
#include "languagerecognizer.h"

#include <algorithm>

namespace SentenceDetect {

QString language(const QString &text, const QString &fullLine, const Options &options)
{
    const QStringList chars = Graphemes::characters(text);
    const auto any = [](const QStringList &list, const auto &test) {
        return std::any_of(list.cbegin(), list.cend(), [&test](const QString &c) { return test(QStringView(c)); });
    };
    const auto han = [](QStringView c) { return CEDict::isHan(c); };
    // Not subject to jaMode, which only governs the guesses about Han text below.
    if (any(chars, isKana))
        return QStringLiteral("ja");
    const bool onlyHan = std::all_of(chars.cbegin(), chars.cend(), [](const QString &c) {
        const QChar first = c.at(0);
        return CEDict::isHan(QStringView(c)) || first.isSpace() || first.isPunct();
    });
    // 東京 selected in 東京の空 has no kana of its own, but の in the line makes it Japanese.
    if (onlyHan && any(Graphemes::characters(fullLine), isKana) && options.jaMode != 2)
        return QStringLiteral("ja");
    if (any(chars, isCyrillic))
        return QStringLiteral("ru");
    if (options.plMode != 2 && HoverLookup::hasPolishLetters(text))
        return QStringLiteral("pl");
    if (any(chars, han)) {
        if (options.prefHan == u"ja" && options.jaMode != 2)
            return QStringLiteral("ja");
        // A text that the conversion changes holds a traditional form; one written alike in both
        // scripts falls through to zh-Hans.
        if (options.toSimplified && options.toSimplified(text) != text)
            return QStringLiteral("zh-Hant");
        return QStringLiteral("zh-Hans");
    }
    if (any(chars, isThai))
        return QStringLiteral("th");
    if (options.recognizer) {
        const auto found = options.recognizer->hypotheses(text, {QStringLiteral("fr"), QStringLiteral("en")}, 1);
        if (!found.isEmpty() && found.first().lang == u"fr")
            return QStringLiteral("fr");
    }
    return QStringLiteral("en");
}

}
