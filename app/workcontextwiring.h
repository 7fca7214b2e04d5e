#pragma once

#include <QString>

#include <functional>
#include <memory>

struct LookupServices;
struct ShellHooks;
class PromptContext;
class WorkContext;

// The work context joined to the running program: the hover read and the
// word lookup find its terms, the word-gloss translation, the AI prompts and
// the sentence panel read the chosen work, the kept words take it as their
// source, the words window edits its glossary, the bubble shows its terms.
namespace WorkContextWiring {
// Once, before the lookup's services are installed.
void install(ShellHooks &hooks, LookupServices &lookup);
// The kept words' source.
std::shared_ptr<WorkContext> keptWordsWork();
// The emoji of a work's title, for the views that name a work.
std::function<QString(const QString &title)> workEmoji();
// The prompts' piece of the work, over the pieces other subsystems give.
std::shared_ptr<const PromptContext> promptContext(std::shared_ptr<const PromptContext> others);
} // namespace WorkContextWiring
