#include "glosses.h"

#include "bilingual.h"
#include "cfdict.h"
#include "classorder.h"
#include "loc.h"
#include "textedges.h"
#include "thaidict.h"
#include "wikidict.h"
#include "wordtranslations.h"

#include <QSet>

namespace Glosses {

namespace {

QStringList sensesGlosses(const auto &senses)
{
    QStringList out;
    for (const auto &sense : senses)
        out += splitGlosses(sense.glosses);
    return out;
}

QStringList rawGlosses(const QString &word, const QString &baseForm, const QString &source, const QString &target,
                       const std::optional<QString> &chineseHint, const std::optional<QString> &chineseReading,
                       const QString &wordClass)
{
    const bool toChinese = target.startsWith(QLatin1String("zh"));
    if (source == QLatin1String("en") && toChinese)
        return englishChinese(word, baseForm, wordClass);
    if (source == QLatin1String("fr") && toChinese) {
        EntryList entries = CFDict::shared().lookupFrench(baseForm);
        if (entries.isEmpty())
            entries = CFDict::shared().lookupFrench(word);
        QStringList out;
        for (const Entry &e : entries)
            out << (target == QLatin1String("zh-Hant") ? e.trad : e.simp);
        return out;
    }
    static const QStringList wikiSources{"fr", "ja", "ru", "pl"};
    if (wikiSources.contains(source) && target == QLatin1String("en")) {
        WikiDict *d = WikiDict::forLanguageWithFrench(source);
        if (!d)
            return {};
        std::optional<WikiDict::Entry> e = d->lookup(word);
        if (!e)
            e = d->lookup(word.toLower());
        // A Polish headword that is also an inflected form ("wody": spa, and
        // the genitive of woda) whose own entry the list marks as led by a
        // rare sense: its dictionary form's senses lead, as on the bubble's
        // sense lines. Any other headword is a word of its own ("obecnie":
        // nowadays), glossed by its own entry.
        std::optional<WikiDict::Entry> lemma;
        if (e && source == QLatin1String("pl") && baseForm.compare(word, Qt::CaseInsensitive) != 0) {
            lemma = d->lookup(baseForm);
            if (lemma && !WikiDict::lemmaLeads(*e, *lemma))
                lemma.reset();
        }
        if (!e)
            e = d->lookup(baseForm);
        if (!e)
            return {};
        QStringList all = lemma ? sensesGlosses(lemma->senses) + sensesGlosses(e->senses) : sensesGlosses(e->senses);
        all.removeIf([](const QString &g) { return g.contains(QLatin1String(" of ")); });
        QStringList clean = all;
        clean.removeIf([](const QString &g) { return WikiDict::isVulgarGloss(g); });
        return clean.isEmpty() ? all : clean;
    }
    if (source == QLatin1String("th") && target == QLatin1String("en")) {
        const std::optional<ThaiDict::Entry> e = ThaiDict::shared().lookup(word);
        return e ? sensesGlosses(e->senses) : QStringList{};
    }
    if (target == QLatin1String("en") && source.startsWith(QLatin1String("zh")))
        return chineseHint ? splitGlosses(*chineseHint) : QStringList{};
    if (target == QLatin1String("fr") && source.startsWith(QLatin1String("zh"))) {
        const EntryList entries = CFDict::shared().lookup(word);
        if (!chineseReading)
            return entries.isEmpty() ? QStringList{} : entries.first().defs.mid(0, 3);
        for (const Entry &e : entries)
            if (e.pinyin.compare(*chineseReading, Qt::CaseInsensitive) == 0)
                return e.defs.mid(0, 3);
        return {};
    }
    return {};
}

// The first three distinct pieces of `translations`, cut as glosses are.
QStringList firstPieces(const QStringList &translations)
{
    QStringList out;
    for (const QString &t : translations)
        for (const QString &piece : splitGlosses(t))
            if (out.size() < 3 && !out.contains(piece, Qt::CaseInsensitive))
                out << piece;
    return out;
}

} // namespace

QStringList englishChinese(const QString &word, const QString &baseForm, const QString &wordClass)
{
    WikiDict &d = Bilingual::enZh();
    std::optional<WikiDict::Entry> e = d.lookup(word.toLower());
    if (!e)
        e = d.lookup(baseForm.toLower());
    if (!e)
        return {};
    // Each class's words, in the class the sentence gives the word first.
    QStringList words, classes;
    for (const WikiDict::Sense &sense : e->senses)
        for (const QString &g : splitGlosses(sense.glosses)) {
            words << g;
            classes << sense.pos;
        }
    return ClassOrder::lead(words, classes, wordClass);
}

QStringList splitGlosses(const QString &glosses)
{
    // A remark in brackets is no gloss of its own, however many commas it
    // holds ("water (esp. cool, fresh water, e.g. drinking water)"), and
    // brackets nest ("dog (Canis (lupus) familiaris)").
    static const QString separators = QStringLiteral(";,\uFF0C\uFF1B\u3001/");
    static const QString opening = QStringLiteral("([\uFF08");
    static const QString closing = QStringLiteral(")]\uFF09");
    QStringList out;
    QString piece;
    int depth = 0;
    auto flush = [&] {
        const QString p = TextEdges::trimBlanks(piece.simplified());
        if (!p.isEmpty() && p.size() < 25)
            out << p;
        piece.clear();
    };
    for (const QChar c : glosses) {
        if (opening.contains(c)) {
            ++depth;
            piece += u' ';
        } else if (closing.contains(c)) {
            depth = std::max(0, depth - 1); // a stray closing bracket is dropped
        } else if (depth > 0) {
            continue;
        } else if (separators.contains(c)) {
            flush();
        } else {
            piece += c;
        }
    }
    flush();
    return out;
}

QString shortGloss(const QString &definition)
{
    qsizetype end = definition.size();
    for (const QChar c : {QLatin1Char(';'), QLatin1Char('/'), QLatin1Char('(')}) {
        const qsizetype at = definition.indexOf(c);
        if (at >= 0 && at < end)
            end = at;
    }
    return TextEdges::trimBlanks(definition.left(end));
}

QStringList wikiGlosses(const QString &word, const QString &baseForm, const QString &source, const QString &target,
                        const std::optional<PronounHints> &pronounHints, const std::optional<QString> &chineseHint,
                        const std::optional<QString> &chineseReading, const QString &wordClass)
{
    if (pronounHints) {
        if (target.startsWith(QLatin1String("zh")))
            return pronounHints->second;
        if (target == QLatin1String("en"))
            return pronounHints->first;
        return {};
    }
    QStringList out;
    QSet<QString> seen;
    for (const QString &g : rawGlosses(word, baseForm, source, target, chineseHint, chineseReading, wordClass)) {
        const QString lower = g.toLower();
        if (seen.contains(lower))
            continue;
        seen.insert(lower);
        out << g;
    }
    if (out.size() >= 4)
        out = out.mid(0, 3);
    return out;
}

Sourced dictionaryGlosses(const QString &word, const QString &baseForm, const QString &source, const QString &target,
                          const std::optional<PronounHints> &pronounHints, const std::optional<QString> &chineseHint,
                          const std::optional<QString> &chineseReading, const QString &wordClass)
{
    const QStringList own =
        wikiGlosses(word, baseForm, source, target, pronounHints, chineseHint, chineseReading, wordClass);
    if (!own.isEmpty() || target == QLatin1String("en") || target.startsWith(QLatin1String("zh")))
        return {own, {}};
    WordTranslations &lists = WordTranslations::shared();
    const WordTranslations::Found direct = lists.lookup(source, target, {baseForm, word}, wordClass);
    if (const QStringList pieces = firstPieces(direct.translations); !pieces.isEmpty())
        return {pieces, direct.source};
    // A Chinese word's English glosses name the senses of one reading in
    // words of many senses ("row": a line, or to row a boat): turned into
    // another language one by one, they give other words' senses.
    if (source == QLatin1String("en") || source.startsWith(QLatin1String("zh"))
        || !WordTranslations::hasPair(QStringLiteral("en"), target))
        return {};
    // No pair, or a pair without the word (or none of the word's class in
    // its sentence): its English glosses, each turned into the target
    // language by the English list, in that class (robe, the noun: "dress"
    // gives no verb).
    QStringList through;
    for (const QString &english : wikiGlosses(word, baseForm, source, QStringLiteral("en"), std::nullopt, chineseHint,
                                              chineseReading, wordClass)) {
        QString gloss = english;
        if (gloss.startsWith(QLatin1String("to ")))
            gloss = gloss.mid(3);
        const QStringList first =
            firstPieces(lists.lookup(QStringLiteral("en"), target, {gloss}, wordClass).translations);
        if (!first.isEmpty() && !through.contains(first.first(), Qt::CaseInsensitive))
            through << first.first();
    }
    if (through.isEmpty())
        return {};
    return {through.mid(0, 3),
            Loc::tf(QStringLiteral("%@, par l'anglais"), {WordTranslations::sourceName(QStringLiteral("en"), target)})};
}

} // namespace Glosses
