#include "wordvalues.h"

#include "langrule.h"
#include "loc.h"
#include "shownword.h"

qint64 WordValues::seenCount(const SavedWord &w)
{
    return w.seen.value_or(0) + 1;
}

QString WordValues::placeKey(const SavedWord &w)
{
    return w.place.value_or(QStringLiteral("~"));
}

int WordValues::levelRank(const SavedWord &w)
{
    return int(w.mastery());
}

QString WordValues::sentenceText(const SavedWord &w)
{
    return w.context == w.word ? QString() : w.context;
}

QString WordValues::sentenceTranslation(const SavedWord &w)
{
    if (w.sentenceMeaning)
        return *w.sentenceMeaning;
    return w.sentenceAuto.value_or(QString());
}

// The order of `LangRule::pickTranslation`, worked out once.
TranslationPick::TranslationPick()
{
    for (const QString &key : {LangRule::myContentLang(), Loc::lang(), QStringLiteral("choisie")})
        if (!m_keys.contains(key))
            m_keys << key;
    for (const char *code : {"fr", "en", "zh-Hans", "zh-Hant", "th", "ja", "ru", "pl"}) {
        const QString c = QString::fromLatin1(code);
        if (LangRule::isMineOrLearned(c) && !m_keys.contains(c))
            m_keys << c;
    }
}

QString TranslationPick::text(const SavedWord &w) const
{
    if (!w.translations.isEmpty()) {
        for (const QString &key : m_keys) {
            const auto it = w.translations.constFind(key);
            if (it != w.translations.cend() && !it->isEmpty())
                return ShownWord::sense(w.lang, LangRule::shownTranslation(key, *it));
        }
    }
    return ShownWord::definition(w);
}
