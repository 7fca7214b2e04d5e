// The quiz screen's services in the running program.
#include "langrule.h"
#include "loc.h"
#include "platform.h"
#include "quizsession.h"
#include "relatedindex.h"
#include "settings.h"
#include "translator.h"
#include "usage.h"
#include "wordstore.h"

QuizSession::Services QuizSession::Services::program()
{
    Services s;
    s.store = &WordStore::shared();
    s.defaults = Platform::get().defaults.get();
    s.sources = [](QuizRandom &random) { return QuizSources::program(random); };
    s.bumpUsage = [](const QString &counter) { Usage::bump(counter); };
    // The sentence's translation kept on the word, else the local translation
    // server's, into the user's language.
    s.translateSentence = [](const SavedWord &word, std::function<void(std::optional<QString>)> done) {
        if (word.sentenceMeaning && !word.sentenceMeaning->isEmpty()) {
            done(*word.sentenceMeaning);
            return;
        }
        const QString mine = Loc::lang() == u"zh" ? QStringLiteral("zh-Hans") : Loc::lang();
        ::tr(word.context, word.lang, mine, std::move(done));
    };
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
