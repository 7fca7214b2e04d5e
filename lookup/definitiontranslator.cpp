/*
 * Turns a bubble's senses into the definition language as one batch. translate trims them, finds
 * their common language with senseLanguage, then uses the cache or asks the sense translator; both
 * ways end in publish. The answer comes through a callback that holds only weak pointers, so the
 * lookup and the model are each locked before use and either may be gone.
 */
#include "definitiontranslator.h"

#include "languagerecognizer.h"
#include "loc.h"
#include "lookup.h"
#include "translationmodel.h"

#include <algorithm>

namespace {

void publish(TranslationModel &model, const QString &source, const QStringList &translations)
{
    model.setDefFrom(source);
    model.setDefTrans(translations);
    // Resizing comes last, once the model holds the new lines.
    model.onResize();
}

} // namespace

QString DefinitionTranslator::senseLanguage(const QStringList &senses) const
{
    const auto &recognizer = m_lookup.services().recognizer;
    if (!recognizer)
        return {};
    static const QStringList constraints = {QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("zh"),
                                            QStringLiteral("zh-Hant"), QStringLiteral("ja"), QStringLiteral("ru"),
                                            QStringLiteral("th"), QStringLiteral("pl")};
    // The senses are joined into one text, so a single language stands for the whole list.
    const QList<LanguageRecognizer::Hypothesis> found = recognizer->hypotheses(senses.join(QLatin1Char(' ')), constraints, 1);
    if (found.isEmpty())
        return {};
    const QString code = found.first().lang;
    // Traditional and simplified senses are sent alike.
    if (code.startsWith(QLatin1String("zh")))
        return QStringLiteral("zh-Hans");
    // A language outside the list becomes an empty code, on which translate stops.
    return constraints.contains(code) ? code : QString();
}

void DefinitionTranslator::translate(const std::shared_ptr<TranslationModel> &model, const QString &word,
                                     const QStringList &senses, const QString &lang)
{
    QStringList trimmed;
    for (const QString &sense : senses) {
        const QString t = sense.trimmed();
        // One blank sense abandons the whole batch, since the answer is later checked against the
        // number of senses.
        if (t.isEmpty())
            return;
        trimmed << t;
    }
    if (trimmed.isEmpty())
        return;
    const std::optional<QString> target = Loc::definitionLang(lang);
    if (!target)
        return;
    const QString source = senseLanguage(trimmed);
    // Two Chinese codes count as one language, so zh-Hans senses are not sent for a zh-Hant
    // target.
    if (source.isEmpty() || source == *target
        || (source.startsWith(QLatin1String("zh")) && target->startsWith(QLatin1String("zh"))))
        return;

    const QString key = word + QLatin1Char('|') + lang + QLatin1Char('|') + *target;
    // The cache is read before the translator is checked, so a remembered answer shows even when
    // no translator is configured.
    if (const auto hit = m_cache.constFind(key); hit != m_cache.constEnd()) {
        publish(*model, source, *hit);
        return;
    }
    const auto &translator = m_lookup.services().senseTranslator;
    if (!translator || !translator->configured())
        return;
    const std::weak_ptr<Lookup> weakLookup = m_lookup.weak_from_this();
    const std::weak_ptr<TranslationModel> weakModel = model;
    const qsizetype count = trimmed.size();
    const QString pair = source + QStringLiteral(" → ") + *target;
    translator->translate(
        trimmed, source, *target,
        [weakLookup, weakModel, key, source, count, pair](std::optional<QStringList> answer) {
            const auto lookup = weakLookup.lock();
            // For three senses, two lines or three with one blank are both refused. A refused
            // answer is not cached, so a later call asks again.
            const bool whole = answer && answer->size() == count
                && std::none_of(answer->cbegin(), answer->cend(), [](const QString &l) { return l.trimmed().isEmpty(); });
            if (!whole) {
                if (lookup)
                    lookup->log(QStringLiteral("sens non traduits (%1) : rien de publié").arg(pair));
                return;
            }
            if (lookup) {
                // Stored whether or not the bubble is still there, so the next bubble for the same
                // key gets it at once.
                lookup->definitions().m_cache.insert(key, *answer);
                lookup->log(QStringLiteral("sens traduits (%1) : %2").arg(pair).arg(count));
            }
            if (const auto m = weakModel.lock())
                publish(*m, source, *answer);
        },
        // Nobody waits once the bubble's model is gone.
        [weakModel] { return !weakModel.expired(); });
}
