// The module "hunspell": the dictionaries' library loads with the first Latin word.
#include "hunspelltagger.h"
#include "platformmodule.h"

ORLYN_MODULE_ENTRY WordTagger *orlyn_make_word_tagger()
{
    return new HunspellTagger;
}

// `tagger` is one this module made.
ORLYN_MODULE_ENTRY bool orlyn_tagger_knows(const WordTagger *tagger, const QString &word, const QString &lang)
{
    return static_cast<const HunspellTagger *>(tagger)->knows(word, lang);
}
