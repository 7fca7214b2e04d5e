#include "latinreadings.h"

#include "hoverservices.h"

int LatinReadings::knownWords(const QString &text, const QString &language)
{
    const auto services = HoverServices::get();
    const std::function<bool(const QString &)> *has = language == u"fr-FR"   ? &services->frenchLexiconHas
                                                      : language == u"en-US" ? &services->englishLexiconHas
                                                      : language == u"pl-PL" ? &services->polishLexiconHas
                                                                             : nullptr;
    if (!has)
        return -1;
    if (!*has)
        return 0;
    // The word lists hold composed forms; a recogniser may give a letter and
    // its accent apart.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    int known = 0;
    for (qsizetype i = 0; i < composed.size();) {
        const auto letter = [&](qsizetype at) { return composed[at].isLetter() || composed[at].isMark(); };
        if (!letter(i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < composed.size() && letter(end))
            ++end;
        // As written first: a name keeps its capital in the list.
        const QString word = composed.mid(i, end - i);
        const QString lower = word.toLower();
        known += (*has)(word) || (lower != word && (*has)(lower)) ? 1 : 0;
        i = end;
    }
    return known;
}
