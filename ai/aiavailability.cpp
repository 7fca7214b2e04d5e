/*
 * Answers whether AI can be used by asking AI::effectiveProvider() afresh on each call, then
 * checking what that provider needs: a running local model, or a key of its own or its backup's.
 * Labels and error texts follow the same provider, so they agree with the verdict as long as
 * settings don't change in between.
 */
#include "aiavailability.h"

#include "ai.h"
#include "keychain.h"
#include "loc.h"
#include "localmodel.h"
#include "settings.h"

namespace Grammar {

namespace {

bool hasKey(AIProvider p)
{
    return !Keychain::get(AIProviders::keychainAccount(p)).isEmpty();
}

bool readyFor(AIProvider p)
{
    switch (p) {
    // No check needed: effectiveProvider returns Orlyn only once it has found it available.
    case AIProvider::orlyn: return true;
    case AIProvider::apple: return appleModelAvailable();
    default: break;
    }
    if (hasKey(p))
        return true;
    // Raw 0 and out-of-range values both become `apple`, which here means no backup.
    const AIProvider backup = AIProviders::fromRaw(Settings::shared().aiBackup.get()).value_or(AIProvider::apple);
    return backup != AIProvider::apple && hasKey(backup);
}

QString labelFor(AIProvider p)
{
    switch (p) {
    case AIProvider::orlyn: return Loc::t(QStringLiteral("IA Orlyn"));
    case AIProvider::apple: return Loc::t(QStringLiteral("Modèle local, hors ligne"));
    default: return AIProviders::displayName(p);
    }
}

} // namespace

bool aiReady()
{
    return readyFor(AI::effectiveProvider());
}

void whenAIKnown(std::function<void(bool ready)> done)
{
    // When the answer is already known, `done` runs before this function returns.
    if (AI::effectiveProvider() != AIProvider::apple || appleModelAvailable()) {
        done(aiReady());
        return;
    }
    // The probe's own result is ignored; aiReady reads the whole state again, as settings may have
    // changed meanwhile.
    probeLocalModel([done = std::move(done)](bool) { done(aiReady()); });
}

bool canUseAI()
{
    return aiReady();
}

bool canUseCloudAI()
{
    const AIProvider p = AI::effectiveProvider();
    return p != AIProvider::apple && readyFor(p);
}

QString providerLabel()
{
    return labelFor(AI::effectiveProvider());
}

// Meant for after a "no": it does not test readiness itself, and would report a missing key even
// when one is stored.
QString aiUnavailableMessage()
{
    const AIProvider p = AI::effectiveProvider();
    if (p == AIProvider::apple || p == AIProvider::orlyn)
        return Loc::t(QStringLiteral(
            "Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA."));
    return Loc::t(QStringLiteral("Il manque la clé")) + u' ' + labelFor(p) + u' '
           + Loc::t(QStringLiteral("dans Réglages → IA."));
}

} // namespace Grammar
