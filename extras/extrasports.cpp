/*
 * Adapts the unit, money, place and encyclopedia helpers to the two interfaces through which the
 * word lookup and the sentence panel use them. The adapters hold no state: each call is passed on,
 * with arguments reordered or prepared where the helper expects another form. Summaries come back
 * through the callback, which is moved along to WikiLookup.
 */
#include "extrasports.h"

#include "cedict.h"
#include "lookupports.h"
#include "money.h"
#include "placedetect.h"
#include "sentencecapital.h"
#include "sentenceneighbours.h"
#include "units.h"
#include "wikilookup.h"

#include <QUrl>

namespace {

class LookupExtras : public WordExtras
{
public:
    QStringList conversions(const QString &word, const QString &lang, const QString &sentence) const override
    {
        return Units::conversions(word, lang, sentence) + Money::conversions(word, lang, sentence);
    }
    bool isPlace(const QString &word, const QString &lang, const QString &gloss, const EntryList &entries,
                 const QString &sentence) const override
    {
        return PlaceDetect::isPlace(word, lang, gloss, entries, sentence);
    }
    bool isSummaryCandidate(const QString &word, const QString &lang, const QString &gloss,
                            const EntryList &entries, const QString &sentence, qsizetype at) const override
    {
        // The helper takes the entries before the gloss, the reverse of this interface. Whether
        // the capital at this position marks a name is worked out here, since only this caller has
        // the sentence.
        return WikiLookup::isCandidate(word, lang, entries, gloss, SentenceCapital::marksName(sentence, at));
    }
    void fetchSummary(const QString &title, const QString &lang,
                      std::function<void(std::optional<WikiInfo>)> done) override
    {
        WikiLookup::fetch(title, lang, std::move(done));
    }
};

class PanelExtras : public SentenceExtras
{
public:
    QStringList units(const QString &text, const QString &lang) const override
    {
        // Variants such as "zh-Hant" are scanned as plain "zh"; other codes pass unchanged.
        return Units::scan(text, lang.startsWith(u"zh") ? QStringLiteral("zh") : lang);
    }
    QStringList money(const QString &text) const override { return Money::detect(text); }
    bool isWikiCandidate(const QString &word, const QString &lang) const override
    {
        const CEDict &dict = CEDict::shared();
        // Without a loaded dictionary, or for another language, the word is judged with no
        // entries.
        const EntryList entries = lang == u"zh" && dict.loaded() ? dict.lookup(word) : EntryList{};
        return WikiLookup::isCandidate(word, lang, entries, QString());
    }
    // A segment "New%20York" is passed on as "New York"; left as it was, its "%" would be encoded
    // a second time.
    void fetchSummary(const QString &titleSegment, const QString &lang,
                      std::function<void(std::optional<WikiInfo>)> done) override
    {
        // The panel hands one encoded path segment; the lookup encodes the title itself.
        WikiLookup::fetch(QUrl::fromPercentEncoding(titleSegment.toUtf8()), lang, std::move(done));
    }
};

} // namespace

std::shared_ptr<WordExtras> ExtrasPorts::lookup()
{
    return std::make_shared<LookupExtras>();
}

std::shared_ptr<SentenceExtras> ExtrasPorts::sentence()
{
    return std::make_shared<PanelExtras>();
}
