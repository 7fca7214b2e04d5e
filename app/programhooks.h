#pragma once

#include "shellhooks.h"

class Speaker;

// The program's one speaker.
Speaker &programSpeaker();

// What the program's subsystems offer the shell: the dictionary loads and
// warm-ups, speech, the background runner.
ShellHooks programHooks();

// The platform services of the screen-text logic (language guess, Japanese
// readings and word classes) and the dictionaries' script conversion.
void installTextServices();
