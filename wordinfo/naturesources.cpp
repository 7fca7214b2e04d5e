/*
 * Fills a NatureSources with lambdas that answer questions about a word: its note, class, lemma,
 * French and English forms, word-list entry and Chinese classes. Those that need the tagger or a
 * conjugator fetch HoverServices inside their own body and capture nothing, so building the struct
 * early does not freeze what is installed. The last two go to the word lists and the shared class
 * table instead.
 */
#include "naturesources.h"

#include "chineseclasstable.h"
#include "hoverservices.h"
#include "wordnote.h"

NatureSources NatureSourcesInstalled::make()
{
    NatureSources s;
    s.wikiNote = [](const WordInSentence &word, const QString &lang, const QString &definition) {
        const auto services = HoverServices::get();
        // The tagger goes on as a plain pointer, null when none is installed.
        return WordNote::note(word, lang, definition, services->tagger.get());
    };
    s.wordClass = [](const WordInSentence &word, const QString &lang) -> std::optional<WordTagger::LexicalClass> {
        const auto services = HoverServices::get();
        if (!services->tagger)
            return std::nullopt;
        return services->tagger->lexicalClass(word, lang);
    };
    s.lemma = [](const WordInSentence &word, const QString &lang) -> std::optional<QString> {
        const auto services = HoverServices::get();
        if (!services->tagger)
            return std::nullopt;
        // A word given alone is its own sentence.
        return services->tagger->lemma(word.sentence.isEmpty() ? WordInSentence{word.word, word.word, 0} : word, lang);
    };
    s.frenchInfinitive = [](const WordInSentence &word) -> std::optional<QString> {
        const auto services = HoverServices::get();
        // A missing conjugator and one that finds nothing both give nullopt, so callers cannot
        // tell them apart.
        return services->frenchInfinitive ? services->frenchInfinitive(word) : std::nullopt;
    };
    s.frenchForms = [](const QString &word, const QString &infinitive) {
        // The labels of the tenses whose lines hold the form.
        QStringList labels;
        const auto services = HoverServices::get();
        if (!services->frenchConjugate)
            return labels;
        // The lowercased word must equal a whole space-separated part of a line. With tense
        // "présent" and lines "je parle" and "tu parles", "Parle" gives only "présent, je".
        if (const std::optional<Conjugation> table = services->frenchConjugate(infinitive))
            for (const auto &[tense, lines] : table->tenses)
                for (const QString &line : lines)
                    if (line.split(u' ', Qt::SkipEmptyParts).contains(word.toLower()))
                        labels << tense + QStringLiteral(", ") + line.section(u' ', 0, 0);
        return labels;
    };
    s.englishInfinitive = [](const WordInSentence &word) -> std::optional<QString> {
        const auto services = HoverServices::get();
        return services->englishInfinitive ? services->englishInfinitive(word) : std::nullopt;
    };
    s.englishForms = [](const QString &base) -> std::optional<Conjugation> {
        const auto services = HoverServices::get();
        return services->englishForms ? services->englishForms(base) : std::nullopt;
    };
    s.wikiEntry = [](const QString &lang, const QString &word) -> std::optional<WikiDict::Entry> {
        // A null dictionary means no entry.
        if (WikiDict *d = WikiDict::forLanguage(lang))
            return d->lookup(word);
        return std::nullopt;
    };
    s.chineseClasses = [](const QString &word) { return ChineseClassTable::shared().classesOf(word); };
    return s;
}
