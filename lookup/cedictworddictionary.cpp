/*
 * Answers the routing's dictionary questions by handing each to the code that holds the data:
 * `m_dict` for Chinese, HoverLookup for screen text and language checks, CFDict for French senses
 * and Bilingual for direct translations. Beyond the reference to the dictionary it keeps no state
 * of its own. The two entry lookups on `m_dict` give an empty list while it is not loaded.
 */
#include "cedictworddictionary.h"

#include "cedict.h"
#include "cfdict.h"
#include "baseform.h"
#include "bilingual.h"
#include "hoverlookup.h"

bool CEDictWordDictionary::loaded() const
{
    return m_dict.loaded();
}

EntryList CEDictWordDictionary::entries(const QString &text) const
{
    if (!m_dict.loaded())
        return {};
    EntryList found = m_dict.lookup(text);
    // The text is tried as written first; only a miss is converted, so 學習 can still be found under
    // 学习.
    if (found.isEmpty())
        found = m_dict.lookup(m_dict.convertScript(text, CEDict::Script::Simplified));
    return found;
}

EntryList CEDictWordDictionary::longestMatchEntries(const QString &text) const
{
    if (!m_dict.loaded())
        return {};
    const std::optional<CEDict::Match> match = m_dict.longestMatch(text);
    // No match gives the same empty list as a dictionary not loaded; callers that need to tell
    // them apart ask loaded().
    return match ? match->entries : EntryList();
}

std::optional<HoverResult> CEDictWordDictionary::result(const QString &text, const Snapshot &snapshot) const
{
    return HoverLookup::result(text, 0, m_dict, snapshot);
}

std::optional<HoverResult> CEDictWordDictionary::resultForWord(const QString &word, const QString &context,
                                                               const QString &lang, const Snapshot &snapshot) const
{
    return HoverLookup::resultForWord(word, context, lang, m_dict, snapshot);
}

std::optional<QString> CEDictWordDictionary::enOrFr(const QString &word) const
{
    return HoverLookup::enOrFr(word);
}

bool CEDictWordDictionary::readsAsPolish(const QString &text) const
{
    // Either test is enough: a Polish word written without any special letter can still pass the
    // second.
    return HoverLookup::hasPolishLetters(text) || HoverLookup::isPolishWord(text, 0);
}

QList<QPair<QString, EntryList>> CEDictWordDictionary::wordsIn(const QString &text) const
{
    QList<QPair<QString, EntryList>> words;
    for (const CEDict::Match &m : m_dict.wordsIn(text))
        words.append({m.word, m.entries});
    return words;
}

EntryList CEDictWordDictionary::frenchEntries(const QString &text) const
{
    return CFDict::shared().lookup(text);
}

std::optional<std::pair<QStringList, QString>> CEDictWordDictionary::directTranslations(const QString &word,
                                                                                      const QString &lang,
                                                                                      const QString &context,
                                                                                      const QString &target) const
{
    // The base form is worked out with the context and passed beside the word as written, so the
    // lookup has both.
    const Bilingual::Result r = Bilingual::lookup(word, lang, baseForm(word, lang, context), target);
    // No lines means no answer at all, and the label is dropped with them.
    if (r.lines.isEmpty())
        return std::nullopt;
    return std::pair(r.lines, r.label);
}
