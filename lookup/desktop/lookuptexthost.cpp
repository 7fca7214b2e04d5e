#include "lookuptexthost.h"

#include "bubblepresenter.h"
#include "desktoplookup.h"
#include "desktopsentenceservices.h"
#include "hoverlookup.h"
#include "keptwords.h"
#include "lookup.h"
#include "textrouter.h"

LookupTextHost::LookupTextHost() : m_lookup(&DesktopLookup::shared) {}

void LookupTextHost::lookupWord(const QString &word)
{
    m_lookup().router().lookupWord(word);
}

void LookupTextHost::lookupText(const QString &text)
{
    m_lookup().router().lookupText(text, true, QString());
}

void LookupTextHost::showTextBubble(const QString &text, QPoint globalPos)
{
    m_lookup().router().showTextBubble(text, true, QString(), QString(), QPointF(globalPos));
}

std::optional<QString> LookupTextHost::openSentenceKey() const
{
    Lookup &lookup = m_lookup();
    const LookupState &s = lookup.state();
    if (!s.sentenceBubble || !s.currentShown || s.currentShown->result)
        return std::nullopt;
    // Asking the AI about a sentence pins its panel aside, and the answer's
    // links are read there: the panel counts while it is on screen at all.
    if (!lookup.bubbles().shownBubble())
        return std::nullopt;
    return s.currentShown->sentence;
}

bool LookupTextHost::keepForSentence(const QString &word)
{
    const std::optional<QString> key = openSentenceKey();
    KeptWords *store = KeptWords::get();
    if (!key || !store || word.trimmed().isEmpty())
        return false;
    const ShownBubble &shown = *DesktopLookup::shared().state().currentShown;
    // The language the sentence panel settled on, not the lookup's first
    // guess, which is empty for a short Latin sentence. Chinese sentences
    // are kept under the one Chinese of the word list, whatever script they
    // were read in.
    const QString src = DesktopSentenceServices::refineLanguage(shown.language, shown.sentence, shown.fullLine);
    const QString lang = src.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : src;
    if (lang.isEmpty())
        return false;
    const QString context = shown.fullLine.isEmpty() ? shown.sentence : shown.fullLine;
    return store->saveChosenTranslation(*key, lang, word, context);
}

bool LookupTextHost::keepStructure(const QString &structure)
{
    const LookupState &s = m_lookup().state();
    KeptWords *store = KeptWords::get();
    if (!store || structure.trimmed().isEmpty() || !s.currentShown)
        return false;
    QString word;
    QString lang;
    QString context;
    if (const std::optional<HoverResult> &r = s.currentShown->result) {
        word = r->text;
        lang = r->isChinese() ? QStringLiteral("zh") : r->lang;
        context = r->context;
    } else {
        const std::optional<QString> key = openSentenceKey();
        if (!key)
            return false;
        const ShownBubble &shown = *s.currentShown;
        const QString src = DesktopSentenceServices::refineLanguage(shown.language, shown.sentence, shown.fullLine);
        lang = src.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : src;
        // A sentence is too long a headword: its beginning names it.
        word = key->left(40);
        context = *key;
    }
    if (lang.isEmpty())
        return false;
    const QString cut = HoverLookup::context(word, context);
    return store->addStructure(structure, word, lang, cut.isEmpty() ? context : cut);
}

void LookupTextHost::clearAnchor()
{
    m_lookup().state().anchor.reset();
}
