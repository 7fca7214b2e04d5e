#pragma once

#include <QList>
#include <QUuid>
#include <optional>

// The words the next quiz series practises: set by the words table's
// practise button, read by the quiz when it starts a series. `gen` rises at
// each setting, so a quiz already shown knows to start again. Main thread.
namespace PracticeList {
void set(const QList<QUuid> &ids);
// Back to all words (the quiz's own "practise everything").
void clear();
std::optional<QList<QUuid>> ids();
quint64 gen();
} // namespace PracticeList
