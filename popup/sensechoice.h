#pragma once

#include "translationmodel.h"

#include <QString>
#include <QStringList>

// Declaring a translation or a sense the right one for the bubble's word:
// remembered per word and language, put first on its translation line, and
// kept with the sentence when the word is kept.
namespace SenseChoice {

// `text` first, then the former candidates that differ from it; at most 3
// when there were 4 or more.
QStringList chosenFirst(const QStringList &candidates, const QString &text);

// The choice operation of the word rows and the translation lines.
void saveSense(TranslationModel &model, const QString &text, const QString &target);

}
