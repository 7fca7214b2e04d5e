// The module "speech": Qt TextToSpeech loads with the first word spoken.
#include "platformmodule.h"
#include "qtspeechengine.h"

ORLYN_MODULE_ENTRY SpeechEngine *orlyn_make_speech_engine()
{
    return new QtSpeechEngine;
}
