#pragma once

#include "termbadge.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <utility>

class SourceContext;

// The bubble's row of the chosen work's terms: the terms found in the
// sentence of the lookup that hold the word looked up and are longer than
// it, at most two, each as a badge.
namespace WorkTermsRow {
QList<std::pair<QString, QString>> shown(const QList<std::pair<QString, QString>> &inSentence, const QString &word);
// One badge per pair, in order, on its blue card; null without pairs.
QWidget *badges(const QList<std::pair<QString, QString>> &pairs, const QString &lang, const QString &sentence,
                const TermBadge::Actions &actions);
// Null when there is nothing to show.
QWidget *make(SourceContext &ctx, const QString &word, const QString &sentence, const TermBadge::Actions &actions);
} // namespace WorkTermsRow
