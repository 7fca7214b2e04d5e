/*
 * Keeps one process-wide set of sources behind a mutex and asks them in turn: the language's
 * conjugator, then the lemma, then the word itself.
 */
#include "baseform.h"

#include <QMutex>

namespace {

QMutex &lock()
{
    static QMutex m;
    return m;
}

BaseFormSources &current()
{
    static BaseFormSources s;
    return s;
}

} // namespace

void BaseFormSources::install(BaseFormSources sources)
{
    QMutexLocker l(&lock());
    current() = std::move(sources);
}

BaseFormSources BaseFormSources::installed()
{
    QMutexLocker l(&lock());
    return current();
}

QString baseForm(const QString &word, const QString &lang, const QString &sentence)
{
    // A copy taken under the lock, so the sources run unlocked and an install meanwhile does not
    // affect this call.
    const BaseFormSources s = BaseFormSources::installed();
    std::optional<QString> found;
    if (lang == QLatin1String("fr") && s.frenchInfinitive)
        found = s.frenchInfinitive(word, sentence);
    else if (lang == QLatin1String("en") && s.englishInfinitive)
        found = s.englishInfinitive(word, sentence);
    if (found)
        return *found;
    if (s.lemma) {
        const std::optional<QString> lemma = s.lemma(word, sentence, lang);
        if (lemma && !lemma->isEmpty())
            return *lemma;
    }
    return word;
}
