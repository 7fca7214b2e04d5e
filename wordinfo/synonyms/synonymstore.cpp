/*
 * Asks the AI for synonyms and keeps each answer as raw text under its language and word. A key
 * goes from absent to m_loading to m_texts: fetch marks it, builds the prompt, hands it to
 * Env::ask and stores what comes back, with onChange and changed() fired at both steps. The AI,
 * the usage counter and the pin are reached through Env, and fetch checks each of these functions
 * before calling it, so a store works with some of them left empty.
 */
#include "synonymstore.h"

#include "ai.h"
#include "aiprompts.h"
#include "conceptwords.h"
#include "loc.h"
#include "localmodel.h"
#include "usage.h"

#include <QPointer>

namespace {

QString trimmedAnswer(const QString &answer)
{
    qsizetype begin = 0;
    qsizetype end = answer.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t'; };
    while (begin < end && blank(answer.at(begin)))
        ++begin;
    while (end > begin && blank(answer.at(end - 1)))
        --end;
    return answer.mid(begin, end - begin);
}

} // namespace

SynonymStore::Env SynonymStore::Env::program()
{
    Env e;
    e.ask = [](const QString &prompt, std::function<void(std::optional<QString>)> done) {
        const AIProvider provider = AI::effectiveProvider();
        if (provider == AIProvider::apple) {
            Grammar::askAppleModel(prompt, std::move(done));
            return;
        }
        // On this route done receives a trimmed string, possibly empty, so with this Env the
        // fallback message in fetch can come only from the branch above.
        AI::ask(provider, prompt, AI::teacherInstructions(), 350, std::nullopt,
                [done = std::move(done)](const QString &answer) { done(trimmedAnswer(answer)); });
    };
    e.bump = [](const QString &counter) { Usage::bump(counter); };
    e.interfaceLanguage = [] { return Loc::languageName(); };
    return e;
}

SynonymStore::SynonymStore(Env env, QObject *parent) : QObject(parent), m_env(std::move(env)) {}

SynonymStore &SynonymStore::shared()
{
    // Created at first use and not deleted, so its destructor does not run during static teardown,
    // when other Qt objects may already be gone.
    static SynonymStore *store = new SynonymStore(Env::program());
    return *store;
}

QString SynonymStore::key(const QString &word, const QString &lang)
{
    return lang + QLatin1Char('|') + word;
}

std::optional<QString> SynonymStore::text(const QString &word, const QString &lang) const
{
    const auto it = m_texts.constFind(key(word, lang));
    if (it == m_texts.cend())
        return std::nullopt;
    return *it;
}

bool SynonymStore::isLoading(const QString &word, const QString &lang) const
{
    return m_loading.contains(key(word, lang));
}

QString SynonymStore::prompt(const QString &word, const QString &context, const QString &lang,
                             const QString &interfaceLanguage)
{
    QString p = QStringLiteral("Mot : « ") + word + QStringLiteral(" ».");
    // A context equal to the word would tell the model nothing about the sense meant, so it is
    // left out.
    if (!context.isEmpty() && context != word)
        p += QStringLiteral("\n(Texte où le mot apparaît, à ne pas recopier : « ") + context + QStringLiteral(" ».)");
    p += QStringLiteral("\nDonne, en ")
        + ConceptWords::languageNames().value(lang, QStringLiteral("la langue du mot"))
        + QStringLiteral(" (la même langue que le mot), adaptés au sens qu'il a ici :\n");
    // The ≈ and ≠ requested here are the markers SynonymParse::parse looks for at the start of a
    // line; change them together.
    p += QStringLiteral("une ligne qui commence par « ≈ » avec 3 à 5 synonymes ou mots proches, du plus courant au "
                        "plus rare ;\n");
    p += QStringLiteral("une ligne qui commence par « ≠ » avec 2 ou 3 contraires (s'il n'y en a pas, n'écris pas "
                        "cette ligne).\n");
    const QString reading = lang == u"zh"   ? QStringLiteral(" (pinyin)")
                            : lang == u"ja" ? QStringLiteral(" (lecture en kana)")
                                            : QString();
    p += QStringLiteral("Chaque mot : mot") + reading + QStringLiteral(" = sens court en ") + interfaceLanguage
        + QStringLiteral(", séparés par « ; ». Rien d'autre.");
    p += QStringLiteral(" Jamais « ") + word + QStringLiteral(" » lui-même dans ces listes.");
    if (lang == u"zh")
        p += QStringLiteral(" Exemple : « ≈ 漂亮 (piàoliang) = joli ; 美丽 (měilì) = beau » puis « ≠ 丑 (chǒu) = laid ».")
            + QStringLiteral(" Même écriture que « ") + word + QStringLiteral(" » (simplifié ou traditionnel).");
    return p;
}

void SynonymStore::fetch(const QString &word, const QString &lang, const QString &context, bool force,
                         std::function<void()> onChange)
{
    const QString k = key(word, lang);
    // Tested before force, so even a forced call does not start a second request for a key under
    // way; that caller's onChange is not kept.
    if (m_loading.contains(k))
        return;
    if (!force && m_texts.contains(k))
        return;
    if (m_env.bump)
        m_env.bump(QStringLiteral("synonymes"));
    if (m_env.pin)
        m_env.pin();
    // A forced request drops the old answer first: until the new one comes, text() gives nothing
    // and isLoading() is true. Both changes precede ask, so a callback that runs at once still
    // finds the key to clear.
    m_texts.remove(k);
    m_loading.insert(k);
    if (onChange)
        onChange();
    emit changed();
    const QString language = m_env.interfaceLanguage ? m_env.interfaceLanguage() : QStringLiteral("français");
    const QString text = prompt(word, context, lang, language);
    if (!m_env.ask) {
        m_loading.remove(k);
        // The failure message is stored like an answer, so a later fetch without force returns
        // early and one with force asks again.
        m_texts.insert(k, Loc::t(QStringLiteral("L'IA n'a pas pu répondre.")));
        if (onChange)
            onChange();
        emit changed();
        return;
    }
    // The answer may come after the store is destroyed; the guarded pointer then makes the
    // callback do nothing, onChange included.
    QPointer<SynonymStore> self(this);
    m_env.ask(text, [self, k, onChange](std::optional<QString> answer) {
        if (!self)
            return;
        // Both containers are updated before anyone is told, so a listener reading text() or
        // isLoading() sees the finished state.
        self->m_loading.remove(k);
        self->m_texts.insert(k, answer ? *answer : Loc::t(QStringLiteral("L'IA n'a pas pu répondre.")));
        if (onChange)
            onChange();
        emit self->changed();
    });
}
