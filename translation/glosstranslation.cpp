#include "glosstranslation.h"

#include "aiavailability.h"
#include "baseform.h"
#include "cedict.h"
#include "cedictclean.h"
#include "englishfallback.h"
#include "glosscandidates.h"
#include "glossprompt.h"
#include "glosses.h"
#include "graphemes.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "langs.h"
#include "loc.h"
#include "pronounhint.h"
#include "publishcandidates.h"
#include "settings.h"
#include "shownentry.h"
#include "translationrows.h"
#include "translator.h"
#include "wordranges.h"
#include "workterms.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <memory>

namespace {

using Rows = std::function<TranslationRows *()>;
using MaybeText = std::optional<QString>;

// A classifier's gloss lists what it counts ("classifier for horses, mules
// etc"): the line names the first, one piece, not a chip per example.
QString classifierHead(const QString &gloss)
{
    if (!gloss.startsWith(QLatin1String("classifier")))
        return gloss;
    const qsizetype comma = gloss.indexOf(u',');
    return comma > 0 ? gloss.left(comma).trimmed() : gloss;
}

struct Lookup;
QString formInSentence(const Lookup &in);

// The class the word has in its sentence as the data lists name classes
// ("noun", "verb", "adjective", "adverb"), judged by the tagger the bubble's
// definition line follows; empty for any other class or no tagger.
QString classInSentence(const QString &word, const QString &lang, const QString &context)
{
    const auto services = HoverServices::get();
    if (!services || !services->tagger || context.isEmpty())
        return {};
    using C = WordTagger::LexicalClass;
    switch (services->tagger->lexicalClass(word, context, lang).value_or(C::Other)) {
    case C::Noun:
        return QStringLiteral("noun");
    case C::Verb:
        return QStringLiteral("verb");
    case C::Adjective:
        return QStringLiteral("adjective");
    case C::Adverb:
        return QStringLiteral("adverb");
    default:
        return {};
    }
}

// The inputs of one lookup, shared by the tasks of its targets.
struct Lookup
{
    QString word;
    QString lang;
    QString context;
    QString base;
    std::optional<Glosses::PronounHints> hints;
    std::optional<QString> chineseHint;
    // The numbered pinyin of the Chinese reading whose senses are glossed.
    std::optional<QString> chineseReading;
    // The word's class in its sentence, whose translations lead.
    QString wordClass;
    bool bothScripts = false;
    bool sourceIsChinese = false;
    bool notTraditionalOnly = true;
    const CEDict *dict = nullptr;
    Rows rows;
    Translator::Batch batch;
};

// The form the sentence holds of a word shown as its dictionary form
// ("restons" for "rester"); empty when the word itself is in the sentence or
// no form of it is found.
QString formInSentence(const Lookup &in)
{
    if (in.sourceIsChinese || in.context.isEmpty() || WordRanges::rangeOfWord(in.word, in.context))
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, in.context);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) {
            const QString token = in.context.mid(start, end - start);
            if (token.compare(in.word, Qt::CaseInsensitive) != 0
                && baseForm(token, in.lang, in.context).compare(in.word, Qt::CaseInsensitive) == 0)
                return token;
        }
        start = end;
    }
    return {};
}

// One target's work: each step runs on the main thread and hands on to the
// next when its answers are in.
class GlossTask : public std::enable_shared_from_this<GlossTask>
{
public:
    GlossTask(std::shared_ptr<const Lookup> in, QString target) : in(std::move(in)), target(std::move(target)) {}

    void start()
    {
        if (enumerationMark())
            return;
        const std::shared_ptr<const WorkTerms> terms = WorkTerms::get();
        const MaybeText term = terms->officialTerm ? terms->officialTerm(in->word) : std::nullopt;
        if (term && (target == QLatin1String("fr") || target == QLatin1String("en")
                     || target == Loc::contentLang(Loc::lang())))
            publish({*term});
        // Where no server answers, the dictionaries' glosses stay.
        const Glosses::Sourced found = Glosses::dictionaryGlosses(in->word, in->base, in->lang, target, in->hints,
                                                                  in->chineseHint, in->chineseReading, in->wordClass);
        glosses = found.glosses;
        if (in->lang == QLatin1String("en"))
            glosses = inTargetScript(glosses);
        if (!glosses.isEmpty() && !term)
            publish(glosses, found.source);
        const int wordLength = Graphemes::count(in->word);
        const int contextLength = Graphemes::count(in->context);
        if (wordLength + 3 < contextLength)
            range = WordRanges::rangeOfWord(in->word, in->context);
        auto self = shared_from_this();
        ask(in->base, in->lang, target, [self](MaybeText t) {
            self->baseTranslation = t;
            self->alignSentence();
        });
    }

private:
    // Every request of the task belongs to its bubble's batch.
    void ask(const QString &text, const QString &from, const QString &to, Translator::Completion done) const
    {
        tr(text, from, to, std::move(done), in->batch);
    }

    void alignSentence()
    {
        if (!range) {
            shortSentence();
            return;
        }
        auto self = shared_from_this();
        ask(in->context, in->lang, target, [self](MaybeText sentence) {
            self->sentence = sentence;
            const QString masked = self->in->context.left(self->range->start) + QStringLiteral("XYZ")
                                   + self->in->context.mid(self->range->start + self->range->length);
            self->ask(masked, self->in->lang, self->target, [self](MaybeText m) {
                self->masked = m;
                self->shortSentence();
            });
        });
    }

    void shortSentence()
    {
        const int wordLength = Graphemes::count(in->word);
        const int contextLength = Graphemes::count(in->context);
        const int limit = in->sourceIsChinese ? 15 : 61;
        if (in->context.isEmpty() || wordLength >= contextLength || contextLength >= limit || !row()) {
            results();
            return;
        }
        auto self = shared_from_this();
        auto setPhrase = [self](MaybeText t) {
            const QString phrase = t.value_or(QString()).trimmed();
            if (!phrase.isEmpty() && self->row())
                self->in->rows()->setPhrase(self->target, phrase);
            self->results();
        };
        if (sentence)
            setPhrase(sentence);
        else
            ask(in->context, in->lang, target, setPhrase);
    }

    void results()
    {
        std::optional<QString> aligned;
        if (sentence && masked && masked->contains(QStringLiteral("XYZ"))) {
            aligned = WordRanges::wordBounds(*sentence, QString(*masked).remove(QStringLiteral("XYZ")));
            const int max = (target.startsWith(QLatin1String("zh")) || target == QLatin1String("ja")) ? 7 : 31;
            if (aligned && (aligned->contains(QStringLiteral("XYZ")) || Graphemes::count(*aligned) >= max))
                aligned.reset();
        }
        const bool chinese = target.startsWith(QLatin1String("zh"));
        if (in->hints && (chinese || target == QLatin1String("en"))) {
            QStringList list = chinese ? in->hints->second : in->hints->first;
            if (aligned) {
                const QString a = aligned->toLower();
                for (qsizetype i = 0; i < list.size(); ++i) {
                    if (a.contains(list[i].toLower())) {
                        list.move(i, 0);
                        break;
                    }
                }
            }
            finish(list);
            return;
        }
        QStringList list;
        if (aligned)
            list << *aligned;
        if (baseTranslation)
            list << *baseTranslation;
        auto self = shared_from_this();
        auto withExtra = [self, list](const QStringList &extra) { self->finish(list + extra); };
        if (in->chineseHint && !in->chineseHint->isEmpty()) {
            if (target == QLatin1String("en"))
                withExtra({*in->chineseHint});
            else
                ask(*in->chineseHint, QStringLiteral("en"), target,
                   [withExtra](MaybeText t) { withExtra(t ? QStringList{*t} : QStringList{}); });
        } else if (chinese) {
            const bool simplified = target == QLatin1String("zh-Hans")
                                    || (in->notTraditionalOnly && target != QLatin1String("zh-Hant"));
            auto candidates = [self, simplified, withExtra](const QString &english) {
                GlossCandidates::glossCandidatesOffMain(*self->in->dict, english, 3, simplified, withExtra);
            };
            // An English word's Chinese comes from the English-Chinese list
            // alone, ranked by use: the reverse search of the whole dictionary
            // ranks an archaic character that glosses the word first (宗
            // "school") before the everyday word.
            if (in->lang == QLatin1String("en"))
                withExtra(inTargetScript(Glosses::englishChinese(in->word, in->base, in->wordClass)));
            else
                ask(in->base, in->lang, QStringLiteral("en"), [withExtra, candidates](MaybeText pivot) {
                    if (pivot)
                        candidates(*pivot);
                    else
                        withExtra({});
                });
        } else if (in->base.toLower() != in->word.toLower()) {
            ask(in->word, in->lang, target,
               [withExtra](MaybeText t) { withExtra(t ? QStringList{*t} : QStringList{}); });
        } else {
            withExtra({});
        }
    }

    void finish(const QStringList &list)
    {
        if (!in->rows || !in->rows())
            return; // the bubble closed: nothing to show, nothing to ask the AI
        // A Chinese word with nothing in the target language (no French
        // dictionary, no translation server) shows its English glosses,
        // marked as English, rather than "—".
        if (list.isEmpty() && glosses.isEmpty() && in->sourceIsChinese && in->chineseHint
            && target != QLatin1String("en") && !target.startsWith(QLatin1String("zh"))) {
            // A gloss too long to be cut into pieces ("classifier for rows or
            // lines") is still the meaning: whole rather than none.
            QStringList pieces = Glosses::splitGlosses(*in->chineseHint).mid(0, 3);
            if (pieces.isEmpty())
                pieces = QStringList{*in->chineseHint};
            const QStringList english = EnglishFallback::marked(pieces);
            if (!english.isEmpty()) {
                publish(english);
                return;
            }
        }
        if (!list.isEmpty() || glosses.isEmpty())
            publish(list);
        if (Graphemes::count(in->word) + 2 < Graphemes::count(in->context) && Grammar::canUseAI()) {
            auto self = shared_from_this();
            GlossPrompt::choose(
                in->word, in->context, target, [self](const QStringList &l) { self->publish(l); }, {},
                formInSentence(*in));
        }
    }

    bool enumerationMark()
    {
        if (!in->sourceIsChinese || (in->word != QStringLiteral("等") && in->word != QStringLiteral("等等")))
            return false;
        const qsizetype at = in->context.indexOf(in->word);
        if (at < 0)
            return false;
        const QStringList chars = Graphemes::characters(QStringView(in->context).left(at));
        if (!chars.mid(std::max<qsizetype>(0, chars.size() - 12)).contains(QStringLiteral("、")))
            return false;
        publish({target.startsWith(QLatin1String("zh")) ? in->word : QStringLiteral("etc.")});
        return true;
    }

    // The English-Chinese list writes simplified characters: a traditional
    // row shows them in its script.
    QStringList inTargetScript(QStringList list) const
    {
        if (target == QLatin1String("zh-Hant"))
            for (QString &x : list)
                x = in->dict->convertScript(x, CEDict::Script::Traditional);
        return list;
    }

    bool row() const
    {
        TranslationRows *r = in->rows ? in->rows() : nullptr;
        return r && r->line(target).has_value();
    }

    void publish(const QStringList &list, const QString &source = {})
    {
        Rows rows = in->rows;
        publishCandidates(list, in->word, target, [rows]() -> CandidateModel * { return rows ? rows() : nullptr; },
                          in->bothScripts, *in->dict, source);
    }

    const std::shared_ptr<const Lookup> in;
    const QString target;
    QStringList glosses;
    std::optional<WordRanges::Range> range;
    MaybeText baseTranslation;
    MaybeText sentence;
    MaybeText masked;
};

} // namespace

QList<TranslationRows::Row> pendingRows(const QString &lang, const std::optional<QStringList> &targets)
{
    QList<TranslationRows::Row> rows;
    for (const QString &code : targets ? *targets : Settings::shared().translationTargets(lang))
        rows.append({code, Loc::t(Langs::name(code).value_or(code)), QStringLiteral("…")});
    return rows;
}

void translateWithSystem(const QString &word, const QString &lang, const QString &text, Rows model,
                         const std::optional<QStringList> &targets, const std::optional<QString> &reading)
{
    translateWithSystem(word, lang, text, std::move(model), targets, CEDict::shared(), reading);
}

void translateWithSystem(const QString &word, const QString &lang, const QString &text, Rows model,
                         const std::optional<QStringList> &targets, const CEDict &dict,
                         const std::optional<QString> &reading)
{
    const QStringList list = targets ? *targets : Settings::shared().translationTargets(lang);
    if (list.isEmpty())
        return;
    if (TranslationRows *rows = model ? model() : nullptr)
        rows->setRows(pendingRows(lang, list));

    auto in = std::make_shared<Lookup>();
    in->word = word;
    in->lang = lang;
    in->context = HoverLookup::context(word, text);
    in->dict = &dict;
    in->rows = std::move(model);
    // The bubble's jobs go before those of bubbles the pointer left, and
    // are dropped once its rows are gone.
    in->batch = Translator::newBatch([rows = in->rows] { return rows && rows() != nullptr; });
    in->sourceIsChinese = lang.startsWith(QLatin1String("zh"));
    in->bothScripts = list.contains(QStringLiteral("zh-Hans")) && list.contains(QStringLiteral("zh-Hant"));
    in->notTraditionalOnly = Settings::shared().zhScript.get() != 2;
    if (in->sourceIsChinese) {
        in->base = word;
        // The senses of the reading the bubble shows, as keeping the word
        // takes them: another reading's gloss on the line would be kept as
        // the word's translation (长 cháng "long" shown, "chief" kept).
        if (const std::optional<ShownEntry::Shown> shown =
                ShownEntry::inSentence(word, dict.lookup(word), reading, text)) {
            in->chineseReading = shown->entry.pinyin;
            if (const QString meaning = ShownEntry::meaning(*shown); !meaning.isEmpty())
                in->chineseHint = classifierHead(Glosses::shortGloss(meaning));
        }
    } else {
        in->base = baseForm(word, lang, in->context.isEmpty() ? word : in->context);
    }
    if (lang == QLatin1String("fr"))
        in->hints = PronounHint::frenchPronounHint(word.toLower(), in->context);
    if (!in->sourceIsChinese) {
        // A word shown as its dictionary form is judged where the sentence
        // holds its form.
        const QString form = formInSentence(*in);
        in->wordClass = classInSentence(form.isEmpty() ? word : form, lang, in->context);
    }

    for (const QString &target : list) {
        if (in->bothScripts && target == QLatin1String("zh-Hant"))
            continue; // the simplified row's task fills both
        auto task = std::make_shared<GlossTask>(in, target);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [task] { task->start(); }, Qt::QueuedConnection);
    }
}
