#pragma once

// The interface language as the prompt tables choose their rows: Chinese is
// tested first (Traditional or Simplified), any unknown code takes French.
enum class PromptLanguage { zhHant, zhHans, en, th, ru, pl, fr };

PromptLanguage promptLanguage();
