#pragma once

#include <QDeadlineTimer>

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

// Text recognition of screen captures for the hover read: the capture of the
// X server's screen and the recogniser, installed as the read's recognition
// stage. Main thread, after the settings; the language models of the
// languages being read load and warm up on a background thread.
void installScreenRecognition();
// Stops recognition and ends the threads reads and the preparations of the
// reading run on, as the program ends; true when none runs any more by the
// deadline. Main thread, after the
// event loop has ended.
bool endScreenReading(QDeadlineTimer deadline);
