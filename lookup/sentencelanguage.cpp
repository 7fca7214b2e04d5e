/*
 * Tries script tests in a fixed order over the characters of the sentence, the first match
 * deciding, and asks the recogniser only when none matches. One character is enough: "OK 很好" gives
 * "zh".
 */
#include "sentencelanguage.h"

#include "cedict.h"
#include "charscripts.h"
#include "graphemes.h"
#include "hoverlookup.h"
#include "languagerecognizer.h"
#include "settings.h"

#include <algorithm>

QString sentenceLanguage(const QString &text, const QString &fullLine, const Settings &settings,
                         LanguageRecognizer *recognizer)
{
    const QStringList chars = Graphemes::characters(text);
    const auto any = [&chars](bool (*test)(QStringView)) {
        return std::any_of(chars.cbegin(), chars.cend(), [test](const QString &c) { return test(c); });
    };
    // Kana before Han: Japanese is written with both.
    if (any(isKana))
        return QStringLiteral("ja");
    if (any(isCyrillic))
        return QStringLiteral("ru");
    if (settings.plMode.get() != 2 && HoverLookup::hasPolishLetters(text))
        return QStringLiteral("pl");
    if (any([](QStringView c) { return CEDict::isHan(c); }))
        return QStringLiteral("zh");
    if (any(isThai))
        return QStringLiteral("th");
    if (!recognizer)
        return {};
    QStringList latin = {QStringLiteral("fr"), QStringLiteral("en")};
    // Polish without its special letters gets past the test above, so it is offered here too
    // unless switched off.
    if (settings.plMode.get() != 2)
        latin << QStringLiteral("pl");
    // The whole line is preferred because more text gives the recogniser more to go on.
    const auto found = recognizer->hypotheses(fullLine.isEmpty() ? text : fullLine, latin, 1);
    return found.isEmpty() ? QString() : found.first().lang;
}
