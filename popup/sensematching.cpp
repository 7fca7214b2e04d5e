/*
 * Compares the bubble's translations with dictionary glosses to find the sense a sentence uses.
 * Each translation line is reduced to a key by glossKey(), and matches() looks for that key as a
 * whole word. readingForContext() demands a single matching gloss and otherwise gives no answer,
 * whereas orderSenses() only rearranges the list and accepts the first match.
 */
#include "sensematching.h"

#include <QRegularExpression>

namespace SenseMatching {

QString trimPunctuation(const QString &s)
{
    const auto trimmable = [](QChar c) { return c.isSpace() || c.isPunct(); };
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && trimmable(s.at(from)))
        ++from;
    while (to > from && trimmable(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}

namespace {
// The other senses keep their relative order, and a list without a match is left as it is.
void moveFirstMatchToFront(QStringList &senses, const std::function<bool(const QString &)> &match)
{
    for (qsizetype i = 0; i < senses.size(); ++i) {
        if (match(senses.at(i))) {
            if (i > 0)
                senses.move(i, 0);
            return;
        }
    }
}
}

std::optional<QString> glossKey(const TranslationModel::Item &item)
{
    // Only the first candidate counts, the preferred one after a choice: "« Chat »" becomes
    // "chat".
    const QString source = item.candidates.isEmpty() ? item.text : item.candidates.first();
    const QString key = trimPunctuation(source.toLower());
    if (key.size() < 2 || key == QStringLiteral("…"))
        return std::nullopt;
    return key;
}

QStringList matchKeys(const QList<TranslationModel::Item> &items)
{
    QStringList keys;
    for (const TranslationModel::Item &item : items)
        if (const std::optional<QString> k = glossKey(item))
            keys.append(*k);
    return keys;
}

QString firstSentence(const QString &text)
{
    // The blank is part of the mark, so "3.5 km" stays whole while "bank. Also shore" gives
    // "bank".
    const qsizetype at = text.indexOf(QStringLiteral(". "));
    return at < 0 ? text : text.left(at);
}

bool matches(const QString &text, const QString &key)
{
    // The key is a literal: a "+" or "." in a translation never widens it.
    const QRegularExpression pattern(QStringLiteral("(^|[^\\p{L}])") + QRegularExpression::escape(key)
                                         + QStringLiteral("($|[^\\p{L}])"),
                                     QRegularExpression::CaseInsensitiveOption
                                         | QRegularExpression::UseUnicodePropertiesOption);
    // Only letters block a match: "cat" is found in "a cat; pet" and in "cat2", but not in
    // "category".
    return pattern.match(text).hasMatch();
}

std::optional<int> readingForContext(const TranslationModel &model, const QStringList &glossLines,
                                     const QStringList &translatedLines)
{
    if (glossLines.size() < 2 || model.context.size() <= 2)
        return std::nullopt;
    const QStringList keys = matchKeys(model.items());
    if (keys.isEmpty())
        return std::nullopt;
    std::optional<int> found;
    for (int i = 0; i < glossLines.size(); ++i) {
        // Translated line and gloss are tested as one text, so a key found in both still counts as
        // one hit for this reading. The separator keeps their adjoining words apart, and a missing
        // translated line leaves the gloss alone.
        QString text;
        if (i < translatedLines.size())
            text = firstSentence(translatedLines.at(i)) + QStringLiteral(" ; ");
        text += firstSentence(glossLines.at(i));
        const bool hit = std::any_of(keys.begin(), keys.end(), [&](const QString &k) { return matches(text, k); });
        if (!hit)
            continue;
        // A second matching reading makes the context ambiguous, so the first hit is given up too.
        if (found)
            return std::nullopt;
        found = i;
    }
    return found;
}

std::optional<int> senseInContext(const TranslationModel &model, const QStringList &senses,
                                  const QStringList &translations)
{
    return readingForContext(model, senses, translations);
}

QStringList orderSenses(const TranslationModel &model, const QStringList &senses,
                        const std::optional<QString> &chosen)
{
    QStringList out = senses;
    const QStringList keys = matchKeys(model.items());
    if (!keys.isEmpty()) {
        moveFirstMatchToFront(out, [&](const QString &s) {
            return std::any_of(keys.begin(), keys.end(), [&](const QString &k) { return matches(s, k); });
        });
    }
    // Moved last so that it ends up in front: with a, b, c, a key matching c and b chosen, the
    // list becomes c, a, b and then b, c, a. Unlike a key, the choice must equal the whole sense,
    // apart from letter case.
    if (chosen) {
        const QString wanted = chosen->toLower();
        moveFirstMatchToFront(out, [&](const QString &s) { return s.toLower() == wanted; });
    }
    return out;
}

}
