#pragma once

#include <functional>
#include <memory>

#include "themes.h"

struct ReviewNeighbours;

// The kept words' pieces made with this desktop's services. Main thread.
namespace KeptWordsWiring {
// The vocabulary themes over the shared store and the AI requests; made at
// the first call, before the shared store that schedules it.
std::shared_ptr<ThemeRunner> themes();
// The review's part of the themes: the table's ids and labels, and a run
// over the words without one when the review shows.
void fillReviewThemes(ReviewNeighbours &review);
// Puts the idiom journal, the passage badge and the own definition in the
// bubble; returns the save-passage action for the shell.
std::function<void()> install();
} // namespace KeptWordsWiring
