#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CandidateModel;
class CEDict;

// Writes the translation candidates of a word for one target language into
// the bubble's line of that language: the best three on the line, numbered,
// up to six more; the user's chosen translation first. With `alsoTraditional`
// and the language "zh-Hans", the "zh-Hant" line gets the same candidates in
// traditional script. `model` gives the bubble's model, or null once the
// bubble is gone (nothing is done then). `source` names the dictionary the
// candidates come from, shown beside them; empty for a translation server's
// or the AI's answer, which then no longer names one. Main thread.
void publishCandidates(const QStringList &candidates, const QString &word, const QString &lang,
                       const std::function<CandidateModel *()> &model, bool alsoTraditional, const CEDict &dict,
                       const QString &source = {});

// The translation the user chose for a word and language, if any (user
// defaults "chosenTranslations", key "word|lang").
std::optional<QString> chosenTranslation(const QString &word, const QString &lang);
