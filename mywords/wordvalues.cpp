/*
 * Turns a kept word's stored fields into the values it shows and sorts by, and picks which of its
 * translations to display. The picker gathers its language keys once, in its constructor, and
 * text() then walks them for each word. A settings change therefore needs a new picker.
 */
#include "wordvalues.h"

#include "englishfallback.h"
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
    // A context that only repeats the word is no sentence and gives an empty text.
    return w.context == w.word ? QString() : w.context;
}

QString WordValues::sentenceTranslation(const SavedWord &w)
{
    // A meaning that is set wins even when empty; the automatic one serves only when none is set.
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
    m_reader = LangRule::baseCode(Loc::lang());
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
            // An empty translation counts as missing, so the next key gets its turn.
            if (it == w.translations.cend() || it->isEmpty())
                continue;
            const QString shown = ShownWord::sense(w.lang, LangRule::shownTranslation(key, *it));
            // A translation in another language than the reader's says
            // which ("sacoche (fr)"), as the English glosses shown for want
            // of one do; those already carry their mark.
            const QString language = LangRule::baseCode(key);
            // With "ru" as reader, a translation under "ru" returns bare and one under "fr" gains
            // " (fr)". An empty reader marks nothing.
            if (m_reader.isEmpty() || key == u"choisie" || language == m_reader
                || EnglishFallback::holdsMarked(shown))
                return shown;
            return shown + QStringLiteral(" (") + language + u')';
        }
    }
    return ShownWord::definition(w);
}
