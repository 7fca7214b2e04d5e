#pragma once

#include <QString>

// Whether an AI answer can be had now, how to name who gives it, and what to
// tell the user when none can. Every call reads the settings and the secret
// store afresh.
namespace Grammar {
bool aiReady();
bool canUseAI();
// False for the local model, which must not serve these actions.
bool canUseCloudAI();
QString providerLabel();
QString aiUnavailableMessage();
} // namespace Grammar
