/*
 * Turns the current interface language code into a prompt row, asking Loc for the script when the
 * code is zh.
 */
#include "interfacelanguage.h"

#include "loc.h"

PromptLanguage promptLanguage()
{
    const QString l = Loc::lang();
    if (l == u"zh")
        return Loc::isTraditional() ? PromptLanguage::zhHant : PromptLanguage::zhHans;
    if (l == u"en") return PromptLanguage::en;
    if (l == u"th") return PromptLanguage::th;
    if (l == u"ru") return PromptLanguage::ru;
    if (l == u"pl") return PromptLanguage::pl;
    return PromptLanguage::fr;
}
