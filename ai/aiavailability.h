#pragma once

#include <QString>
#include <functional>

// Whether an AI answer can be had now, how to name who gives it, and what to
// tell the user when none can. Every call reads the settings and the secret
// store afresh.
namespace Grammar {
bool aiReady();
bool canUseAI();
// `aiReady`, told once more when it would say no because the local model,
// the one to answer, was not found running: the server is asked again first.
// Just after start no probe may have answered yet, and on a busy machine the
// first one may not have had its answer in time; either would otherwise be
// taken for half a minute as no model. `done` runs once, on the main thread.
void whenAIKnown(std::function<void(bool ready)> done);
// False for the local model, which must not serve these actions.
bool canUseCloudAI();
QString providerLabel();
QString aiUnavailableMessage();
} // namespace Grammar
