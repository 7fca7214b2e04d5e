/*
 * Converts between a part of speech and its texts: the fixed key that is stored and the label
 * shown in the interface language. kRows ties each value to its key and the rest derives from it:
 * french() goes from key to French text, label() translates that at the moment of the call, and
 * byLabel() gathers the labels of several languages into one reverse table for fromLabel(). That
 * table is built on first use and then only read.
 */
#include "partofspeech.h"

#include "bilingual.h"
#include "loc.h"
#include "loctable.h"
#include "poslabel.h"

#include <QHash>

namespace PartsOfSpeech {

namespace {

// Lookups in both directions scan these rows, so a value without a row has an empty key and cannot
// be read back.
struct Row
{
    PartOfSpeech pos;
    const char *key;
};

// The keys are the word lists' names, which posFrench() turns into the
// French text the interface translates.
constexpr Row kRows[] = {
    {PartOfSpeech::Noun, "noun"},
    {PartOfSpeech::ProperNoun, "proper noun"},
    {PartOfSpeech::Verb, "verb"},
    {PartOfSpeech::Adjective, "adjective"},
    {PartOfSpeech::Adverb, "adverb"},
    {PartOfSpeech::Pronoun, "pronoun"},
    {PartOfSpeech::Preposition, "preposition"},
    {PartOfSpeech::Conjunction, "conjunction"},
    {PartOfSpeech::Interjection, "interjection"},
    {PartOfSpeech::Determiner, "determiner"},
    {PartOfSpeech::Article, "article"},
    {PartOfSpeech::Numeral, "numeral"},
    {PartOfSpeech::Classifier, "classifier"},
    {PartOfSpeech::Particle, "particle"},
    {PartOfSpeech::Phrase, "phrase"},
    {PartOfSpeech::Prefix, "prefix"},
    {PartOfSpeech::Suffix, "suffix"},
    {PartOfSpeech::Contraction, "contraction"},
};

QString french(PartOfSpeech pos)
{
    const QString k = key(pos);
    return posFrench().value(k, k);
}

// The labels of all the languages go in together because the table is built a single time, while
// the interface language may change later.
const QHash<QString, PartOfSpeech> &byLabel()
{
    static const QHash<QString, PartOfSpeech> table = [] {
        QHash<QString, PartOfSpeech> out;
        const auto add = [&out](const QString &label, PartOfSpeech pos) {
            const QString l = label.trimmed().toLower();
            // The first part of speech to claim a label keeps it, so the order of kRows and of the
            // calls below decides who owns a shared label.
            if (!l.isEmpty() && !out.contains(l))
                out.insert(l, pos);
        };
        static const Loc::Tables tables{&LocTable::en, &LocTable::zhHans, &LocTable::zhHant,
                                        &LocTable::th, &LocTable::ru,     &LocTable::pl};
        for (const Row &r : kRows) {
            add(QString::fromLatin1(r.key), r.pos);
            const QString f = french(r.pos);
            add(f, r.pos);
            for (const char *lang : {"en", "zh", "th", "ru", "pl"})
                add(Loc::translate(f, QString::fromLatin1(lang), false, tables), r.pos);
            // The loop above asks for Chinese with the flag false; this call adds the labels of
            // the traditional script.
            add(Loc::translate(f, QStringLiteral("zh"), true, tables), r.pos);
            // The labels the system dictionaries' entries get in the bubble.
            const auto row = PosLabel::table().constFind(QString::fromLatin1(r.key));
            // Some keys, such as "proper noun" and "classifier", have no row there.
            if (row != PosLabel::table().cend())
                for (const QString &l : {row->french, row->english, row->simplified, row->traditional})
                    add(l, r.pos);
        }
        // Other names of the same parts in the lists and dictionaries.
        add(QStringLiteral("exclamation"), PartOfSpeech::Interjection);
        add(QStringLiteral("number"), PartOfSpeech::Numeral);
        return out;
    }();
    return table;
}

} // namespace

QString key(PartOfSpeech pos)
{
    for (const Row &r : kRows)
        if (r.pos == pos)
            return QString::fromLatin1(r.key);
    return {};
}

// Matches exactly, so "Noun" gives none; fromLabel() is the lenient way in.
std::optional<PartOfSpeech> fromKey(const QString &k)
{
    for (const Row &r : kRows)
        if (k == QLatin1String(r.key))
            return r.pos;
    return std::nullopt;
}

QString label(PartOfSpeech pos)
{
    return Loc::t(french(pos));
}

std::optional<PartOfSpeech> fromLabel(const QString &label)
{
    // The same trimming and lowercasing as when the table was filled: " Noun " finds "noun".
    const auto it = byLabel().constFind(label.trimmed().toLower());
    if (it == byLabel().cend())
        return std::nullopt;
    return *it;
}

} // namespace PartsOfSpeech
