#include "lookuptexthost.h"

#include "desktoplookup.h"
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
    const LookupState &s = m_lookup().state();
    if (!s.sentenceBubble || !s.panel || !s.currentShown || s.currentShown->result)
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
    // Chinese sentences are kept under the one Chinese of the word list,
    // whatever script they were read in.
    const QString lang = shown.language.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : shown.language;
    if (lang.isEmpty())
        return false;
    const QString context = shown.fullLine.isEmpty() ? shown.sentence : shown.fullLine;
    return store->saveChosenTranslation(*key, lang, word, context);
}

void LookupTextHost::clearAnchor()
{
    m_lookup().state().anchor.reset();
}
