/*
 * Splits a synonyms answer into its two marked word lists and the leftover text, and can then
 * filter the queried word out of both lists.
 */
#include "synonymparse.h"

#include <QStringList>

namespace SynonymParse {

Parsed parse(const QString &answer)
{
    Parsed out;
    QStringList rest;
    for (const QString &line : answer.split(QLatin1Char('\n'))) {
        QString clean = line;
        clean.remove(QStringLiteral("**"));
        clean = clean.trimmed();
        if (clean.startsWith(u'≈') || clean.startsWith(u'≠')) {
            const bool same = clean.startsWith(u'≈');
            const QList<ConceptWord> items = ConceptWords::parseList(clean.mid(1), same ? 6 : 4);
            // A marked line that yields no items falls through to the leftover text, so what it
            // says is not lost.
            if (!items.isEmpty()) {
                (same ? out.synonyms : out.antonyms) << items;
                continue;
            }
        }
        // The leftover keeps the raw line, asterisks included; blank lines are dropped.
        if (!clean.isEmpty())
            rest << line;
    }
    out.rest = rest.join(QLatin1Char('\n'));
    return out;
}

Parsed parseExcluding(const QString &answer, const QString &word, const ConceptWords::ScriptConverter &convert)
{
    QStringList forms{word};
    if (convert) {
        // The word's own script is not known here, so both conversions are tried; one that returns
        // the word unchanged adds nothing.
        for (const bool toTraditional : {true, false})
            if (const std::optional<QString> other = convert(word, toTraditional); other && !forms.contains(*other))
                forms << *other;
    }
    Parsed out = parse(answer);
    const auto drop = [&forms](QList<ConceptWord> &items) {
        items.removeIf([&forms](const ConceptWord &w) { return forms.contains(w.word); });
    };
    drop(out.synonyms);
    drop(out.antonyms);
    return out;
}

} // namespace SynonymParse
