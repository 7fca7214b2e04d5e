#include "lookuptexthost.h"

#include "desktoplookup.h"
#include "lookup.h"
#include "textrouter.h"

void LookupTextHost::lookupWord(const QString &word)
{
    DesktopLookup::shared().router().lookupWord(word);
}

void LookupTextHost::lookupText(const QString &text)
{
    DesktopLookup::shared().router().lookupText(text, true, QString());
}

void LookupTextHost::showTextBubble(const QString &text, QPoint globalPos)
{
    DesktopLookup::shared().router().showTextBubble(text, true, QString(), QString(), QPointF(globalPos));
}

std::optional<QString> LookupTextHost::openSentenceKey() const
{
    const LookupState &s = DesktopLookup::shared().state();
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
    DesktopLookup::shared().state().anchor.reset();
}
