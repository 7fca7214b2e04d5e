/*
 * Answers questions about one Japanese word by parsing its whole sentence with MeCab and picking
 * the token at the word's position. Both public methods go through featuresOf() and read fixed
 * places in the token's feature list. Each call parses the sentence anew.
 */
#include "mecabtagger.h"

#include "mecabmodel.h"

namespace {

// The features of the token that starts where the word stands.
std::optional<QStringList> featuresOf(const WordInSentence &word, const QString &lang)
{
    if (lang != u"ja" || word.word.isEmpty())
        return std::nullopt;
    const qsizetype at = word.at;
    if (at < 0)
        return std::nullopt;
    const auto tokens = MecabModel::parse(word.sentence);
    if (!tokens)
        return std::nullopt;
    // The offsets must match exactly: for a token that covers 2 to 4, a word at 3 finds nothing.
    for (const MecabModel::Token &t : *tokens)
        if (t.start == at)
            return t.features;
    return std::nullopt;
}

} // namespace

std::optional<WordTagger::LexicalClass> MecabTagger::lexicalClass(const WordInSentence &word, const QString &lang) const
{
    const auto f = featuresOf(word, lang);
    if (!f || f->isEmpty())
        return std::nullopt;
    const QString &c = f->at(0);
    const QString sub = f->size() > 1 ? f->at(1) : QString();
    // Pronouns come as a subclass of nouns, so the second field decides between the two.
    if (c == u"名詞")
        return sub == u"代名詞" ? LexicalClass::Pronoun : LexicalClass::Noun;
    if (c == u"動詞")
        return LexicalClass::Verb;
    if (c == u"形容詞")
        return LexicalClass::Adjective;
    if (c == u"副詞")
        return LexicalClass::Adverb;
    if (c == u"連体詞")
        return LexicalClass::Determiner;
    if (c == u"接続詞")
        return LexicalClass::Conjunction;
    if (c == u"助詞" || c == u"助動詞")
        return LexicalClass::Particle;
    return LexicalClass::Other;
}

std::optional<QString> MecabTagger::lemma(const WordInSentence &word, const QString &lang) const
{
    const auto f = featuresOf(word, lang);
    // Field 6 is the base form, so at least seven fields are needed; "*" stands for no value.
    if (!f || f->size() <= 6 || f->at(6) == u"*" || f->at(6).isEmpty())
        return std::nullopt;
    return f->at(6);
}
