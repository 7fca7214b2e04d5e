/*
 * Builds the French question that asks the AI to translate one word in its sentence, cuts the
 * reply into a short list and keeps it for the run. A call to choose goes from cache key to cached
 * list or, failing that, through the prompt to one of two back ends. Both replies reach the same
 * handler, which parses, stores and publishes. The cache takes no lock, so it relies on its
 * callers staying on one thread.
 */
#include "glossprompt.h"

#include "ai.h"
#include "localmodel.h"
#include "wordranges.h"
#include "workterms.h"

#include <QHash>

namespace GlossPrompt {

// Goes out only through AI::ask; the Apple model receives the prompt text alone, so an instruction
// both must follow belongs in prompt.
const QString kSystemPrompt =
    QStringLiteral("Tu es un traducteur précis. Réponds uniquement par les traductions demandées.");

namespace {

bool isEdgeNoise(QChar c)
{
    static const QString quotes = QStringLiteral("«»\"“”");
    return c.isSpace() || quotes.contains(c);
}

QString trimNoise(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isEdgeNoise(s[b]))
        ++b;
    while (e > b && isEdgeNoise(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// The length of a leading enumeration mark, 0 when there is none: a circled
// number, one or two digits with ")" (or with "." and a blank), or a dash
// and a blank. A translation that merely begins with a digit ("1984",
// "3D") has none.
qsizetype enumerationMark(const QString &s)
{
    if (s.isEmpty())
        return 0;
    const char16_t c = s[0].unicode();
    // ① to ⑳, then ❶ to ➓: each is a single UTF-16 unit, so a length of 1 removes it whole.
    if ((c >= 0x2460 && c <= 0x2473) || (c >= 0x2776 && c <= 0x2793))
        return 1;
    if ((c == u'-' || c == u'–' || c == u'•') && s.size() > 1 && s[1].isSpace())
        return 1;
    // Stopping at two digits keeps years: "1984" leaves d at 2 on an "8", which is no mark, while
    // "12) chat" gives 3.
    qsizetype d = 0;
    while (d < s.size() && d < 2 && s[d].isDigit())
        ++d;
    if (d == 0 || d >= s.size())
        return 0;
    if (s[d] == QLatin1Char(')'))
        return d + 1;
    // The blank keeps decimals whole: "3.5" has a digit after the point and returns 0.
    if (s[d] == QLatin1Char('.') && (d + 1 == s.size() || s[d + 1].isSpace()))
        return d + 1;
    return 0;
}

// Trims twice because quotes may stand outside or inside the mark: "« 1) “chat” »" becomes "1)
// “chat”", then "chat".
QString cleanItem(const QString &piece)
{
    QString s = trimNoise(piece);
    if (const qsizetype mark = enumerationMark(s))
        s = trimNoise(s.mid(mark));
    return s;
}

} // namespace

QString promptLanguageName(const QString &target)
{
    static const QHash<QString, QString> names{
        {"fr", "français"},          {"en", "anglais"},
        {"zh-Hans", "chinois simplifié"}, {"zh-Hant", "chinois traditionnel"},
        {"th", "thaï"},              {"ja", "japonais"},
        {"ru", "russe"},             {"pl", "polonais"},
    };
    return names.value(target, target);
}

QString prompt(const QString &word, const QString &context, const QString &target, const QString &form)
{
    QString marked = context;
    auto r = form.isEmpty() ? std::nullopt : WordRanges::rangeOfWord(form, context);
    QString shown = form;
    if (!r) {
        r = WordRanges::rangeOfWord(word, context);
        shown = word;
    }
    // The marked word replaces the range found: for "restons" at 5, length 7, in "Nous restons
    // ici", left(5) and mid(12) surround it, giving "Nous 【restons】 ici".
    if (r)
        marked = context.left(r->start) + QStringLiteral("【") + shown + QStringLiteral("】")
                 + context.mid(r->start + r->length);
    const std::shared_ptr<const WorkTerms> terms = WorkTerms::get();
    const QString work = terms->translationContext ? terms->translationContext() : QString();
    // The bar requested here is the one parseTranslationAnswer splits at. A definition follows the
    // same bar, so it becomes an item of its own and takes one of the three places.
    return QStringLiteral("Phrase : « ") + marked + QStringLiteral(" »\nTraduis en ") + promptLanguageName(target)
           + QStringLiteral(" le mot entre 【 】, avec le sens qu'il a dans CETTE phrase "
                            "(regarde sa fonction : pronom, article, verbe…). Donne 2 ou 3 traductions, de la plus "
                            "probable à la moins probable "
                            "(la première = celle qui convient ICI ; les autres = des sens voisins ou possibles). "
                            "Si c'est un nom propre, une marque ou le titre d'une œuvre (film, manga, série, livre), "
                            "donne son nom officiel "
                            "dans cette langue (souvent le même qu'en anglais), jamais une traduction mot à mot. "
                            "Si c'est un terme technique ou du jargon (informatique, médecine, finance, jeu…) dont la "
                            "traduction seule "
                            "ne dit pas le sens, ajoute après la traduction, séparée par « | », une définition de 3 à "
                            "8 mots de ce que c'est ICI. "
                            "Réponds uniquement par les traductions séparées par « | », sans commentaire.")
           + work;
}

std::optional<QStringList> parseTranslationAnswer(const std::optional<QString> &answer)
{
    // Tested before bars turn into line feeds, so "chat||chien" is not refused as holding a blank
    // line; its empty piece is skipped below.
    if (!answer || AI::isUnusableAnswer(answer) || answer->contains(QStringLiteral("\n\n")))
        return std::nullopt;
    QString text = *answer;
    text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    QStringList kept;
    for (const QString &piece : text.split(QLatin1Char('\n'))) {
        const QString item = cleanItem(piece);
        // An overlong item is dropped whole, not cut, and takes none of the three places.
        if (!item.isEmpty() && item.size() < 49)
            kept << item;
        if (kept.size() == 3)
            break;
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

Cache &Cache::shared()
{
    static Cache cache;
    return cache;
}

QString Cache::key(const QString &target, const QString &word, const QString &context)
{
    return target + QLatin1Char('|') + word + QLatin1Char('|') + context;
}

std::optional<QStringList> Cache::find(const QString &key) const
{
    const auto it = m_map.constFind(key);
    if (it == m_map.constEnd())
        return std::nullopt;
    return *it;
}

void Cache::store(const QString &key, const QStringList &value)
{
    // Checked before inserting, so the map can reach 301 keys; the next store empties it and
    // leaves one.
    if (m_map.size() > kMaxKeys)
        m_map.clear();
    m_map.insert(key, value);
}

void choose(const QString &word, const QString &context, const QString &target,
            std::function<void(const QStringList &)> publish, std::function<void()> finished, const QString &form)
{
    const QString key = Cache::key(target, word, context);
    auto end = [finished] {
        if (finished)
            finished();
    };
    if (const std::optional<QStringList> cached = Cache::shared().find(key)) {
        publish(*cached);
        end();
        return;
    }
    // An unusable reply is neither stored nor published: what is shown stays, and a later call
    // asks again.
    auto handle = [key, publish, end](std::optional<QString> answer) {
        if (const std::optional<QStringList> list = parseTranslationAnswer(answer)) {
            Cache::shared().store(key, *list);
            publish(*list);
        }
        end();
    };
    const QString text = prompt(word, context, target, form);
    const AIProvider provider = AI::effectiveProvider();
    if (provider == AIProvider::apple) {
        Grammar::askAppleModel(text, std::move(handle));
        return;
    }
    AI::ask(provider, text, kSystemPrompt, AI::defaultMaxTokens, std::nullopt,
            [handle = std::move(handle)](const QString &a) { handle(a); });
}

} // namespace GlossPrompt
