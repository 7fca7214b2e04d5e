/*
 * Turns one prompt into one answer by trying providers in turn. ask() wraps dispatch() with
 * language control; dispatch() picks a route off the main thread, then calls the backup or the
 * chosen provider, whose failure falls over to the backup or, when there is none, to Orlyn. A
 * failure handed to the backup sets a time mark, and until it passes later requests with a usable
 * backup skip the chosen provider. The routing worker reads that mark while reply callbacks write
 * it, so it is touched only under its mutex.
 */
#include "ai.h"

#include "aiservices.h"
#include "answerlanguage.h"
#include "aiprompts.h"
#include "cloudai.h"
#include "keychain.h"
#include "loc.h"
#include "localmodel.h"
#include "offmain.h"
#include "orlynai.h"
#include "platform.h"
#include "remoteconfig.h"
#include "settings.h"

#include <QMutex>

namespace AI {

namespace {

QMutex backupMutex;
QDateTime backupMark; // invalid: the distant past

bool hasKey(AIProvider p)
{
    return !Keychain::get(AIProviders::keychainAccount(p)).isEmpty();
}

// The backup that may answer for `provider`, if any.
std::optional<AIProvider> usableBackup(AIProvider provider)
{
    const qint64 raw = Settings::shared().aiBackup.get();
    // Raw 4 (Orlyn) passes this range test but fails isCloud below, so a backup is always a cloud
    // provider with a stored key, different from the one asked.
    if (raw < 1 || raw > 4)
        return std::nullopt;
    const AIProvider b = AIProvider(int(raw));
    if (b == provider || !AIProviders::isCloud(b) || !hasKey(b))
        return std::nullopt;
    return b;
}

bool backupPreferred()
{
    QMutexLocker lock(&backupMutex);
    return backupMark.isValid() && Platform::get().clock->now() < backupMark;
}

// Diverts requests for 1800 seconds: a failure at 10:00 keeps them on the backup until 10:30, then
// the chosen provider is tried again.
void markBackup()
{
    const QDateTime until = Platform::get().clock->now().addSecs(1800);
    QMutexLocker lock(&backupMutex);
    backupMark = until;
}

// Last stop: answer or error, the text goes to `done`. The caller's model override is not passed
// on, since it was meant for the chosen provider.
void askBackup(AIProvider backup, const QString &user, const QString &system, int maxTokens, const Answer &done)
{
    CloudAI::makeRequest(backup, user, system, maxTokens, std::nullopt, false,
                         [done](const QString &text, bool) { done(text); });
}

void askChosen(AIProvider provider, std::optional<AIProvider> backup, const QString &user, const QString &system,
               int maxTokens, const std::optional<QString> &model, const Answer &done)
{
    CloudAI::makeRequest(provider, user, system, maxTokens, model, false,
                         [=](const QString &text, bool failed) {
                             if (!failed) {
                                 done(text);
                                 return;
                             }
                             // With a backup, its reply is final: Orlyn is not tried even if the
                             // backup fails as well.
                             if (backup) {
                                 markBackup();
                                 askBackup(*backup, user, system, maxTokens, done);
                                 return;
                             }
                             if (provider == AIProvider::orlyn || !OrlynAI::isAvailable()) {
                                 done(text);
                                 return;
                             }
                             OrlynAI::ask(user, system, maxTokens, [text, done](const QString &orlyn, bool) {
                                 // When Orlyn fails too, the user sees the first error, about the
                                 // provider they chose.
                                 done(isUnusableAnswer(orlyn) ? text : orlyn);
                             });
                         });
}

} // namespace

void dispatch(AIProvider provider, const QString &user, const QString &system, int maxTokens,
              const std::optional<QString> &model, Answer done)
{
    // Tested before any routing, so the pause also covers backups and rewrites; `done` then runs
    // before dispatch returns.
    if (RemoteConfig::isDisabled(QStringLiteral("ai"))) {
        done(QStringLiteral("⏸ ") + Loc::t(QStringLiteral("L'IA est en pause pour le moment. Réessaie plus tard.")));
        return;
    }
    const bool china = isInChina();
    const bool backupInChina = Settings::shared().aiBackupInChina.get();
    // The secret store blocks while it answers: decide off the main thread.
    struct Route
    {
        std::optional<AIProvider> backup;
        bool toBackup = false;
    };
    auto decide = [=]() -> Route {
        const std::optional<AIProvider> backup = usableBackup(provider);
        if (!backup)
            return {backup, false};
        if (AIProviders::isCloud(provider)) {
            if (!hasKey(provider))
                return {backup, true};
            // Only these two are rerouted by location, and only if the setting allows it; DeepSeek
            // keeps its normal route.
            if ((provider == AIProvider::claude || provider == AIProvider::openai) && backupInChina && china)
                return {backup, true};
        }
        // The mark is not tied to the provider that failed: it diverts any request with a usable
        // backup, the local model's included.
        return {backup, backupPreferred()};
    };
    runOffMain(decide, [=](const Route &route) {
        if (route.toBackup)
            askBackup(*route.backup, user, system, maxTokens, done);
        else
            askChosen(provider, route.backup, user, system, maxTokens, model, done);
    });
}

void ask(AIProvider provider, const QString &user, const QString &system, int maxTokens,
         const std::optional<QString> &model, Answer done)
{
    // The marker must match the system prompt letter for letter; a prompt without it gets neither
    // the tag nor the check.
    const bool controlled = system.contains(QStringLiteral("Réponds en ") + Loc::languageName());
    const QString sent = controlled ? answerLanguageTag() + user + answerLanguageNote() : user;
    dispatch(provider, sent, system, maxTokens, model, [=](const QString &answer) {
        if (!controlled || isUnusableAnswer(answer) || !answerLanguageGuard(answer)) {
            done(answer);
            return;
        }
        // Goes through dispatch, not ask, so a rewrite can't trigger another. The floor gives it
        // room: a request of 300 tokens is rewritten with 600.
        dispatch(provider, rewritePrompt(answer), translatePrompt(), std::max(maxTokens, 600), model,
                 [answer, done](const QString &rewrite) {
                     // A failed or still wrong-language rewrite is dropped in favour of the first
                     // answer, which is at least readable.
                     done(!isUnusableAnswer(rewrite) && !answerLanguageGuard(rewrite) ? rewrite : answer);
                 });
    });
}

// Settles the stored choice against what can answer now. Unknown raw values count as the local
// model, and without Orlyn a cloud choice stands even with no key.
AIProvider effectiveProvider()
{
    const qint64 raw = Settings::shared().aiProvider.get();
    AIProvider chosen = AIProvider::apple;
    if (raw >= 1 && raw <= 4)
        chosen = AIProvider(int(raw));
    if (chosen == AIProvider::orlyn)
        return OrlynAI::isAvailable() ? AIProvider::orlyn : AIProvider::apple;
    if (!OrlynAI::isAvailable())
        return chosen;
    if (chosen == AIProvider::apple)
        return Grammar::appleModelAvailable() ? AIProvider::apple : AIProvider::orlyn;
    if (hasKey(chosen))
        return chosen;
    // The chosen provider has no key but its backup does: keep the choice, because dispatch will
    // send the request to the backup.
    const qint64 backup = Settings::shared().aiBackup.get();
    if (backup >= 1 && backup <= 3 && hasKey(AIProvider(int(backup))))
        return chosen;
    return AIProvider::orlyn;
}

// Judged by the system time zone alone, with no network lookup; Asia/Hong_Kong, for one, is not in
// the list.
bool isInChina()
{
    static const QList<QByteArray> zones{"Asia/Shanghai", "Asia/Urumqi", "Asia/Chongqing", "Asia/Harbin",
                                         "Asia/Kashgar"};
    return zones.contains(AIServices::get()->timeZoneId());
}

// Trimming comes first so leading blanks can't hide a failure sign. A lone "—" is unusable, but a
// longer text starting with it is kept.
bool isUnusableAnswer(const std::optional<QString> &answer)
{
    if (!answer)
        return true;
    const QString t = answer->trimmed();
    return t.isEmpty() || t.startsWith(QStringLiteral("⚠️")) || t.startsWith(QStringLiteral("⏸"))
           || t == QStringLiteral("—");
}

std::optional<QString> strongClaudeModel()
{
    if (Settings::shared().claudeModel.get().toLower().contains(u"haiku"))
        return QStringLiteral("claude-sonnet-5-5");
    return std::nullopt;
}

// A copy taken under the lock; invalid if no failure has set it, and possibly already past.
QDateTime backupUntil()
{
    QMutexLocker lock(&backupMutex);
    return backupMark;
}

} // namespace AI
