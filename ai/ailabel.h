#pragma once

#include <QString>
#include <QStringList>

// The labels of AI answer lines ("Sens : …"), the titles prompts show and the
// heading words that recognise a line whatever language the AI wrote it in.
enum class AILabel {
    structure, expression, terms, origin, grammar, nuance, literal, meaning,
    characters, family, here, example, phrase, word, parts,
};

namespace AILabels {
QString frenchTitle(AILabel label);
// The title in the interface language.
QString title(AILabel label);
// "« " + title + " : … »".
QString heading(AILabel label);
// The sentence that tells the AI to copy the titles; not translated.
QString instructions();
const QStringList &aliases(AILabel label);
bool matches(AILabel label, const QString &line);
QString lineValue(const QString &line);
// The line without "**", blanks trimmed.
QString cleanLine(const QString &line);
} // namespace AILabels
