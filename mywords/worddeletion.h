#pragma once

#include <QList>
#include <QString>

class AlertSink;
class WordStore;
struct SavedWord;

// Deleting the words chosen in the Words tab, after the user confirms. The
// words deleted are exactly those the alert counted: a word kept or met
// while the alert is open is not among them.
namespace WordDeletion {
// The alert's title and message for `count` words.
QString title();
QString message(int count);
// Asks; on "Supprimer" removes the counted words and writes the store.
// True when the user confirmed.
bool confirmAndDelete(WordStore &store, const QList<SavedWord> &chosen, AlertSink &alerts);
} // namespace WordDeletion
