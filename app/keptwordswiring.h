#pragma once

#include <functional>
#include <memory>

#include "themes.h"

// The kept words' pieces made with this desktop's services. Main thread.
namespace KeptWordsWiring {
// The vocabulary themes over the shared store and the AI requests; made at
// the first call, before the shared store that schedules it.
std::shared_ptr<ThemeRunner> themes();
// Puts the idiom journal, the passage badge and the own definition in the
// bubble; returns the save-passage action for the shell.
std::function<void()> install();
} // namespace KeptWordsWiring
