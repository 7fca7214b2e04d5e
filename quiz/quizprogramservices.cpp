// The quiz screen's services in the running program.
#include "loc.h"
#include "platform.h"
#include "quizsession.h"
#include "relatedindex.h"
#include "settings.h"
#include "usage.h"
#include "wordstore.h"

QuizSession::Services QuizSession::Services::program()
{
    Services s;
    s.store = &WordStore::shared();
    s.defaults = Platform::get().defaults.get();
    s.sources = [](QuizRandom &random) { return QuizSources::program(random); };
    s.bumpUsage = [](const QString &counter) { Usage::bump(counter); };
    // The sentence's translation is the card review's (the words window
    // sets it on the review's own translator): kept, translated, else asked
    // of the AI and kept.
    // The dictionary words holding the character, most common first.
    s.relatedWords = [](const QString &character, bool traditional, std::function<void(QList<QuizExample>)> done) {
        RelatedIndex::shared().words(character, traditional, [done = std::move(done)](QList<RelatedWord> words) {
            QList<QuizExample> out;
            out.reserve(words.size());
            for (const RelatedWord &w : words)
                out << QuizExample{w.id, w.word, w.pinyin, w.gloss};
            done(out);
        });
    };
    s.zhScript = [] { return int(Settings::shared().zhScript.get()); };
    s.interfaceTraditional = [] { return Loc::isTraditional(); };
    return s;
}
