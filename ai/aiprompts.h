#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The texts sent to the AI. French, except what must be in the interface
// language; every system prompt that asks for the interface language holds
// "Réponds en " and its French name.
namespace AI {
QString teacherInstructions();
QString chineseTeacherInstructions();
// None unless a code begins with "zh".
std::optional<QString> chineseStyleNote(const QStringList &codes);
QString structurePrompt(const QString &word, const QString &sentence, const QString &code);
QString unsureWordNote();
QString expressionLineNote();
// A four-character Han word whose dictionary senses call it an idiom.
bool isChengyu(const QString &word, const QString &code);
QString chengyuPrompt(const QString &chengyu, const QString &context);
QString retryNote(const QString &previous, const QString &remark);
QString translatePrompt();
} // namespace AI
