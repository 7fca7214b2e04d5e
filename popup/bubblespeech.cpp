/*
 * Holds one shared speaker for the whole program: install replaces it, and speak forwards to it
 * or, with none, does nothing.
 */
#include "bubblespeech.h"

#include "speaker.h"

namespace BubbleSpeech {

namespace {
std::shared_ptr<Speaker> &installed()
{
    static std::shared_ptr<Speaker> speaker;
    return speaker;
}
}

void install(std::shared_ptr<Speaker> speaker)
{
    installed() = std::move(speaker);
}

void speak(const QString &text, const QString &lang)
{
    if (const std::shared_ptr<Speaker> &s = installed())
        s->speak(text, lang);
}

}
