#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One word of the concept line of an AI answer: the word, its reading and
// its short meaning in the interface language.
struct ConceptWord
{
    QString word;
    QString reading;
    QString meaning;

    QString id() const { return word + QLatin1Char('|') + meaning; }
    bool operator==(const ConceptWord &) const = default;
};

// The "📚" line of a concept explanation: the request for it, and the split
// of the answer into its text and its words.
namespace ConceptWords {

// Text -> the same text in the other Chinese script (true: to traditional);
// none while no dictionary can convert.
using ScriptConverter = std::function<std::optional<QString>(const QString &text, bool toTraditional)>;

// The shared Chinese dictionary's conversion; none while it is not loaded.
ScriptConverter dictionaryConverter();

const QHash<QString, QString> &languageNames();
QString prompt(const QString &word, const QString &lang);
struct Split
{
    QString text;
    QList<ConceptWord> words;
};
// The words are put into the Chinese script of the reference when it has one.
Split extract(const QString &answer, const QString &reference, const ScriptConverter &convert = {});
QList<ConceptWord> parseList(const QString &text, int limit);
std::optional<ConceptWord> parse(const QString &item);

} // namespace ConceptWords
