#include "lookuptexthost.h"

#include "desktoplookup.h"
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
    Q_UNUSED(word);
    return false;
}

void LookupTextHost::clearAnchor()
{
    m_lookup().state().anchor.reset();
}
