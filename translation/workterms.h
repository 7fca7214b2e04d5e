#pragma once

#include "plugpoints.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// What the word-gloss translation asks of the work being read: the official
// term of a word in the current work, and the sentence added to the AI prompt
// that names the work. The work context installs its own; left empty, there
// is no current work.
struct WorkTerms
{
    std::function<std::optional<QString>(const QString &word)> officialTerm;
    std::function<QString()> translationContext;

    // Any thread.
    static std::shared_ptr<const WorkTerms> get();
    static void install(WorkTerms terms);
};

#define ORLYN_WORK_TERMS(X) X(officialTerm) X(translationContext)
ORLYN_PLUG_POINTS(WorkTerms, ORLYN_WORK_TERMS)
