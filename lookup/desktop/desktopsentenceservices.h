#pragma once

#include "sentenceservices.h"

#include <memory>

// The sentence panel's services in the program: the local translation
// server, the AI as the settings choose it, the settings' switches, usage
// counters, toasts, the Chinese dictionary and the kept-word store. The work
// context is not built: it answers nothing. The contextual extras are the
// ones `setExtras` gave, none until then.
namespace DesktopSentenceServices {

std::shared_ptr<const SentenceServices> make(std::function<void()> pinForAnalysis);
// The conversions and encyclopedia summaries of the panels made from now on.
void setExtras(std::shared_ptr<SentenceExtras> extras);
// The language of a highlighted text, refining the lookup's guess for Han
// text (traditional or simplified, kanji of a Japanese line).
QString refineLanguage(const QString &lookupGuess, const QString &text, const QString &fullLine);

}
