#pragma once

#include <QDeadlineTimer>

#include <memory>

class BandReader;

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
// The subtitle band's reader, made with the hover read's recogniser and
// capture; null before installScreenRecognition.
std::shared_ptr<BandReader> subtitleBandReader();
