#pragma once

#include <QString>
#include <QStringList>

// The AI prompts of the sentence panel, in French whatever the interface
// language: the translation into the target languages, the break-down and
// the correction. The work context and retry notes are appended by the
// caller.
namespace SentencePrompts {

// The French name of a target language ("anglais"); the code when unknown.
QString targetName(const QString &code);
// The French name of the source language in the translation prompt.
QString sourceName(const QString &code);
QString breakdownName(const QString &code);
QString correctionName(const QString &code);

QString translation(const QString &text, const QString &src, const QStringList &targets, const QString &fullLine);
QString breakdown(const QString &text, const QString &src, const QString &fullLine);
// The correction never mentions the longer line: only the learner's sentence is corrected.
QString correction(const QString &text, const QString &src);
QString correctionSystem();

}
