/*
 * Gives Chinese equivalents of English and French words, either as labelled lines or as one short
 * string. English lines come from one dictionary; French lines merge two, while the short string
 * turns to the second only when the first gives nothing. The WikiDict objects are created on first
 * use and shared by later calls.
 */
#include "bilingual.h"

#include "cedict.h"
#include "cfdict.h"
#include "loc.h"
#include "pinyin.h"
#include "trim.h"
#include "wikidict.h"

#include <QRegularExpression>
#include <QSet>

const QHash<QString, QString> &posFrench()
{
    static const QHash<QString, QString> table = {
        {"noun", "nom"},
        {"verb", "verbe"},
        {"adjective", "adjectif"},
        {"adverb", "adverbe"},
        {"pronoun", "pronom"},
        {"preposition", "préposition"},
        {"conjunction", "conjonction"},
        {"interjection", "interjection"},
        {"particle", "particule"},
        {"classifier", "classificateur"},
        {"number", "nombre"},
        {"determiner", "déterminant"},
        {"proper noun", "nom propre"},
        {"phrase", "expression"},
        {"prefix", "préfixe"},
        {"suffix", "suffixe"},
        {"article", "article"},
        {"numeral", "nombre"},
        {"contraction", "contraction"},
    };
    return table;
}

namespace {

enum class Glosses { FullWidthCommas, AsWritten };

QString senseLine(const WikiDict::Sense &sense, Glosses style)
{
    QString prefix;
    // The French name is what Loc::t receives; a part of speech missing from the table is passed
    // unchanged.
    if (!sense.pos.isEmpty())
        prefix = Loc::t(posFrench().value(sense.pos, sense.pos)) + QStringLiteral("  ");
    QString glosses = sense.glosses;
    if (style == Glosses::FullWidthCommas)
        glosses.replace(QStringLiteral(", "), QStringLiteral("\uFF0C"));
    return prefix + glosses;
}

std::optional<WikiDict::Entry> findIn(WikiDict &dict, const QString &word, const std::optional<QString> &form)
{
    QStringList tries{word, word.toLower()};
    if (form)
        tries << *form << form->toLower();
    // The word as written comes before its dictionary form, so an inflected form with an entry of
    // its own keeps that entry.
    for (const QString &w : tries) {
        if (auto e = dict.lookup(w))
            return e;
    }
    return std::nullopt;
}

// Traditional characters for a traditional-script reader, once the shared
// Chinese dictionary (owner of the script maps) has loaded.
QString toReaderScript(const QString &text, bool traditional)
{
    // Until the dictionary has loaded, the text is returned in the script it came in.
    if (!traditional || !CEDict::shared().loaded())
        return text;
    return CEDict::shared().convertScript(text, CEDict::Script::Traditional);
}

} // namespace

WikiDict &Bilingual::enZh()
{
    static WikiDict d(QStringLiteral("en-zh"));
    return d;
}

WikiDict &Bilingual::frZh()
{
    static WikiDict d(QStringLiteral("fr-zh"));
    return d;
}

Bilingual::Result Bilingual::lookup(const QString &word, const QString &language,
                                    const std::optional<QString> &dictionaryForm, const QString &target)
{
    if (!target.startsWith(QLatin1String("zh")))
        return {};

    Result result;
    if (language == u"en") {
        const auto entry = findIn(enZh(), word, dictionaryForm);
        if (!entry)
            return {};
        for (qsizetype i = 0; i < entry->senses.size() && i < 5; ++i)
            result.lines << senseLine(entry->senses[i], Glosses::FullWidthCommas);
        result.label = QStringLiteral("CC-CEDICT");
    } else if (language == u"fr") {
        EntryList hits = CFDict::shared().lookupFrench(word);
        // The dictionary form is tried only where it differs by more than case.
        if (hits.isEmpty() && dictionaryForm && dictionaryForm->toLower() != word.toLower())
            hits = CFDict::shared().lookupFrench(*dictionaryForm);
        for (qsizetype i = 0; i < hits.size() && i < 4; ++i)
            result.lines << hits[i].simp + QStringLiteral("  ") + Pinyin::marked(hits[i].pinyin);
        if (!result.lines.isEmpty())
            result.label = QStringLiteral("CFDICT");

        if (const auto entry = findIn(frZh(), word, dictionaryForm)) {
            // Three lines stay and up to four senses follow, so a French word gets at most seven.
            // The cut applies even if no sense is then added.
            result.lines = result.lines.mid(0, 3);
            QStringList seen;
            // Covers the same three hits whose lines were kept, so no sense is skipped on account
            // of the removed fourth line.
            for (qsizetype i = 0; i < hits.size() && i < 3; ++i)
                seen << hits[i].simp;
            int added = 0;
            for (const auto &sense : entry->senses) {
                if (added >= 4)
                    break;
                // A sense is left out when its glosses contain a kept word anywhere: with 书 shown,
                // "书, 书籍" is skipped.
                const bool shown = std::any_of(seen.begin(), seen.end(),
                                               [&](const QString &s) { return sense.glosses.contains(s); });
                if (shown)
                    continue;
                result.lines << senseLine(sense, Glosses::AsWritten);
                ++added;
            }
            if (added > 0) {
                const QString wiki = Loc::t(QStringLiteral("Wiktionnaire"));
                result.label = result.label.isEmpty() ? wiki : result.label + QStringLiteral(" · ") + wiki;
            }
        }
    } else {
        return {};
    }

    // Conversion comes last because the overlap test above compares the simplified forms.
    const bool traditional = Loc::isTraditional() || target == u"zh-Hant";
    for (QString &line : result.lines)
        line = toReaderScript(line, traditional);
    return result;
}

std::optional<QString> Bilingual::frenchToChinese(const QString &word)
{
    QStringList candidates;
    std::optional<WikiDict::Entry> entry = frZh().lookup(word);
    if (!entry)
        entry = frZh().lookup(word.toLower());
    if (entry && !entry->senses.isEmpty()) {
        // The first sense whose part of speech begins with "verb" wins over earlier senses;
        // without one, the first sense stands.
        const WikiDict::Sense *chosen = &entry->senses.first();
        for (const auto &s : entry->senses) {
            if (s.pos.startsWith(QLatin1String("verb"))) {
                chosen = &s;
                break;
            }
        }
        // Both Chinese and Western punctuation separate glosses: "吃，食用；进餐" yields three
        // candidates, and the result is "吃 / 食用".
        static const QRegularExpression separators(QStringLiteral("[\uFF0C,;\uFF1B\u3001]"));
        for (const QString &piece : chosen->glosses.split(separators)) {
            const QString t = Trim::blanks(piece);
            if (!t.isEmpty())
                candidates << t;
        }
    }
    // Also reached when an entry exists but its chosen sense has no usable gloss.
    if (candidates.isEmpty()) {
        const EntryList hits = CFDict::shared().lookupFrench(word);
        const QString lower = word.toLower();
        QSet<QString> exact;
        for (const Entry &e : hits) {
            const bool isExact = std::any_of(e.defs.begin(), e.defs.end(),
                                             [&](const QString &d) { return d.toLower() == lower; });
            if (isExact) {
                candidates << e.simp;
                exact.insert(e.simp);
            }
        }
        // Hits defined by exactly this word, case aside, are already in the list; the rest follow
        // in dictionary order. The order matters because two candidates at most survive the cut
        // below.
        for (const Entry &e : hits) {
            if (!exact.contains(e.simp))
                candidates << e.simp;
        }
    }
    if (candidates.isEmpty())
        return std::nullopt;
    const QString text = candidates.mid(0, 2).join(QStringLiteral(" / "));
    return toReaderScript(text, Loc::isTraditional());
}
