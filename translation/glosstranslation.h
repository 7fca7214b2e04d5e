#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "translationrows.h"

class CEDict;

// Fills the bubble's translation rows for a looked-up word: one row per
// target language, "…" at once, then dictionary glosses (or the work's
// official term), then the translation server's results, then the AI's
// choice for the sentence when AI can answer. Main thread; each target's work
// runs as a chain of callbacks there, the reverse dictionary lookup on the
// thread pool. `model` gives the bubble's rows, or null once the bubble is
// gone. `targets` replaces the configured targets when given. `reading`:
// for a Chinese word, the numbered pinyin of the reading its bubble shows
// first, whose senses the dictionary glosses are (none: the commonest).
void translateWithSystem(const QString &word, const QString &lang, const QString &text,
                         std::function<TranslationRows *()> model,
                         const std::optional<QStringList> &targets = std::nullopt,
                         const std::optional<QString> &reading = std::nullopt);
// The rows a word of `lang` shows before any answer: one "…" row per
// target, named in the interface language.
QList<TranslationRows::Row> pendingRows(const QString &lang, const std::optional<QStringList> &targets = std::nullopt);
// The same over a given dictionary (tests).
void translateWithSystem(const QString &word, const QString &lang, const QString &text,
                         std::function<TranslationRows *()> model, const std::optional<QStringList> &targets,
                         const CEDict &dict, const std::optional<QString> &reading = std::nullopt);
