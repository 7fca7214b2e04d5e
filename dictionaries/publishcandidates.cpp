/*
 * Merges new translation candidates for a word with those its line already holds and writes the
 * result to the bubble's model. publishCandidates() cleans the new texts, puts the user's choice
 * in front, fills the short main list and then the longer extra one, and only then sets the line;
 * a missing model or line ends it before anything is written. Both lists compare texts without
 * regard to case, so the first spelling met is the one kept.
 */
#include "publishcandidates.h"

#include "candidatemodel.h"
#include "cedict.h"
#include "cedictclean.h"
#include "platform.h"

#include <QSet>
#include <QVariantMap>

namespace {

// The text of a line without candidates, and so skipped wherever candidates are collected.
const QString kNone = QStringLiteral("—");
const QString kEllipsis = QStringLiteral("…");

QString numbered(const QStringList &candidates)
{
    static const QString marks[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
    if (candidates.isEmpty())
        return kNone;
    QStringList parts;
    // The bound of three also keeps i inside marks.
    for (qsizetype i = 0; i < candidates.size() && i < 3; ++i)
        parts << marks[i] + QLatin1Char(' ') + candidates[i];
    return parts.join(QStringLiteral("   "));
}

} // namespace

std::optional<QString> chosenTranslation(const QString &word, const QString &lang)
{
    if (!Platform::isInstalled() || !Platform::get().defaults)
        return std::nullopt;
    const QVariantMap chosen = Platform::get().defaults->object(QStringLiteral("chosenTranslations")).toMap();
    const QVariant v = chosen.value(word + QLatin1Char('|') + lang);
    // A missing entry gives an invalid variant, which is not a string either and so ends as none.
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

void publishCandidates(const QStringList &candidates, const QString &word, const QString &lang,
                       const std::function<CandidateModel *()> &model, bool alsoTraditional, const CEDict &dict,
                       const QString &source)
{
    QStringList cleaned;
    for (const QString &c : candidates)
        cleaned << CEDictClean::stripBrackets(c);

    QStringList c = cleaned;
    if (const std::optional<QString> chosen = chosenTranslation(word, lang)) {
        const QString lower = chosen->toLower();
        c.removeIf([&](const QString &x) { return x.toLower() == lower; });
        c.prepend(*chosen);
    }

    // With the choice "script" and the candidates book, Book, letter, script, volume, this gives
    // script, book, letter: Book repeats book, and volume is left for the extra list.
    QStringList main;
    QSet<QString> mainLower;
    for (const QString &x : c) {
        if (main.size() >= 3)
            break;
        if (x.isEmpty() || x == kNone || mainLower.contains(x.toLower()))
            continue;
        main << x;
        mainLower.insert(x.toLower());
    }

    CandidateModel *m = model ? model() : nullptr;
    if (!m)
        return;
    std::optional<CandidateModel::Line> item = m->line(lang);
    if (!item)
        return;
    const QStringList old = item->candidates + item->more;

    // A lone new candidate is joined by one the line held before: a new "book" over an old "book"
    // and "volume" gives both. With no new one, up to two old ones stay.
    if (main.size() <= 1) {
        for (const QString &o : old) {
            if (main.size() >= 2)
                break;
            const QString x = CEDictClean::stripBrackets(o);
            if (x.isEmpty() || x == kNone || x == kEllipsis || mainLower.contains(x.toLower()))
                continue;
            main << x;
            mainLower.insert(x.toLower());
        }
    }

    QStringList more;
    QSet<QString> moreLower;
    // New candidates come first, so the old ones are the first to fall to the limit of six.
    for (const QString &x : cleaned + old) {
        if (more.size() >= 6)
            break;
        const QString lower = x.toLower();
        if (x.isEmpty() || x == kNone || x == kEllipsis || mainLower.contains(lower) || moreLower.contains(lower))
            continue;
        more << x;
        moreLower.insert(lower);
    }

    item->more = more;
    item->candidates = main;
    item->text = numbered(main);
    item->source = main.isEmpty() ? QString() : source;
    // item is a local copy, so the model's line changes only here.
    m->setLine(*item);

    if (alsoTraditional && lang == QLatin1String("zh-Hans")) {
        if (std::optional<CandidateModel::Line> hant = m->line(QStringLiteral("zh-Hant"))) {
            QStringList trad;
            for (const QString &x : main) {
                // Two simplified texts can share one traditional form; repeats are dropped before
                // numbering.
                const QString t = dict.convertScript(x, CEDict::Script::Traditional);
                if (!trad.contains(t))
                    trad << t;
            }
            hant->candidates = trad;
            hant->text = numbered(trad);
            hant->source = item->source;
            m->setLine(*hant);
        }
    }
    m->onResize();
}
