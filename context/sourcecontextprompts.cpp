/*
 * Builds the French passages that tell the AI which work a text comes from, which official terms
 * to use and which translations to avoid. The explanation and translation passages are returned at
 * once; the sentence prompt may also carry a summary of the work, which can arrive later. Helpers
 * ending in `Of` take the work as a parameter, while `promptTerms`, `promptRefusals` and
 * `meaningPrompt` apply them to `m_current`. Glossary and refusals are only read here, and without
 * a chosen work the context is empty.
 */
#include "sourcecontext.h"

#include "activewindow.h"
#include "ai.h"
#include "aiavailability.h"
#include "ailabel.h"
#include "debuglog.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "localmodel.h"
#include "journalfile.h"
#include "loc.h"
#include "platform.h"
#include "termindex.h"
#include "termlines.h"
#include "usage.h"
#include "userdefaults.h"
#include "workemoji.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>

// --- Prompts ---

QList<std::pair<QString, QString>> SourceContext::promptTermsOf(const QString &work, const QString &text) const
{
    QList<std::pair<QString, QString>> out;
    const QMap<QString, QString> terms = m_glossary.value(work);
    // Goes through the terms in key order, not in the order of the text, and stops at
    // `kPromptTerms` matches; terms that do not match use up none of that limit. An empty text
    // matches every term.
    for (auto it = terms.cbegin(); it != terms.cend() && out.size() < kPromptTerms; ++it)
        if (text.isEmpty() || text.contains(it.key()))
            out.append({it.key(), it.value()});
    return out;
}

QStringList SourceContext::promptRefusalsOf(const QString &work, const QString &text) const
{
    QStringList out;
    const QMap<QString, QStringList> banned = m_extra.banned.value(work);
    int entries = 0;
    for (auto it = banned.cbegin(); it != banned.cend() && entries < kPromptTerms; ++it) {
        if (!text.isEmpty() && !text.contains(it.key()))
            continue;
        // The limit counts terms, not lines: a term with three refused translations adds three
        // lines to the result but counts once.
        ++entries;
        for (const QString &refused : it.value())
            out << it.key() + QStringLiteral(" = ") + refused;
    }
    return out;
}

QList<std::pair<QString, QString>> SourceContext::promptTerms(const QString &text) const
{
    return m_current.isEmpty() ? QList<std::pair<QString, QString>>() : promptTermsOf(m_current, text);
}

QStringList SourceContext::promptRefusals(const QString &text) const
{
    return m_current.isEmpty() ? QStringList() : promptRefusalsOf(m_current, text);
}

// Takes the work as a parameter so that `sentenceContextPrompt` can use the one it captured. The
// opening line break sets the passage apart from the prompt it is appended to.
QString SourceContext::meaningPromptOf(const QString &w) const
{
    if (w.isEmpty())
        return {};
    return QStringLiteral("\nIMPORTANT — le texte vient de l'œuvre « ") + w
           + QStringLiteral(" ». Commence ta réponse par UNE ligne : ") + QStringLiteral("« 📘 Dans ") + w
           + QStringLiteral(" : … » si ce mot / ce texte y a un sens précis (personnage, lieu, groupe, terme de "
                            "l'œuvre — dis lequel et son nom officiel), ")
           + QStringLiteral("ou « 📘 Pas trouvé dans ") + w
           + QStringLiteral(" — sens général : » si tu ne le reconnais pas avec certitude dans cette œuvre ; puis "
                            "l'explication. ")
           + QStringLiteral("Ne devine jamais : mieux vaut « Pas trouvé » qu'un rapprochement inventé.");
}

QString SourceContext::meaningPrompt() const
{
    return meaningPromptOf(m_current);
}

// `sentencePrompt` is static and cannot call this member, so it holds the same wording; a change
// here has to be made there too. The word « (incertain) » matters beyond the prompt, since
// `learnTerms` drops translations that contain it.
QString SourceContext::caution() const
{
    return QStringLiteral(
        "\nPrudence : le texte peut être un fragment coupé (sous-titre, capture d'écran) avec des caractères en "
        "trop au début ou à la fin. Lis-le caractère par caractère. N'associe JAMAIS un nom à un personnage par "
        "devinette : si tu n'es pas sûr, translittère (pinyin) et écris « (incertain) ». Un lieu n'est pas un "
        "personnage.");
}

namespace {
// Two pairs come out as "A = B ; C = D", the same form the prompts ask the AI to use in its
// closing line.
QString joinPairs(const QList<std::pair<QString, QString>> &pairs)
{
    QStringList parts;
    for (const auto &[term, official] : pairs)
        parts << term + QStringLiteral(" = ") + official;
    return parts.join(QStringLiteral(" ; "));
}
} // namespace

QString SourceContext::explanationContext(const QString &text) const
{
    if (m_current.isEmpty())
        return {};
    QString out = meaningPrompt();
    out += QStringLiteral(" Si le mot ou la phrase contient un nom propre ou un terme propre à cette œuvre "
                          "(personnage, lieu, groupe, titan, pouvoir, objet…), ")
           + QStringLiteral("donne son nom OFFICIEL dans la traduction de l'œuvre.");
    // Terms and refusals are limited to those found in `text`, which keeps the prompt short; each
    // passage is left out when its list is empty.
    const auto terms = promptTerms(text);
    if (!terms.isEmpty())
        out += QStringLiteral(" Termes déjà connus présents : ") + joinPairs(terms) + u'.';
    const QStringList refusals = promptRefusals(text);
    if (!refusals.isEmpty())
        out += QStringLiteral(" Traductions refusées (ne pas utiliser) : ") + refusals.join(QStringLiteral(" ; "))
               + u'.';
    out += caution();
    // The label follows the interface language when the service is set, and is the French word
    // otherwise. The request for this line comes last, as the line has to end the answer.
    const QString title = m_services.termsTitle ? m_services.termsTitle() : QStringLiteral("Termes");
    out += QStringLiteral("\nTermine par une ligne « ") + title
           + QStringLiteral(" : terme original = nom officiel ; … » seulement pour les termes dont tu es sûr (pas de "
                            "ligne s'il n'y en a aucun).");
    return out;
}

QString SourceContext::translationContext() const
{
    if (m_current.isEmpty())
        return {};
    // The leading space lets the sentence follow directly on the end of another prompt.
    return QStringLiteral(" Contexte : le texte vient de « ") + m_current
           + QStringLiteral(" » ; utilise les termes officiels de cette œuvre.");
}

// Works from its arguments alone and reads no member, so a prompt finished after a delay still
// describes the work it was started for. Summary, terms and refusals each add a passage only when
// there is something to put in it.
QString SourceContext::sentencePrompt(const QString &w, const QList<std::pair<QString, QString>> &terms,
                                      const QStringList &refusals, const std::optional<QString> &summary,
                                      const QString &termsTitle, const QString &meaning)
{
    QString out = meaning;
    out += QStringLiteral("\n\nContexte : ce texte vient de « ") + w
           + QStringLiteral(" ». Utilise les termes OFFICIELS de la traduction de cette œuvre ")
           + QStringLiteral("(noms de personnages, de lieux, de pouvoirs, d'objets), pas une traduction mot à mot.");
    if (summary)
        out += QStringLiteral("\nRésumé Wikipédia de l'œuvre : ") + *summary;
    if (!terms.isEmpty())
        out += QStringLiteral("\nTermes déjà connus présents dans le texte : ") + joinPairs(terms);
    if (!refusals.isEmpty())
        out += QStringLiteral("\nTraductions REFUSÉES par l'utilisateur (ne pas les utiliser) : ")
               + refusals.join(QStringLiteral(" ; "));
    out += QStringLiteral(
        "\nPrudence : le texte peut être un fragment coupé (sous-titre, capture d'écran) avec des caractères en "
        "trop au début ou à la fin. Lis-le caractère par caractère. N'associe JAMAIS un nom à un personnage par "
        "devinette : si tu n'es pas sûr, translittère (pinyin) et écris « (incertain) ». Un lieu n'est pas un "
        "personnage.");
    out += QStringLiteral("\nTermine par une ligne « ") + termsTitle
           + QStringLiteral(" : terme original = traduction officielle ; … » pour les noms propres et termes propres "
                            "à l'œuvre présents dans la phrase, ")
           + QStringLiteral("seulement ceux dont tu es sûr (pas de ligne si aucun).");
    return out;
}

void SourceContext::sentenceContextPrompt(const QString &text, std::function<void(QString)> done, int waitMs)
{
    // The work, its terms and its refusals are taken once, now: a work
    // switched while the summary is fetched never mixes into this prompt.
    const QString w = m_current;
    // With no work chosen, `done` is called before this method returns, with an empty string;
    // callers have to be ready for that.
    if (w.isEmpty()) {
        done(QString());
        return;
    }
    const auto terms = promptTermsOf(w, text);
    const QStringList refusals = promptRefusalsOf(w, text);
    const QString title = m_services.termsTitle ? m_services.termsTitle() : QStringLiteral("Termes");
    const QString meaning = meaningPromptOf(w);
    // Whichever comes first, the summary or the end of the wait, answers;
    // the other finds the answer given.
    auto pending = std::make_shared<std::function<void(QString)>>(std::move(done));
    // The lambda holds copies of the work, terms, refusals and label. `pending` is shared between
    // its copies, so the one given to `fetchSummary` and the one given to the timer see the same
    // state.
    auto answer = [=](std::optional<QString> summary) {
        if (!*pending)
            return;
        // The callback is taken out before it is called, so a second answer, even one that comes
        // while `once` is running, finds `pending` empty and returns.
        const auto once = std::exchange(*pending, nullptr);
        once(sentencePrompt(w, terms, refusals, summary, title, meaning));
    };
    fetchSummary(w, answer);
    // No timer is started when `fetchSummary` has already answered. A negative `waitMs` leaves the
    // answer to the fetch alone; 0 gives up on the next turn of the event loop. With `this` as
    // context, the timer does not fire once the object is destroyed.
    if (waitMs >= 0 && *pending)
        QTimer::singleShot(waitMs, this, [answer] { answer(std::nullopt); });
}

QString SourceContext::sentenceContextPromptNow(const QString &text)
{
    const QString w = m_current;
    if (w.isEmpty())
        return {};
    std::optional<QString> summary;
    // Never waits: an unknown summary is left out of this prompt, and the fetch started here has
    // an empty callback because its result serves a later call.
    if (const auto it = m_summaries.constFind(w); it != m_summaries.cend())
        summary = *it;
    else
        fetchSummary(w, [](std::optional<QString>) {}); // for the next request
    const QString title = m_services.termsTitle ? m_services.termsTitle() : QStringLiteral("Termes");
    return sentencePrompt(w, promptTermsOf(w, text), promptRefusalsOf(w, text), summary, title, meaningPromptOf(w));
}
