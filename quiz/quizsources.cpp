/*
 * Fills the inputs of question building from the program's shared objects. Words, clock and
 * settings are taken at the call, while look-alikes, French glosses and term checks are functions
 * run on demand.
 */
#include "quizsources.h"

#include "cedict.h"
#include "cfdict.h"
#include "hanzidata.h"
#include "langrule.h"
#include "loc.h"
#include "platform.h"
#include "refdate.h"
#include "settings.h"
#include "termindex.h"
#include "wordstore.h"

QuizSources QuizSources::program(QuizRandom &random)
{
    QuizSources s;
    s.words = WordStore::shared().words();
    s.dict = &CEDict::shared();
    // Only the address is kept, so the caller's generator must outlive these sources.
    s.random = &random;
    s.now = RefDate::now();
    s.money = QuizMoney::installed();
    s.defaults = Platform::get().defaults.get();
    s.baseLang = Loc::baseLang();
    s.interfaceTraditional = Loc::isTraditional();
    s.zhScript = int(Settings::shared().zhScript.get());
    s.isLearned = [](const QString &code) { return LangRule::isLearned(code); };
    s.lookAlikes = [](const QString &c, int limit) { return HanziData::shared().lookAlikes(c, limit); };
    s.frenchGloss = [](const QString &word) {
        const EntryList e = CFDict::shared().lookup(word);
        // Only the first entry counts; later ones are not tried when it has no definition.
        return e.isEmpty() || e.first().defs.isEmpty() ? QString() : e.first().defs.first();
    };
    s.isTerm = [](const QString &text) { return TermIndex::contains(text); };
    return s;
}
