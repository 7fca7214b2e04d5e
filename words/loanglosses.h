#pragma once

#include <QStringList>

struct SavedWord;

// The glosses a kept Japanese word has today, in English (the word list)
// and in each language it is kept in that a list translates into: what
// LoanSourceMend compares the kept texts with. Loads the lists on first use:
// call it off the main thread.
namespace LoanGlosses {

QStringList of(const SavedWord &w);

} // namespace LoanGlosses
