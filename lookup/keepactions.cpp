/*
 * Carries out the star actions on looked-up words and sentences, between the kept-word store, the
 * bubble's model and the toasts. A word action asks or changes the store first, then brings the
 * model's saved flag and seen count into line with the outcome, and last tells the user. The store
 * is optional: without it toggling, starring and unstarring return before they touch the model.
 */
#include "keepactions.h"

#include "bubblepresenter.h"
#include "hoverlookup.h"
#include "loc.h"
#include "lookup.h"
#include "translationmodel.h"

namespace {

// What a translation line shows while its translation has not come ("…")
// or when none came ("—"): never a translation to keep.
bool isPlaceholder(const QString &text)
{
    // Trimmed first, so a placeholder with spaces around it, or a blank line, counts as no
    // translation too.
    const QString t = text.trimmed();
    return t.isEmpty() || t == QStringLiteral("…") || t == QStringLiteral("—");
}

// A word no dictionary knows ("lesie" read as English) shows no sense, no
// translation and no reading: its record would be an empty card to review.
bool holdsNothing(const QString &definition, const QHash<QString, QString> &translations,
                  const KeptReading &reading)
{
    // All four must be empty: a single translation or a pinyin reading alone is enough for a
    // record.
    return definition.trimmed().isEmpty() && translations.isEmpty() && reading.pinyin.trimmed().isEmpty()
           && reading.senses.isEmpty();
}

QString quoted(const QString &word)
{
    return QStringLiteral("« ") + word + QStringLiteral(" » ");
}

} // namespace

void KeepActions::toggle(TranslationModel &model, const QString &word, const QString &lang,
                         const QString &definition, const QString &context, const KeptReading &reading)
{
    KeptWords *kept = m_lookup.services().kept.get();
    if (!kept)
        return;
    // The model and the store can disagree, so both are looked at. Model saved but record gone:
    // only the model is cleared. Model unsaved but record present: nothing is written, and the
    // star just lights up.
    const bool inStore = kept->isSaved(word, lang, reading.pinyin);
    if (model.saved()) {
        if (inStore)
            kept->forget(word, lang, reading.pinyin);
        model.setSaved(false);
        model.setSeenCount(0);
        m_lookup.toast(quoted(word) + Loc::t(QStringLiteral("retiré")));
        return;
    }
    if (!inStore) {
        QHash<QString, QString> translations;
        for (const TranslationModel::Item &item : model.items()) {
            // The first candidate wins over the line's text: candidates "chat" and "matou" store
            // "chat".
            const QString text = item.candidates.isEmpty() ? item.text : item.candidates.first();
            if (isPlaceholder(text))
                continue;
            // Keyed by the item's id, so a later item with the same id would replace an earlier
            // one.
            translations.insert(item.id, text);
        }
        if (holdsNothing(definition, translations, reading)) {
            m_lookup.toast(quoted(word)
                           + Loc::t(QStringLiteral("n'est pas gardé : aucun dictionnaire ne le connaît (ni sens, ni traduction, ni lecture)")));
            return;
        }
        // When the store does not take the word, the model stays unsaved and no toast claims
        // otherwise.
        if (!kept->keep(word, lang, definition, translations, context, reading))
            return;
        // Only a record made just now starts at one; a word found already in the store skips this
        // and leaves the model's count as it was.
        model.setSeenCount(1);
    }
    model.setSaved(true);
    m_lookup.toast(QStringLiteral("☆  ") + quoted(word) + Loc::t(QStringLiteral("enregistré")) + kept->goalMessage());
}

void KeepActions::bump(TranslationModel &model, const QString &word, const QString &lang, const QString &reading)
{
    KeptWords *kept = m_lookup.services().kept.get();
    if (!kept)
        return;
    const std::optional<qint64> n = kept->bump(word, lang, reading);
    // No count means there is nothing new to show: model and toast are left alone.
    if (!n)
        return;
    model.setSeenCount(int(*n));
    m_lookup.toast(QStringLiteral("★  « ") + word + QStringLiteral(" » × ") + QString::number(*n));
}

void KeepActions::unbump(TranslationModel &model, const QString &word, const QString &lang, const QString &reading)
{
    KeptWords *kept = m_lookup.services().kept.get();
    if (!kept)
        return;
    const qint64 n = kept->unstar(word, lang, reading);
    // A result of 2 keeps the word saved and shows × 2; a result of 0 means no star is left, so
    // the flag and the count are both cleared.
    if (n != 0) {
        model.setSeenCount(int(n));
        m_lookup.toast(QStringLiteral("☆  « ") + word + QStringLiteral(" » × ") + QString::number(n));
        return;
    }
    model.setSaved(false);
    model.setSeenCount(0);
    m_lookup.toast(quoted(word) + Loc::t(QStringLiteral("retiré")));
}

void KeepActions::unkeepShown()
{
    const LookupState &s = m_lookup.state();
    KeptWords *kept = m_lookup.services().kept.get();
    const QString notYet = QStringLiteral("★ ") + Loc::t(QStringLiteral("Pas encore gardé"));
    if (s.sentenceBubble) {
        if (!s.currentShown || s.currentShown->result || !kept)
            return;
        const QString text = s.currentShown->sentence;
        const QString spoken = s.currentSpeech ? s.currentSpeech->second : QString();
        // Any speech code starting with "zh" is looked up as plain "zh", so "zh-CN" becomes "zh";
        // other codes pass unchanged, and no speech gives an empty language.
        const QString lang = spoken.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : spoken;
        if (!kept->isSaved(text, lang)) {
            m_lookup.toast(notYet);
            return;
        }
        const qint64 left = kept->unstar(text, lang);
        if (left > 0)
            m_lookup.toast(QStringLiteral("★ ×") + QString::number(left) + QStringLiteral("  ") + text);
        else
            m_lookup.toast(Loc::t(QStringLiteral("Phrase retirée")));
        return;
    }
    // The model is held weakly, so it may be gone; locking it keeps it alive until this call ends.
    const std::shared_ptr<TranslationModel> model = s.currentModel.lock();
    if (!model || !m_lookup.bubbles().shownBubble())
        return;
    if (model->saved())
        model->unbump();
    else
        m_lookup.toast(notYet);
}

bool KeepActions::saveStructure(const QString &structure, const QString &word, const QString &lang,
                                const QString &context)
{
    KeptWords *kept = m_lookup.services().kept.get();
    if (!kept)
        return false;
    // The context is cut down around the word; when the cut comes back empty, the whole context is
    // stored instead.
    const QString cut = HoverLookup::context(word, context);
    return kept->addStructure(structure, word, lang, cut.isEmpty() ? context : cut);
}
