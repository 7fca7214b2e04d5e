// Polish: the word list's entry of a form, else of its dictionary form, and
// the senses of the lemma a headword that is also an inflected form gains.
#include "hoverlookup.h"

#include "hoverservices.h"

#include <QRegularExpression>

namespace {

// The first of the tagger's dictionary forms of a word, other than the word,
// that `listed` holds: a form of two words' (grają: grać's, and the
// instrumental of graja, which the list lacks) finds the one listed.
std::optional<QString> listedPolishLemma(const QString &word, const QString &text,
                                         const std::function<bool(const QString &)> &listed)
{
    const auto services = HoverServices::get();
    if (!services->tagger)
        return std::nullopt;
    const QStringList all = services->tagger->lemmas(word, text, QStringLiteral("pl"));
    for (const QString &lemma : all)
        if (lemma.toLower() != word.toLower() && listed(lemma))
            return lemma;
    return std::nullopt;
}

// The Polish list's entry of a headword, as written or in lower case.
std::optional<WikiDict::Entry> polishEntry(const QString &word)
{
    auto entry = WikiDict::pl().lookup(word);
    if (!entry)
        entry = WikiDict::pl().lookup(word.toLower());
    return entry;
}

} // namespace

std::optional<HoverResult> HoverLookup::polishResult(const QString &word, const QString &text, qsizetype index,
                                                     const Snapshot &snapshot)
{
    auto r = wordListResult(word, QStringLiteral("pl"), text, index, snapshot);
    // A form the list lacks ("domach") shows the entry of its dictionary form.
    const bool listed = r.has_value();
    if (!r)
        listedPolishLemma(word, text, [&](const QString &lemma) {
            r = wordListResult(lemma, QStringLiteral("pl"), text, index, snapshot);
            return r.has_value();
        });
    if (!r || r->isChinese())
        return std::nullopt;
    QStringList lines = r->def ? r->def->senses : QStringList();
    const qsizetype own = lines.size();
    if (!lines.isEmpty() && allFormOfGlosses(lines)) {
        static const QRegularExpression ofWord(QStringLiteral("\\bof\\s+(\\p{L}+)"),
                                               QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression leadingOf(QStringLiteral("^of\\s+"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
        QString lemma = ofWord.match(lines.first()).captured(0);
        lemma.remove(leadingOf);
        if (!lemma.isEmpty() && lemma.toLower() != r->text.toLower()) {
            if (const auto entry = WikiDict::pl().lookup(lemma)) {
                for (qsizetype i = 0; i < entry->senses.size() && i < 2; ++i)
                    lines << lemmaLine(entry->senses[i], lemma);
            }
        }
    }
    // A headword that is also an inflected form ("wody": spa, and the
    // genitive of woda) gains its lemma's senses, after its own: most such
    // headwords are everyday words of their own ("obecnie": nowadays, not
    // obecny's "present"), alone or in a sentence. The list marks an entry
    // led by a rare or obsolete sense, as wody's spa: there the reader means
    // the lemma, whose senses come first.
    if (listed && lines.size() == own) {
        const auto inList = [](const QString &lemma) { return WikiDict::pl().lookup(lemma).has_value(); };
        if (const auto lemma = listedPolishLemma(word, text, inList)) {
            if (const auto entry = WikiDict::pl().lookup(*lemma)) {
                QStringList lemmaLines;
                for (qsizetype i = 0; i < entry->senses.size() && i < 2; ++i)
                    lemmaLines << lemmaLine(entry->senses[i], *lemma);
                const auto ownEntry = polishEntry(r->text);
                if (ownEntry && WikiDict::lemmaLeads(*ownEntry, *entry))
                    lines = lemmaLines + lines;
                else
                    lines += lemmaLines;
            }
        }
    }
    return HoverResult::word(r->text, QStringLiteral("pl"), ParsedDef{QString(), lines}, std::nullopt, std::nullopt,
                             r->context);
}
