// The module "mecab": MeCab and its dictionary load with the first Japanese word.
#include "mecabtagger.h"
#include "mecabtranscriber.h"
#include "platformmodule.h"

ORLYN_MODULE_ENTRY JapaneseTranscriber *orlyn_make_japanese_transcriber()
{
    return new MecabTranscriber;
}

ORLYN_MODULE_ENTRY WordTagger *orlyn_make_word_tagger()
{
    return new MecabTagger;
}
