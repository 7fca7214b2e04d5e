#pragma once

#include <QString>
#include <memory>

class Speaker;

// The voice the bubble's listen buttons speak with: the program's speaker,
// registered once it exists. Before that the buttons say nothing.
namespace BubbleSpeech {

void install(std::shared_ptr<Speaker> speaker);
void speak(const QString &text, const QString &lang);

}
