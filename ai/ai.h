#pragma once

#include "aiprovider.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The one entry of every AI request: which provider answers now, and one
// prompt in, one answer text out (failures are texts beginning with "⚠️ ",
// the remote pause one beginning with "⏸ "). Callbacks run on the main thread.
namespace AI {
constexpr int defaultMaxTokens = 300;
using Answer = std::function<void(QString)>;

// Adds the answer-language control when the system text asks for the
// interface language, dispatches, and has a wrong-language answer rewritten once.
void ask(AIProvider provider, const QString &user, const QString &system, int maxTokens,
         const std::optional<QString> &model, Answer done);
// One request without language control: to the chosen provider, its backup
// or the product service.
void dispatch(AIProvider provider, const QString &user, const QString &system, int maxTokens,
              const std::optional<QString> &model, Answer done);
// Reads the settings and the secret store: call it off the main thread's
// busy paths when it matters.
AIProvider effectiveProvider();
bool isInChina();
bool isUnusableAnswer(const std::optional<QString> &answer);
// A stronger Anthropic model for one request when the configured one is small.
std::optional<QString> strongClaudeModel();
// Until when requests that may go to the backup do so.
QDateTime backupUntil();
} // namespace AI
