#pragma once

#include "plugpoints.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// An official name and the transliterated forms a translation may hold for
// its term.
struct WorkTermForms
{
    QString official;
    QStringList forms;
};

// What the translations ask of the work being read: the official term of a
// word in the current work, the sentence added to the AI prompt that names
// the work, and the works' official names put into a text before the
// translation server sees it and back into its translation. The work context
// installs its own; left empty, there is no current work.
struct WorkTerms
{
    std::function<std::optional<QString>(const QString &word)> officialTerm;
    std::function<QString()> translationContext;
    // The text to send, with known terms replaced by their official names,
    // and for each one the forms its translation may hold instead.
    std::function<std::pair<QString, QList<WorkTermForms>>(const QString &text)> candidateTerms;
    // The translation with those forms replaced by their official names.
    std::function<QString(const QString &translation, const QList<WorkTermForms> &forms)> applyOfficialTerms;

    // Any thread.
    static std::shared_ptr<const WorkTerms> get();
    static void install(WorkTerms terms);
};

#define ORLYN_WORK_TERMS(X) X(officialTerm) X(translationContext) X(candidateTerms) X(applyOfficialTerms)
ORLYN_PLUG_POINTS(WorkTerms, ORLYN_WORK_TERMS)
