/*
 * Turns the detector's three best languages into hypotheses: each share is rescaled to the part of
 * the text whose language was recognised, and a language is returned only if the caller's
 * constraints name its code.
 */
#include "cld2languagerecognizer.h"

#include <cstdio> // the detector's header uses FILE without including it
#include <cld2/public/compact_lang_det.h>

QList<LanguageRecognizer::Hypothesis> Cld2LanguageRecognizer::hypotheses(const QString &text,
                                                                        const QStringList &constraints,
                                                                        int maxCount) const
{
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language langs[3];
    int percents[3];
    double scores[3];
    int textBytes = 0;
    bool reliable = false;
    // QString::toUtf8 always gives valid UTF-8, which this entry requires.
    CLD2::ExtDetectLanguageSummary(utf8.constData(), int(utf8.size()), true, nullptr, 0, langs, percents, scores,
                                   nullptr, &textBytes, &reliable);

    int known = 0;
    for (int i = 0; i < 3; ++i)
        if (langs[i] != CLD2::UNKNOWN_LANGUAGE)
            known += percents[i];
    QList<Hypothesis> out;
    if (known <= 0)
        return out;
    for (int i = 0; i < 3 && out.size() < maxCount; ++i) {
        if (langs[i] == CLD2::UNKNOWN_LANGUAGE || percents[i] <= 0)
            continue;
        const QString code = QString::fromLatin1(CLD2::LanguageCode(langs[i]));
        // Dropped after it was counted in `known`, so the returned values may add up to less than
        // 1.
        if (!constraints.contains(code))
            continue;
        // Shares of 60 and 20 make `known` 80: the first becomes 0.75, or 0.375 when unreliable.
        double p = double(percents[i]) / known;
        if (!reliable)
            p /= 2;
        out.append({code, p});
    }
    return out;
}
