#include "connectiontest.h"

#include "ai.h"
#include "aiprompts.h"
#include "settings.h"

#include <QPointer>

bool ConnectionTest::start()
{
    if (m_running)
        return false;
    m_running = true;
    m_result.clear();
    emit changed();
    // The chosen provider itself, even without its key: the answer says what
    // is missing. A stored value that names no provider asks Claude.
    const AIProvider provider =
        AIProviders::fromRaw(Settings::shared().aiProvider.get()).value_or(AIProvider::claude);
    QPointer<ConnectionTest> self(this);
    AI::ask(provider, AI::structurePrompt(QStringLiteral("faudrait"), QStringLiteral("Il faudrait partir tôt demain."),
                                          QString()),
            AI::teacherInstructions(), AI::defaultMaxTokens, std::nullopt, [self](const QString &answer) {
                if (!self)
                    return;
                self->m_result = answer;
                self->m_running = false;
                emit self->changed();
            });
    return true;
}
