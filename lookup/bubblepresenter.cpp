#include "bubblepresenter.h"

#include "cedict.h"
#include "cedictclean.h"
#include "clock.h"
#include "defformat.h"
#include "definitiontranslator.h"
#include "dicthtml.h"
#include "followups.h"
#include "hoverlookup.h"
#include "idiomjournal.h"
#include "keepactions.h"
#include "taggedsenses.h"
#include "loc.h"
#include "pinyin.h"
#include "lookup.h"
#include "sentencelanguage.h"
#include "sentencemodel.h"
#include "sensematching.h"
#include "settings.h"
#include "shownentry.h"
#include "textrouter.h"
#include "translationmodel.h"
#include "usage.h"
#include "wordrowlogic.h"
#include "wordcontent.h"
#include "langrule.h"

#include <QElapsedTimer>
#include <cmath>

namespace {

bool holdsHan(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (CEDict::isHan(c))
            return true;
    return false;
}

// The word and language a bubble shows, as the seen-word record and speech see them.
std::pair<QString, QString> spoken(const HoverResult &result)
{
    if (result.isChinese())
        return {result.text, QStringLiteral("zh")};
    return {result.text, result.lang};
}

// What keeping a Chinese word stores: the entry its bubble's row shows
// first, as the row stands when the word is kept (the sentence, the word's
// class or a translation the user chose may have put another reading first
// since the bubble opened).
std::optional<ShownEntry::Shown> shownEntry(const QString &word, const EntryList &entries,
                                            const TranslationModel &model)
{
    return ShownEntry::inSentence(word, entries, WordRowLogic::firstReading(word, entries, &model), model.context);
}

// The reading (tone marks) of the entry a Chinese word's row shows first:
// the one its star counts.
QString shownPinyin(const QString &word, const EntryList &entries, const TranslationModel &model)
{
    const std::optional<ShownEntry::Shown> shown = shownEntry(word, entries, model);
    return shown ? Pinyin::marked(shown->entry.pinyin) : QString();
}

void keptChinese(const QString &word, const EntryList &entries, const TranslationModel &model, QString &definition,
                 KeptReading &reading)
{
    reading.simp = word;
    reading.trad = word;
    if (const std::optional<ShownEntry::Shown> shown = shownEntry(word, entries, model)) {
        definition = ShownEntry::keptDefinition(*shown);
        reading.pinyin = Pinyin::marked(shown->entry.pinyin);
        reading.simp = shown->entry.simp;
        reading.trad = shown->entry.trad;
    }
}

} // namespace

void BubblePresenter::showResult(const HoverResult &result, bool keepPlace, QPointF point)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    QElapsedTimer timer;
    timer.start();
    Usage::bump(QStringLiteral("fiches"));

    std::optional<QPointF> corner;
    if (s.panel && svc.panels)
        if (const std::optional<QRectF> f = svc.panels->frame(*s.panel))
            corner = f->topLeft();
    s.sentenceBubble = false;
    if (!keepPlace)
        s.history.clear();
    if (s.panel && svc.panels)
        svc.panels->close(*s.panel);
    s.panel.reset();
    s.clickLocked.reset();

    const std::shared_ptr<TranslationModel> model = makeModel(result, keepPlace && !s.history.isEmpty(), false);

    std::optional<PanelHost::PanelId> id;
    if (svc.panels)
        id = svc.panels->showWord(model, result, point, kWordGap);
    if (id) {
        const std::weak_ptr<PanelHost> host = svc.panels;
        const PanelHost::PanelId panelId = *id;
        model->onResize = [host, panelId] {
            if (const auto h = host.lock())
                h->fitToContent(panelId);
        };
    }
    const std::pair<QString, QString> speech = spoken(result);
    s.currentSpeech = speech;
    s.currentModel = model;

    // The seen-word record holds the model for its 1.2 s, and nothing else.
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    // A bubble closed before its 1.2 s was not read: a word whose bubble
    // flashed by, while the pointer or a key went on, gets no journal line.
    // Each outcome is logged, without the word.
    svc.clock->after(kSeenDelayMs, [weak, model, speech, id] {
        const auto lookup = weak.lock();
        if (!lookup)
            return;
        if (lookup->state().currentSpeech != speech) {
            lookup->log(QStringLiteral("journal des mots : bulle remplacée avant 1,2 s"));
            return;
        }
        const LookupState &now = lookup->state();
        if (!now.panel && !(id && now.detached.contains(*id))) {
            lookup->log(QStringLiteral("journal des mots : bulle fermée avant 1,2 s, mot non noté"));
            return;
        }
        const auto &kept = lookup->services().kept;
        if (!kept)
            return;
        lookup->log(QStringLiteral("journal des mots : bulle vue 1,2 s, mot noté"));
        kept->recordSeen(speech.first, speech.second);
        if (const std::optional<qint64> n = kept->noteSeen(speech.first, speech.second))
            model->setSeenCount(int(*n));
    });

    if (keepPlace) {
        if (corner && id)
            svc.panels->moveTopLeft(*id, *corner);
        s.anchor.reset();
    } else {
        s.anchor = point;
    }
    s.panel = id;
    s.shownPanel = id;
    s.pinned = false;
    applyPinNext();
    if (id)
        svc.panels->addControls(*id, QString());
    s.lastPoint = point;
    s.currentResult = result;
    s.currentShown = ShownBubble{result, {}, {}, {}, {}};
    s.currentKey = result.key();

    if (svc.settings->autoSpeak.get() && s.currentSpeech && svc.speak)
        svc.speak(s.currentSpeech->first, s.currentSpeech->second);

    const qint64 ms = timer.elapsed();
    // A selection's text stays out of the log, whatever it was read as.
    if (ms >= kSlowBubbleMs)
        m_lookup.log(QStringLiteral("orlyn affichée en %1 ms (%2)")
                         .arg(ms)
                         .arg(s.selectionHold ? QStringLiteral("sélection") : result.key()));
}

std::shared_ptr<TranslationModel> BubblePresenter::unseenModel(const HoverResult &result)
{
    return makeModel(result, false, true);
}

std::shared_ptr<TranslationModel> BubblePresenter::makeModel(const HoverResult &result, bool canGoBack, bool unseen)
{
    const LookupServices &svc = m_lookup.services();
    const std::shared_ptr<TranslationModel> model = TranslationModel::create();
    model->context = result.context;
    model->lang = result.isChinese() ? QStringLiteral("zh") : result.lang;
    model->headword = result.text;
    model->exTargets = svc.settings->exampleLanguages();
    model->canGoBack = canGoBack;
    if (svc.nature) {
        const WordNature::Answer nature = svc.nature->detect(result);
        model->nature = nature.nature;
        model->natureDetail = nature.detail;
        model->natureReading = nature.reading;
    }
    if (svc.extras)
        fillExtras(model, result, unseen);
    // Each reading of a Chinese word is kept on its own: the star tells
    // whether the one shown is.
    if (svc.kept) {
        const QString reading = result.isChinese() ? shownPinyin(result.text, result.entries, *model) : QString();
        model->setSaved(svc.kept->isSaved(model->headword, model->lang, reading));
    }
    // A four-character idiom is noted in its journal, kept or not; the
    // bubble shows how often it was met.
    if (result.isChinese() && !unseen)
        if (IdiomJournal *idioms = IdiomJournal::get(); idioms && idioms->isIdiom(result.text)) {
            const Entry *entry = result.entries.isEmpty() ? nullptr : &result.entries.first();
            model->isChengyu = true;
            model->setChengyuSeen(int(idioms->record(
                result.text, entry ? Pinyin::marked(entry->pinyin) : QString(),
                entry ? QStringList(entry->defs.mid(0, 2)).join(QStringLiteral("; ")) : QString())));
        }
    // The senses kept with the word and translated for the user, and the
    // example sentences of its entry.
    const WordContent content = WordContent::of(result, 1.0);
    const QStringList definitionExamples = content.rich ? DictHTML::exampleCandidates(*content.rich) : QStringList();
    const QStringList &essentials = content.essentials;
    setClosures(model, result, essentials, content.header, definitionExamples);

    // The translation lines of the user's languages, filled while the bubble is open.
    if (svc.lineTranslator) {
        if (result.isChinese())
            startChineseTranslation(model, result, unseen);
        else if (unseen)
            svc.lineTranslator->showPending(model, result.lang, std::nullopt);
        else
            svc.lineTranslator->translate(model, result.text, result.lang, result.context, std::nullopt, std::nullopt);
    }

    {
        // Second language the bubble offers to re-read the word in.
        std::optional<QString> alt;
        if (result.isChinese()) {
            if (svc.settings->jaMode.get() != 2)
                alt = QStringLiteral("ja");
        } else if (result.lang == QLatin1String("fr")) {
            alt = QStringLiteral("en");
        } else if (result.lang == QLatin1String("en")) {
            alt = QStringLiteral("fr");
        } else if (result.lang == QLatin1String("ja") && holdsHan(result.text) && svc.settings->zhMode.get() != 2) {
            alt = QStringLiteral("zh");
        }
        if (alt) {
            model->altLang = alt;
            const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
            model->switchLang = [weak, code = *alt, word = result.text, context = result.context] {
                if (const auto lookup = weak.lock())
                    lookup->router().switchLanguage(code, word, context);
            };
        }
    }

    // Senses in another language than the user's: translate them while the
    // bubble is open. What is known at once goes in before the view is made,
    // so that the view is built once, whole, rather than again on the rest's
    // path as each part arrives.
    if (!result.isChinese()) {
        // A bilingual dictionary's equivalents first; failing those, the senses translated.
        const std::optional<QString> target = Loc::definitionLang(result.lang);
        const auto direct = target && svc.dictionary
            ? svc.dictionary->directTranslations(result.text, result.lang, result.context, *target)
            : std::nullopt;
        if (direct) {
            model->directSource = direct->second;
            model->setDirect(direct->first);
        } else if (!unseen) {
            m_lookup.definitions().translate(model, result.text, essentials, result.lang);
        }
    } else {
        defineChinese(model, result, unseen);
    }
    return model;
}

void BubblePresenter::startChineseTranslation(const std::shared_ptr<TranslationModel> &model,
                                              const HoverResult &result, bool unseen)
{
    const LookupServices &svc = m_lookup.services();
    // Written in traditional characters when its entry says so.
    const Entry *first = result.entries.isEmpty() ? nullptr : &result.entries.first();
    const QString script = first && first->trad == result.text && first->simp != result.text
        ? QStringLiteral("zh-Hant")
        : QStringLiteral("zh-Hans");
    QStringList targets;
    if (svc.settings->zhToFR.get())
        targets << QStringLiteral("fr");
    if (svc.settings->zhToTH.get())
        targets << QStringLiteral("th");
    const QString mine = LangRule::myContentLang();
    if (!mine.startsWith(QLatin1String("zh"))) {
        targets.removeAll(mine);
        targets.prepend(mine);
    }
    if (unseen)
        svc.lineTranslator->showPending(model, script, LangRule::filterMineOrLearned(targets));
    else
        svc.lineTranslator->translate(model, result.text, script, result.context,
                                      LangRule::filterMineOrLearned(targets),
                                      WordRowLogic::firstReading(result.text, result.entries, model.get()));
    // The line of the user's own language is marked as theirs.
    QList<TranslationModel::Item> items = model->items();
    for (TranslationModel::Item &item : items) {
        if (item.id == mine) {
            item.label = Loc::t(QStringLiteral("Ici"));
            model->setItems(items);
            break;
        }
    }
}

void BubblePresenter::defineChinese(const std::shared_ptr<TranslationModel> &model, const HoverResult &result,
                                    bool unseen)
{
    constexpr qsizetype kReadings = 4;
    constexpr qsizetype kFrenchSenses = 6;
    const QString separator = QStringLiteral(" ; ");
    const QList<CleanEntry> groups = CEDictClean::cleanDefinitions(result.entries).mid(0, kReadings);
    const auto &dict = m_lookup.services().dictionary;
    const EntryList french = dict && Loc::definitionLang(QStringLiteral("zh")) == QLatin1String("fr")
        ? dict->frenchEntries(result.text)
        : EntryList();
    QStringList lines;
    if (french.isEmpty()) {
        for (const CleanEntry &group : groups)
            lines << group.defs.join(separator);
        if (!unseen)
            m_lookup.definitions().translate(model, result.text, lines, QStringLiteral("zh"));
        return;
    }
    // Each reading in French where the French dictionary has it, else its English glosses.
    for (const CleanEntry &group : groups) {
        QStringList senses;
        for (const Entry &e : french)
            if (e.pinyin.toLower() == group.pinyin.toLower())
                senses << e.defs;
        lines << (senses.isEmpty() ? group.defs.join(separator) : senses.mid(0, kFrenchSenses).join(separator));
    }
    model->setDefTrans(lines);
    model->setDefFrom(QStringLiteral("cfdict"));
}

void BubblePresenter::setClosures(const std::shared_ptr<TranslationModel> &model, const HoverResult &result,
                                  const QStringList &essentials, const QString &header,
                                  const QStringList &definitionExamples)
{
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    const std::weak_ptr<TranslationModel> weakModel = model;
    model->open = [weak](const QString &word) {
        if (const auto lookup = weak.lock())
            lookup->router().lookupWord(word);
    };
    model->goBack = [weak] {
        if (const auto lookup = weak.lock())
            lookup->bubbles().goBack();
    };
    model->makeSticky = [weak] {
        if (const auto lookup = weak.lock())
            lookup->state().anchor.reset();
    };
    const QString word = result.text;
    const QString lang = result.isChinese() ? QStringLiteral("zh") : result.lang;
    const QString context = result.context;
    const auto question = [weak, weakModel, word, context, lang](WordQuestions::Kind kind, const QString &extra) {
        if (const auto lookup = weak.lock())
            lookup->followUps().ask(kind, weakModel, word, context, lang, extra);
    };
    model->askWith = [question](const QString &extra) { question(WordQuestions::Kind::Explain, extra); };
    model->askAI = [question] { question(WordQuestions::Kind::Explain, QString()); };
    model->askOrigin = [question] { question(WordQuestions::Kind::Origin, QString()); };
    model->askConcept = [question] { question(WordQuestions::Kind::Concept, QString()); };
    model->retryAI = [weak, weakModel, word, context, lang](const QString &remark) {
        if (const auto lookup = weak.lock())
            lookup->followUps().retry(weakModel, word, context, lang, remark);
    };
    QString definition;
    KeptReading reading;
    // A Chinese word's entry is chosen when it is kept, as its row then
    // shows it first.
    const std::optional<EntryList> chineseEntries =
        result.isChinese() ? std::optional<EntryList>(result.entries) : std::nullopt;
    if (!chineseEntries) {
        // The senses keep their part of speech as data, not the label of
        // today's interface language.
        reading.senses = TaggedSenses::fromLines(essentials.mid(0, 3), header);
        definition = TaggedSenses::text(reading.senses);
        if (const auto r = HoverLookup::readings(word, lang)) {
            QStringList parts;
            for (const QString &p : {r->first, r->second})
                if (!p.isEmpty())
                    parts << p;
            reading.pinyin = parts.join(QStringLiteral(" · "));
        }
    }
    model->save = [weak, weakModel, word, lang, definition, reading, chineseEntries, context = result.context] {
        const auto lookup = weak.lock();
        const auto m = weakModel.lock();
        if (!lookup || !m)
            return;
        QString kept = definition;
        KeptReading keptReading = reading;
        if (chineseEntries)
            keptChinese(word, *chineseEntries, *m, kept, keptReading);
        lookup->keep().toggle(*m, word, lang, kept, context, keptReading);
    };
    model->bump = [weak, weakModel, word, lang, chineseEntries] {
        const auto lookup = weak.lock();
        const auto m = weakModel.lock();
        if (lookup && m)
            lookup->keep().bump(*m, word, lang, chineseEntries ? shownPinyin(word, *chineseEntries, *m) : QString());
    };
    // Example sentences: searched on the task runner at the first opening of
    // their tab, then translated row by row as they show.
    model->loadExamples = [weak, weakModel, word, lang, context, definitionExamples] {
        const auto lookup = weak.lock();
        if (!lookup)
            return;
        const std::shared_ptr<ExampleSource> source = lookup->services().examples;
        const std::shared_ptr<TaskRunner> tasks = lookup->services().tasks;
        if (!source || !tasks) {
            if (const auto m = weakModel.lock())
                m->setExamples(QList<ExampleRow>{});
            return;
        }
        tasks->run([source, weakModel, word, lang, context, definitionExamples]() -> std::function<void()> {
            const QList<ExampleRow> rows = source->rows(word, lang, context, definitionExamples);
            return [weakModel, rows] {
                if (const auto m = weakModel.lock()) {
                    m->setExamples(rows);
                    m->translateExamples();
                    m->onResize();
                }
            };
        });
    };
    model->translateExamples = [weak, weakModel] {
        const auto lookup = weak.lock();
        const auto m = weakModel.lock();
        if (!lookup || !m || !m->examples() || !lookup->services().examples)
            return;
        const std::shared_ptr<ExampleSource> source = lookup->services().examples;
        const QList<ExampleRow> rows = m->examples()->mid(0, m->exShown());
        for (const ExampleRow &row : rows)
            for (const QString &code : m->exTargets) {
                if (row.lang == u"zh" ? code.startsWith(QLatin1String("zh")) : code == row.lang)
                    continue;
                if (row.known.contains(code) || m->exTrans().value(row.id).contains(code))
                    continue;
                source->translate(row.sentence, row.lang, code,
                                  [weakModel, id = row.id, code](const std::optional<QString> &text) {
                                      const auto model = weakModel.lock();
                                      if (!model)
                                          return;
                                      TranslationModel::ExampleTranslations all = model->exTrans();
                                      all[id].insert(code, text && !text->isEmpty() ? *text : QStringLiteral("—"));
                                      model->setExTrans(all);
                                  });
            }
    };
    model->saveStructure = [weak, word, lang, context = result.context](const QString &structure) {
        const auto lookup = weak.lock();
        return lookup && lookup->keep().saveStructure(structure, word, lang, context);
    };
    model->unbump = [weak, weakModel, word, lang, chineseEntries] {
        const auto lookup = weak.lock();
        const auto m = weakModel.lock();
        if (lookup && m)
            lookup->keep().unbump(*m, word, lang, chineseEntries ? shownPinyin(word, *chineseEntries, *m) : QString());
    };
}

void BubblePresenter::showSentenceBubble(const QString &text, QPointF point, bool keepPlace,
                                         const QString &fullLine, const QString &paragraph)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    Usage::bump(QStringLiteral("phrases"));
    // The sentence's own language is not a translation target.
    const QString src = sentenceLanguage(text, fullLine, *svc.settings, svc.recognizer.get());
    const QStringList targets = SentenceModel::targetsFor(src, svc.settings->exampleLanguages());
    std::optional<QPointF> corner;
    if (keepPlace && s.panel && svc.panels)
        if (const std::optional<QRectF> f = svc.panels->frame(*s.panel))
            corner = f->topLeft();
    if (s.panel && svc.panels)
        svc.panels->close(*s.panel);
    s.panel.reset();
    s.clickLocked.reset();
    std::optional<PanelHost::PanelId> id;
    if (svc.panels)
        id = svc.panels->showSentence(text, src, fullLine, paragraph, targets,
                                      Loc::t(QStringLiteral("Phrase surlignée")), point, kSentenceGap);
    s.sentenceBubble = true;
    s.shownPanel = id;
    if (corner && id)
        svc.panels->moveTopLeft(*id, *corner);
    s.panel = id;
    s.anchor.reset();
    s.pinned = false;
    applyPinNext();
    s.currentKey.reset();
    s.currentSpeech = {text, SentenceModel::speechLanguage(src)};
    s.currentShown = ShownBubble{std::nullopt, text, fullLine, paragraph, src};
}

void BubblePresenter::fillExtras(const std::shared_ptr<TranslationModel> &model, const HoverResult &result,
                                 bool unseen)
{
    WordExtras &extras = *m_lookup.services().extras;
    const bool chinese = result.isChinese();
    const QString lang = chinese ? QStringLiteral("zh") : result.lang;
    // A Chinese word is judged by its entries, another by its definition text.
    QString gloss;
    if (!chinese) {
        const WordContent content = WordContent::of(result, 1.0);
        gloss = (QStringList{content.header} + content.essentials).join(u' ').trimmed();
    }
    const EntryList entries = chinese ? result.entries : EntryList{};
    // The amount's word as it stands beside its number ("500 рублей", not
    // the dictionary's "рубль"): the number is found before it.
    model->units = extras.conversions(result.written.isEmpty() ? result.text : result.written, lang, result.context);
    if (extras.isPlace(result.text, lang, gloss, entries, result.context))
        model->place = TranslationModel::Place{result.text, lang};
    // Where the word stands in its sentence: a capital the sentence gives it names nothing.
    const QString written = result.written.isEmpty() ? result.text : result.written;
    const qsizetype at = result.at >= 0 ? result.at : result.context.indexOf(written);
    if (!model->place && !unseen && extras.isSummaryCandidate(result.text, lang, gloss, entries, result.context, at)) {
        const std::weak_ptr<TranslationModel> weak = model;
        extras.fetchSummary(result.text, lang, [weak](std::optional<WikiInfo> info) {
            if (const auto m = weak.lock(); m && info)
                m->setWiki(info);
        });
    }
}
