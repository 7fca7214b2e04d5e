// The module "cld2": the detector's tables load with it, not with the program.
#include "cld2languagerecognizer.h"
#include "platformmodule.h"

ORLYN_MODULE_ENTRY LanguageRecognizer *orlyn_make_language_recognizer()
{
    return new Cld2LanguageRecognizer;
}
