#pragma once

#include <memory>

class SentenceExtras;
class WordExtras;

// The extras as the lookup and the sentence panel reach them.
namespace ExtrasPorts {

std::shared_ptr<WordExtras> lookup();
std::shared_ptr<SentenceExtras> sentence();

} // namespace ExtrasPorts
