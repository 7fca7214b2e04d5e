#pragma once

#include <memory>

class ExampleSource;

// How the word tools join the program: the conjugators in the hover read and
// the dictionary-form lookup, the tool tabs in the bubble, the examples'
// source for the lookup. Main thread, at start.
namespace WordTools {

void install();
// Loads the conjugation tables once: at the first word read (in the
// background), or at the first French infinitive or conjugation asked for,
// which waits for a load at its own priority or above, else loads them
// itself. Other callers of the conjugator before it ends get
// the answers of an unknown word.
void warmUp();
std::shared_ptr<ExampleSource> exampleSource();

} // namespace WordTools
