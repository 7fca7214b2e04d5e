#pragma once

#include <memory>

class ExampleSource;

// How the word tools join the program: the conjugators in the hover read and
// the dictionary-form lookup, the tool tabs in the bubble, the examples'
// source for the lookup. Main thread, at start.
namespace WordTools {

void install();
// Loads the conjugation tables; run once, on a background thread. Queries
// before it ends answer as for an unknown word.
void warmUp();
std::shared_ptr<ExampleSource> exampleSource();

} // namespace WordTools
