/*
 * Fills the table of callbacks through which a sentence panel reaches translation, the AI,
 * settings, toasts and the word store, and settles the language of a text. The AI provider, the
 * settings and the toast sink are read when a callback runs. The extras, the work context and the
 * presence of the dictionary are fixed when the table is built, so `setExtras` has to come before
 * `make` for a panel to have them.
 */
#include "desktopsentenceservices.h"

#include "ai.h"
#include "aiavailability.h"
#include "aiprompts.h"
#include "cedict.h"
#include "hoverservices.h"
#include "hovertexthost.h"

#include <QCursor>

#include <QRegularExpression>
#include "localmodel.h"
#include "loc.h"
#include "pinyin.h"
#include "platform.h"
#include "sentencedetect.h"
#include "settings.h"
#include "toastsink.h"
#include "translator.h"
#include "usage.h"
#include "wordlog.h"
#include "wordstore.h"
#include "wordtasks.h"

namespace DesktopSentenceServices {

namespace {
// Created on first use and empty until `setExtras` fills it; the reference returned lets the
// setter replace the pointer in place.
std::shared_ptr<SentenceExtras> &installedExtras()
{
    static std::shared_ptr<SentenceExtras> extras;
    return extras;
}
} // namespace

void setExtras(std::shared_ptr<SentenceExtras> extras)
{
    installedExtras() = std::move(extras);
}

std::shared_ptr<const SentenceServices> make(std::function<void()> pinForAnalysis)
{
    auto s = std::make_shared<SentenceServices>();
    if (installedExtras())
        s->extras = installedExtras();
    s->translate = [](const QString &text, const QString &from, const QString &to,
                      std::function<void(std::optional<QString>)> done) { tr(text, from, to, std::move(done)); };
    s->aiReady = [] { return Grammar::aiReady(); };
    s->canUseCloudAI = [] { return Grammar::canUseCloudAI(); };
    s->providerLabel = [] { return Grammar::providerLabel(); };
    s->aiUnavailableMessage = [] { return Grammar::aiUnavailableMessage(); };
    // The model's new state is dropped, since `changed` takes no argument; a listener that needs
    // it has to ask `aiReady` again.
    s->watchAI = [](QObject *context, std::function<void()> changed) {
        Grammar::watchLocalModel(context, [changed = std::move(changed)](bool) { changed(); });
        // A panel that would answer with the local model asks for it while
        // it is open, so a server started meanwhile wakes its buttons.
        if (AI::effectiveProvider() == AIProvider::apple)
            Grammar::awaitLocalModel(context);
    };
    // The provider is read for each question, so a changed setting counts from the next one. The
    // local model gets the prompt alone: `system`, `maxTokens` and `strong` reach only the other
    // providers.
    s->ask = [](const SentenceServices::AIRequest &r, std::function<void(QString)> done) {
        const AIProvider provider = AI::effectiveProvider();
        if (provider == AIProvider::apple) {
            // No answer: the panel's own words for a model that is not there,
            // marked as a failure as every AI failure is.
            Grammar::askAppleModel(r.prompt, [done](std::optional<QString> answer) {
                // Only a missing answer is replaced by the message; an answer that is present but
                // empty goes through as it is.
                done(answer.value_or(QStringLiteral("⚠️ ") + Grammar::aiUnavailableMessage()));
            });
            return;
        }
        AI::ask(provider, r.prompt, r.system, r.maxTokens, r.strong ? AI::strongClaudeModel() : std::nullopt,
                std::move(done));
    };
    s->explainConcept = [](const QString &text, const QString &line, const QString &lang, const QString &paragraph,
                           std::function<void(std::optional<QString>)> done) {
        Grammar::explainConcept(text, line, lang, paragraph, std::move(done));
    };
    // Without an installed host the request does nothing. The bubble opens where the cursor is at
    // the time of the call.
    s->openText = [](const QString &text) {
        if (HoverTextHost *host = HoverTextHost::get())
            host->showTextBubble(text, QCursor::pos());
    };
    s->bumpUsage = [](const QString &name) { Usage::bump(name); };
    s->setExamples = [](const QString &code, bool on) { Settings::shared().setExamples(code, on); };
    s->activeLanguages = [] { return Settings::shared().activeLanguages(); };
    s->pinForAnalysis = std::move(pinForAnalysis);
    s->toast = [](const QString &text) {
        if (const auto &sink = Platform::get().toasts)
            sink->show(text, 1.4);
    };
    s->goalMessage = [] { return WordLog::shared().goalMessage(); };
    const CEDict &dict = CEDict::shared();
    // Without a loaded dictionary these three callbacks stay unset, so a caller must test them
    // before use. A dictionary loaded later does not add them to a table already made.
    if (dict.loaded()) {
        s->isChengyu = [](const QString &w) { return AI::isChengyu(w, QStringLiteral("zh")); };
        s->longestWord = [&dict](const QString &t) {
            const auto m = dict.longestMatch(t);
            return m ? m->word : QString();
        };
        // Takes the first entry's reading for each segmented word and skips words without entries,
        // so the result can hold fewer readings than the term has words.
        s->pinyin = [&dict](const QString &term) {
            QStringList readings;
            for (const QString &word : dict.segment(term))
                if (const EntryList e = dict.lookup(word); !e.isEmpty())
                    readings << Pinyin::marked(e.first().pinyin);
            return readings.join(u' ');
        };
    }
    s->store = &WordStore::shared();
    s->work = SentenceWork::installed();
    return s;
}

// Goes from the surest source to the broadest: a guess other than "zh" or "ja" is kept as it is,
// an empty one is put to the word lists, and what remains goes to the detector with the settings'
// preferences.
QString refineLanguage(const QString &lookupGuess, const QString &text, const QString &fullLine)
{
    if (!lookupGuess.isEmpty() && lookupGuess != u"zh" && lookupGuess != u"ja")
        return lookupGuess;
    const auto hover = HoverServices::get();
    if (lookupGuess.isEmpty() && hover && hover->frenchLexiconHas && hover->englishLexiconHas) {
        // A short Latin sentence the recogniser cannot place: the words the
        // French and English word lists know decide between the two.
        int french = 0;
        int english = 0;
        // Apostrophes and hyphens stay inside words, so "C'est peut-être" gives two words. A word
        // both lists know adds one to each count and does not move the result.
        for (const QString &w : text.split(QRegularExpression(QStringLiteral("[^\\p{L}'-]+")), Qt::SkipEmptyParts)) {
            french += hover->frenchLexiconHas(w.toLower()) ? 1 : 0;
            english += hover->englishLexiconHas(w.toLower()) ? 1 : 0;
        }
        // Three French words against one English give "fr". A tie, also when neither list knows a
        // word, falls through to the detector.
        if (french != english)
            return french > english ? QStringLiteral("fr") : QStringLiteral("en");
    }
    const Settings &settings = Settings::shared();
    SentenceDetect::Options o;
    if (hover)
        o.recognizer = hover->recognizer.get();
    o.jaMode = settings.jaMode.get();
    o.plMode = settings.plMode.get();
    o.prefHan = settings.prefHan.get();
    const CEDict &dict = CEDict::shared();
    // The conversion is offered only with a loaded dictionary; otherwise the option stays unset.
    if (dict.loaded())
        o.toSimplified = [&dict](const QString &t) { return dict.convertScript(t, CEDict::Script::Simplified); };
    return SentenceDetect::language(text, fullLine, o);
}

}
