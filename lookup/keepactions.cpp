#include "keepactions.h"

#include "loc.h"
#include "lookup.h"
#include "translationmodel.h"

namespace {

const QString kPending = QStringLiteral("…");

QString quoted(const QString &word)
{
    return QStringLiteral("« ") + word + QStringLiteral(" » ");
}

} // namespace

void KeepActions::toggle(TranslationModel &model, const QString &word, const QString &lang,
                         const QString &definition, const QString &context)
{
    WordKeeper *kept = m_lookup.services().kept.get();
    if (!kept)
        return;
    const bool inStore = kept->isSaved(word, lang);
    if (model.saved()) {
        if (inStore)
            kept->forget(word, lang);
        model.setSaved(false);
        model.setSeenCount(0);
        m_lookup.toast(quoted(word) + Loc::t(QStringLiteral("retiré")));
        return;
    }
    if (!inStore) {
        QHash<QString, QString> translations;
        for (const TranslationModel::Item &item : model.items()) {
            if (item.text == kPending)
                continue;
            translations.insert(item.id, item.candidates.isEmpty() ? item.text : item.candidates.first());
        }
        if (!kept->keep(word, lang, definition, translations, context))
            return;
        model.setSeenCount(1);
    }
    model.setSaved(true);
    m_lookup.toast(QStringLiteral("☆  ") + quoted(word) + Loc::t(QStringLiteral("enregistré")) + kept->goalMessage());
}

void KeepActions::bump(TranslationModel &model, const QString &word, const QString &lang)
{
    WordKeeper *kept = m_lookup.services().kept.get();
    if (!kept)
        return;
    const std::optional<qint64> n = kept->bump(word, lang);
    if (!n)
        return;
    model.setSeenCount(int(*n));
    m_lookup.toast(QStringLiteral("★  « ") + word + QStringLiteral(" » × ") + QString::number(*n));
}

void KeepActions::unbump(TranslationModel &model, const QString &word, const QString &lang)
{
    WordKeeper *kept = m_lookup.services().kept.get();
    if (!kept)
        return;
    const qint64 n = kept->unstar(word, lang);
    if (n != 0) {
        model.setSeenCount(int(n));
        m_lookup.toast(QStringLiteral("☆  « ") + word + QStringLiteral(" » × ") + QString::number(n));
        return;
    }
    model.setSaved(false);
    model.setSeenCount(0);
    m_lookup.toast(quoted(word) + Loc::t(QStringLiteral("retiré")));
}
