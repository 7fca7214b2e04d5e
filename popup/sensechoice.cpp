/*
 * Records the user's chosen translation and shows it at once. For a word already kept, with a
 * sentence and a store at hand, saveSense() first tries to add the sense together with that
 * sentence. If that is not possible or gets no reply, it remembers the choice, keeps the word if
 * needed and stores the plain translation.
 */
#include "sensechoice.h"

#include "chosentranslation.h"
#include "hoverlookup.h"
#include "keptwords.h"
#include "loc.h"
#include "platform.h"

namespace SenseChoice {

QStringList chosenFirst(const QStringList &candidates, const QString &text)
{
    QStringList out{text};
    for (const QString &c : candidates)
        if (c != text)
            out.append(c);
    // The former count decides, not the new one: three candidates and a new text give four
    // entries, all kept, while a, b, c, d with c chosen become c, a, b.
    if (candidates.size() >= 4)
        out = out.mid(0, 3);
    return out;
}

namespace {
void reorder(TranslationModel &model, const QString &text, const QString &target)
{
    // Edited as a copy, because setItems() compares it with the current list and signals only a
    // difference. Without a line for the target, nothing changes.
    QList<TranslationModel::Item> items = model.items();
    for (TranslationModel::Item &item : items) {
        if (item.id == target) {
            item.candidates = chosenFirst(item.candidates, text);
            model.setItems(items);
            return;
        }
    }
}

void toast(const QString &text, double seconds)
{
    if (const Platform &p = Platform::get(); p.toasts)
        p.toasts->show(text, seconds);
}
}

void saveSense(TranslationModel &model, const QString &text, const QString &target)
{
    const QString lang = model.lang.isEmpty() ? QStringLiteral("zh") : model.lang;
    KeptWords *store = KeptWords::get();
    const QString head = QStringLiteral("★  « ") + model.headword + QStringLiteral(" » = ") + text;
    if (model.saved() && !model.context.isEmpty() && store) {
        const QString sentence = HoverLookup::context(model.headword, model.context);
        if (const auto reply = store->addSense(model.headword, lang, target, text, sentence)) {
            ChosenTranslation::set(model.headword, target, text);
            reorder(model, text, target);
            const QString note = reply->isNew
                ? Loc::t(QStringLiteral("sens n° %d, gardé avec cette phrase")).replace(QStringLiteral("%d"),
                                                                                      QString::number(reply->number))
                : Loc::t(QStringLiteral("phrase ajoutée pour Ruzera"));
            toast(head + QStringLiteral("  ·  ") + note, 2.2);
            model.onResize();
            return;
        }
    }
    ChosenTranslation::set(model.headword, target, text);
    reorder(model, text, target);
    if (!model.saved())
        model.save();
    // Asked again because save() is a replaceable action that may have done nothing; a word that
    // is still not kept gets no stored translation.
    if (model.saved() && store)
        store->setTranslation(model.headword, lang, target, text);
    toast(head, 1.4);
    model.onResize();
}

}
