#pragma once

#include <QString>
#include <memory>

class SoundPlayer;

// The recording of an IPA symbol alone, played through the installed player.
// Main thread.
namespace IPASound {
// Set by the program (and by tests with a fake); none: nothing plays.
void install(std::shared_ptr<SoundPlayer> player);
// The file of the symbol's recording, or empty when it has none or the file
// is missing.
QString file(const QString &symbol);
// Plays the symbol's recording, cutting the one before; false when it has
// none or its file cannot be played (the sound already playing goes on).
bool play(const QString &symbol);
} // namespace IPASound
