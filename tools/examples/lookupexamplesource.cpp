/*
 * Gathers the example rows for a looked-up word in one pass. The word is widened to its forms, the
 * forms pick rows from the files, the dictionary entry's own sentences top up a short list, and
 * the script is settled at the end. In languages other than French and English the word itself is
 * the only form searched.
 */
#include "lookupexamplesource.h"

#include "cedict.h"
#include "dicthtml.h"
#include "englishconjugator.h"
#include "examples.h"
#include "frenchconjugator.h"
#include "hoverservices.h"
#include "settings.h"
#include "translator.h"

QList<ExampleRow> LookupExampleSource::rows(const QString &word, const QString &lang, const QString &sentence,
                                            const QStringList &definitionExamples) const
{
    const auto services = HoverServices::get();
    const WordTagger *tagger = services->tagger.get();
    // With no tagger the lemma is simply absent, and the forms come from the word and the
    // infinitive.
    const auto lemma = [&]() -> std::optional<QString> {
        return tagger ? tagger->lemma(word, sentence, lang) : std::nullopt;
    };
    QStringList forms{word};
    if (lang == u"fr") {
        const FrenchConjugator &conj = FrenchConjugator::shared();
        forms = Examples::frenchForms(word, conj.infinitive(word, sentence, tagger), lemma(), conj);
    } else if (lang == u"en") {
        forms = Examples::englishForms(word, EnglishConjugator::infinitive(word, sentence, tagger), lemma());
    }
    const QList<ExampleRow> rows =
        Examples::withDefinitionExamples(Examples::shared().rows(forms, lang, Examples::defaultLimit),
                                         DictHTML::examplesAmong(definitionExamples, forms), lang);
    // Comes last so that rows added from the entry are rewritten too.
    return Examples::inScript(rows, lang, Settings::shared().zhScript.get(), CEDict::shared());
}

void LookupExampleSource::translate(const QString &text, const QString &from, const QString &to,
                                    std::function<void(std::optional<QString>)> done)
{
    tr(text, from, to, [done = std::move(done)](const std::optional<QString> &answer) { done(answer); });
}
