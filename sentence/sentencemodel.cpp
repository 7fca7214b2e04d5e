/*
 * Holds the state of one highlighted sentence and fetches its translations, break-down,
 * correction, concept and encyclopedia summaries through a shared set of optional services.
 * Translations start offline; the AI steps in when none succeeds or when the chosen targets
 * change. An AI request raises a loading flag and publishes, then publishes again once its answer
 * or failure is stored, so a view can follow changed() and read the fields. Callbacks get the
 * model through weak_from_this() or shared_from_this(), so a shared_ptr must own it before a
 * request starts.
 */
#include "sentencemodel.h"

#include "ai.h"
#include "aiprompts.h"
#include "graphemes.h"
#include "loc.h"
#include "savedword.h"
#include "sentenceprompts.h"
#include "sentencecapital.h"
#include "sentencereply.h"
#include "wordstore.h"

#include <QDateTime>
#include <QUuid>

// Stands in the offline map while a translation is awaited; savePhrase() leaves it out of what it
// stores.
const QString SentenceModel::kPending = QString(QChar(0x2026));

// Null services become an empty set, so m_services can be dereferenced anywhere and only its
// individual members need a check.
SentenceModel::SentenceModel(QString text, QString src, std::shared_ptr<const SentenceServices> services,
                             QObject *parent)
    : QObject(parent),
      text(std::move(text)),
      src(std::move(src)),
      m_services(services ? std::move(services) : std::make_shared<const SentenceServices>())
{
    const QString lang = dictionaryLanguage();
    if (m_services->extras) {
        // The parameter named text has been moved from by now; this-> reaches the field that took
        // its value.
        units = m_services->extras->units(this->text, lang);
        units += m_services->extras->money(this->text);
    }
}

QStringList SentenceModel::targetsFor(const QString &src, const QStringList &exampleLanguages)
{
    // Chinese variants count as one language here: a zh-Hans source with zh-Hant, fr and en as
    // examples leaves fr and en.
    const bool chinese = src.startsWith(QLatin1String("zh"));
    QStringList targets;
    for (const QString &code : exampleLanguages) {
        if (code == src || (chinese && code.startsWith(QLatin1String("zh"))))
            continue;
        targets << code;
    }
    return targets;
}

QString SentenceModel::speechLanguage(const QString &src)
{
    return SentenceReply::dictionaryLanguage(src);
}

QString SentenceModel::dictionaryLanguage() const
{
    return SentenceReply::dictionaryLanguage(src);
}

void SentenceModel::publish()
{
    // Directly connected slots have run by the time onResize is called, so it can go by the new
    // content.
    emit changed();
    if (onResize)
        onResize();
}

void SentenceModel::toast(const QString &text) const
{
    if (m_services->toast)
        m_services->toast(text);
}

void SentenceModel::bump(const QString &name) const
{
    if (m_services->bumpUsage)
        m_services->bumpUsage(name);
}

// --- Idioms and encyclopedia names ---

void SentenceModel::findChengyusAndWikis()
{
    const SentenceServices &s = *m_services;
    if (!s.longestWord)
        return; // no Chinese dictionary loaded
    const QString lang = dictionaryLanguage();
    QStringList candidates;
    if (lang == u"zh") {
        const QStringList chars = Graphemes::characters(text);
        QStringList found;
        // Windows of four characters overlap: six characters give three of them, starting at 0, 1
        // and 2, and fewer than four characters give none.
        for (qsizetype i = 0; i + 4 <= chars.size(); ++i) {
            const QString four = chars.mid(i, 4).join(QString());
            if (s.isChengyu && s.isChengyu(four) && !found.contains(four))
                found << four;
        }
        chengyus = found.mid(0, 3);
        qsizetype at = 0;
        while (at < chars.size()) {
            const QString word = s.longestWord(chars.mid(at).join(QString()));
            const int n = Graphemes::count(word);
            if (n >= 2 && s.extras && s.extras->isWikiCandidate(word, lang))
                candidates << word;
            // The scan jumps over the word it found. An empty match counts 0 and must still move
            // on by one character, or the loop would not end.
            at += std::max(n, 1);
        }
    } else {
        // Each word with its place: a capital the sentence gives it names nothing.
        qsizetype start = -1;
        // The index runs one past the last unit, where inWord is false, so a word that ends with
        // the text is closed like the others.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool inWord = i < text.size() && (text.at(i).isLetter() || text.at(i).isMark() || text.at(i) == u'-');
            if (inWord && start < 0)
                start = i;
            if (inWord || start < 0)
                continue;
            const QString word = text.mid(start, i - start);
            if (Graphemes::count(word) >= 4 && SentenceCapital::marksName(text, start))
                candidates << word;
            start = -1;
        }
    }
    candidates.removeDuplicates();
    if (!s.extras)
        return;
    // A weak pointer, so that a summary still on its way does not keep a discarded model alive;
    // one that comes too late is dropped.
    const std::weak_ptr<SentenceModel> weak = weak_from_this();
    for (const QString &name : candidates.mid(0, 2)) {
        s.extras->fetchSummary(SentenceReply::pageTitleSegment(name), lang,
                               [weak](std::optional<WikiInfo> info) {
                                   const auto self = weak.lock();
                                   if (!self || !info)
                                       return;
                                   // Two candidates may lead to the same page, which is listed
                                   // once.
                                   for (const WikiInfo &w : std::as_const(self->wikis))
                                       if (w.title == info->title)
                                           return;
                                   self->wikis << *info;
                                   self->publish();
                               });
    }
}

QString SentenceModel::keyExpression() const
{
    return SentenceReply::keyExpression(text, cloud);
}

// --- Translation ---

void SentenceModel::translate()
{
    if (targets.isEmpty())
        return;
    if (!m_services->translate) {
        offlineFailed();
        return;
    }
    // Both counters are set before the first request, because a translator may answer inside
    // startOffline(). Counting up one request at a time would let the first answer pass for the
    // last.
    m_remaining = int(targets.size());
    m_successes = 0;
    for (const QString &lang : std::as_const(targets))
        startOffline(lang, true);
    // The pending rows show at once; a translator answering synchronously
    // has published already.
    if (m_remaining > 0)
        publish();
}

// The counted flag tells translate()'s batch from a language added later by toggleTarget(): only
// the batch takes part in the count that leads to offlineFailed().
void SentenceModel::startOffline(const QString &lang, bool counted)
{
    offline.insert(lang, kPending);
    const std::weak_ptr<SentenceModel> weak = weak_from_this();
    m_services->translate(text, src, lang, [weak, lang, counted](std::optional<QString> result) {
        const auto self = weak.lock();
        if (!self)
            return;
        // A reply that begins with ⬇ is treated like a missing or blank one: the row goes away and
        // missingPacks is set.
        const bool usable = result && !result->trimmed().isEmpty() && !result->startsWith(QStringLiteral("⬇"));
        if (usable) {
            self->offline.insert(lang, *result);
            if (counted)
                ++self->m_successes;
        } else {
            self->offline.remove(lang);
            self->missingPacks = true;
        }
        // The decrement sits behind the counted test, so a later single language leaves the
        // batch's count alone. With two targets, one success and one failure end with m_successes
        // at 1, and no fallback follows. offlineFailed() publishes itself, hence the return.
        if (counted && --self->m_remaining == 0 && self->m_successes == 0) {
            self->offlineFailed();
            return;
        }
        self->publish();
    });
}

void SentenceModel::offlineFailed()
{
    missingPacks = true;
    const SentenceServices &s = *m_services;
    // The fallback is skipped when an AI translation is already there or on its way, so a late
    // failure does not ask twice.
    if (s.canUseCloudAI && s.canUseCloudAI() && !cloud && !cloudLoading)
        translateWithAI(QString());
    publish();
}

void SentenceModel::toggleTarget(const QString &lang)
{
    const bool had = targets.contains(lang);
    if (m_services->setExamples)
        m_services->setExamples(lang, !had);
    if (!had) {
        targets << lang;
        if (m_services->translate)
            startOffline(lang, false);
    } else {
        targets.removeAll(lang);
        offline.remove(lang);
    }
    // The AI answers for the whole set of targets at once, so its text no longer fits when one is
    // added or removed. An answer still on its way for the old set is refused in
    // translateWithAI().
    cloud.reset();
    if (m_services->canUseCloudAI && m_services->canUseCloudAI() && !targets.isEmpty())
        translateWithAI(QString());
    publish();
}

void SentenceModel::translateWithAI(const QString &note)
{
    // A non-empty note marks a repeated request: it is counted under another name, ends the prompt
    // and sets the request's last flag.
    bump(note.isEmpty() ? QStringLiteral("traduction IA") : QStringLiteral("redemander"));
    const QString prompt = SentencePrompts::translation(text, src, targets, fullLine);
    cloudLoading = true;
    // Numbers the requests so that a callback can tell whether it is still the latest. If a second
    // one starts while the first waits, m_cloudGen is 2 and the first, holding 1, stops at either
    // of the two checks below.
    const quint64 gen = ++m_cloudGen;
    const QStringList asked = targets;
    publish();
    const SentenceServices &s = *m_services;
    if (!s.ask)
        return;
    // The work's part of the prompt may wait for its summary; a request
    // started meanwhile takes over and this one is not sent.
    withWorkContext([self = shared_from_this(), gen, asked, prompt, note](const QString &context) {
        if (gen != self->m_cloudGen)
            return;
        SentenceServices::AIRequest request{prompt + context + note, AI::teacherInstructions(), 300, !note.isEmpty()};
        // Holds the model until the answer is stored. Only the latest
        // request's answer is stored, and only while its targets are still
        // the chosen ones: a late answer of an older request never replaces
        // a newer one.
        self->m_services->ask(request, [self, gen, asked](QString answer) {
            if (gen != self->m_cloudGen)
                return;
            // Lowered even when the targets have changed: this is the latest request, so no other
            // one is left to do it.
            self->cloudLoading = false;
            if (asked == self->targets) {
                if (self->m_services->work)
                    self->m_services->work->learnTerms(answer, self->text);
                self->cloud = answer;
            }
            self->publish();
        });
    });
}

void SentenceModel::withWorkContext(std::function<void(const QString &)> then)
{
    // Without a work the continuation runs before this method returns; with one it may run later,
    // so callers must capture by value what it uses.
    if (m_services->work)
        m_services->work->sentenceContextPrompt(text, [then = std::move(then)](QString context) { then(context); });
    else
        then(QString());
}

void SentenceModel::retranslate(const QString &reason)
{
    // Only an AI answer can be rejected. It stays in cloud until the next one is stored.
    if (!cloud)
        return;
    const QString rejected = *cloud;
    // The wrong answer is forgotten with its terms, as the retry bar says.
    if (m_services->work)
        m_services->work->forgetTerms(rejected);
    translateWithAI(AI::retryNote(rejected, reason));
}

// --- Break-down, correction, concept ---

void SentenceModel::analyze(const QString &note)
{
    // A stored break-down is kept unless a note asks for another. A request under way blocks both
    // kinds, which is why no request number is needed here as in translateWithAI().
    if ((analysis && note.isEmpty()) || analysisLoading)
        return;
    bump(QStringLiteral("décortiquer phrase"));
    const QString prompt = SentencePrompts::breakdown(text, src, fullLine);
    analysisLoading = true;
    if (m_services->pinForAnalysis)
        m_services->pinForAnalysis();
    publish();
    if (!m_services->ask)
        return;
    // The shared pointer keeps the model alive until the answer is in, even if its other owners
    // let go meanwhile.
    withWorkContext([self = shared_from_this(), prompt, note](const QString &context) {
        self->m_services->ask({prompt + context + note, AI::teacherInstructions(), 700, !note.isEmpty()},
                              [self](QString answer) {
                                  self->analysisLoading = false;
                                  // A failure is said, never kept as the answer.
                                  if (AI::isUnusableAnswer(answer)) {
                                      // The analysis field is not touched, so a failed retry
                                      // leaves the earlier break-down in place beside the failure
                                      // text.
                                      self->analysisFailure = answer.trimmed();
                                  } else {
                                      if (self->m_services->work)
                                          self->m_services->work->learnTerms(answer, self->text);
                                      self->analysis = answer.trimmed();
                                      self->analysisFailure.clear();
                                  }
                                  self->publish();
                              });
    });
}

void SentenceModel::retryAnalysis(const QString &reason)
{
    // After a first failure there is no break-down to reject: no terms are forgotten then, and
    // analyze() goes ahead because nothing is stored.
    const QString rejected = analysis.value_or(QString());
    if (m_services->work && analysis)
        m_services->work->forgetTerms(rejected);
    analyze(AI::retryNote(rejected, reason));
}

void SentenceModel::correct()
{
    // A stored correction is final and one under way is not doubled. After a failure both tests
    // are false, so choosing the tab again asks once more.
    if (correction || correctionLoading)
        return;
    bump(QStringLiteral("corriger"));
    const QString prompt = SentencePrompts::correction(text, src);
    correctionLoading = true;
    if (m_services->pinForAnalysis)
        m_services->pinForAnalysis();
    publish();
    if (!m_services->ask)
        return;
    // The correction goes out without the work's context, and its answer teaches the work no
    // terms.
    m_services->ask({prompt, SentencePrompts::correctionSystem(), 300, false},
                    [self = shared_from_this()](QString answer) {
                        self->correctionLoading = false;
                        if (AI::isUnusableAnswer(answer)) {
                            self->correctionFailure = answer.trimmed();
                        } else {
                            self->correction = answer.trimmed();
                            self->correctionFailure.clear();
                        }
                        self->publish();
                    });
}

void SentenceModel::explainConcept()
{
    if (conceptText || conceptLoading)
        return;
    bump(QStringLiteral("c'est quoi phrase"));
    conceptLoading = true;
    if (m_services->pinForAnalysis)
        m_services->pinForAnalysis();
    publish();
    if (!m_services->explainConcept)
        return;
    m_services->explainConcept(text, fullLine, dictionaryLanguage(), paragraph,
                               [self = shared_from_this()](std::optional<QString> answer) {
                                   self->conceptLoading = false;
                                   // The answer is optional here: a missing or blank one carries
                                   // no message of its own, so a general one is shown.
                                   if (AI::isUnusableAnswer(answer)) {
                                       self->conceptFailure =
                                           answer && !answer->trimmed().isEmpty()
                                               ? answer->trimmed()
                                               : Loc::t(QStringLiteral("L'IA n'a pas pu répondre."));
                                   } else {
                                       self->conceptText = answer;
                                       self->conceptFailure.clear();
                                   }
                                   self->publish();
                               });
}

void SentenceModel::aiChanged()
{
    // Selecting the current tab again starts the request that was held back while the AI was not
    // ready.
    selectTab(tab);
}

void SentenceModel::selectTab(int value)
{
    tab = value;
    // Announced apart from any request: a tab whose answer is already stored starts none, and the
    // switch would go unnoticed.
    emit changed();
    const bool ready = m_services->aiReady && m_services->aiReady();
    // Each of the three methods returns early when its answer is stored or on its way, so going
    // back and forth between tabs sends no second request.
    if (ready) {
        if (value == Concept)
            explainConcept();
        else if (value == Breakdown)
            analyze(QString());
        else if (value == Correct)
            correct();
    }
}

// --- Keeping the highlighted text ---

const SavedWord *SentenceModel::keptEntry() const
{
    if (!m_services->store)
        return nullptr;
    const QString lang = dictionaryLanguage();
    // Word and language must both match: the same spelling kept under another language is a
    // different entry.
    for (const SavedWord &w : m_services->store->words())
        if (WordStore::sameText(w.word, text) && WordStore::sameText(w.lang, lang))
            return &w;
    return nullptr;
}

qint64 SentenceModel::keptCount() const
{
    const SavedWord *w = keptEntry();
    return w ? w->hitCount() : 0;
}

void SentenceModel::savePhrase()
{
    WordStore *store = m_services->store;
    if (!store)
        return;
    const QString lang = dictionaryLanguage();
    // Saving a phrase that is already kept raises its count and adds no second entry.
    if (store->isSaved(text, lang)) {
        if (const auto hits = store->bump(text, lang))
            toast(QStringLiteral("★ ×") + QString::number(*hits) + QStringLiteral("  ") + text);
        return;
    }
    QMap<QString, QString> translations;
    for (auto it = offline.cbegin(); it != offline.cend(); ++it)
        if (it.value() != kPending)
            translations.insert(it.key(), it.value());
    // A failure text is no translation: it is shown, never kept.
    if (translations.isEmpty() && cloud && !SentenceReply::isFailureText(*cloud))
        translations.insert(QStringLiteral("ai"), *cloud);
    // The first chosen target that has a translation supplies the definition: with fr then en
    // chosen and only en answered, it is the English text.
    QString definition;
    for (const QString &t : std::as_const(targets))
        if (translations.contains(t)) {
            definition = translations.value(t);
            break;
        }
    // The AI's text is filed under "ai", which is not a target code, so the loop above misses it
    // and the map's first value is taken.
    if (definition.isEmpty() && !translations.isEmpty())
        definition = translations.cbegin().value();
    SavedWord w = SavedWord::make(text, lang, definition, text);
    w.pinyin = QString();
    w.simp = QString();
    w.trad = QString();
    w.translations = translations;
    w.kind = QStringLiteral("phrase");
    // An entry the store does not add is not announced.
    if (store->add(std::move(w))) {
        const QString goal = m_services->goalMessage ? m_services->goalMessage() : QString();
        toast(QStringLiteral("☆  ") + Loc::t(QStringLiteral("Phrase enregistrée")) + goal);
    }
}

void SentenceModel::keepTerm(const QString &term, const QString &translation)
{
    WordStore *store = m_services->store;
    if (!store)
        return;
    // The highlighted text is the sentence the term was met in; the store
    // adds the work as the entry's source itself.
    if (store->saveChosenTranslation(term, dictionaryLanguage(), translation, text))
        toast(QStringLiteral("☆  ") + term + QStringLiteral(" = ") + translation);
}

void SentenceModel::unsavePhrase()
{
    WordStore *store = m_services->store;
    if (!store)
        return;
    // The language must be the one savePhrase() files under, dictionaryLanguage() and not src, for
    // the entry to be found. The answer is the count left, and 0 means the phrase is gone.
    const qint64 left = store->unstar(text, dictionaryLanguage());
    if (left == 0)
        toast(Loc::t(QStringLiteral("Phrase retirée")));
    else
        toast(QStringLiteral("★ ×") + QString::number(left) + QStringLiteral("  ") + text);
}
