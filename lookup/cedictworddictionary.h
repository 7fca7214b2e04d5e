/*
 * Puts several dictionaries behind the one WordDictionary interface, so the routing depends on the
 * interface alone. The methods are const and work from their arguments and the dictionary given at
 * construction.
 */
#pragma once

#include "lookupports.h"

// A forward declaration is enough, as only a reference is held here.
class CEDict;

// The dictionaries the routing asks, over the shared Chinese dictionary and
// the screen text logic. Any thread.
class CEDictWordDictionary : public WordDictionary
{
public:
    explicit CEDictWordDictionary(const CEDict &dict) : m_dict(dict) {}

    bool loaded() const override;
    EntryList entries(const QString &text) const override;
    EntryList longestMatchEntries(const QString &text) const override;
    std::optional<HoverResult> result(const QString &text, const Snapshot &snapshot) const override;
    std::optional<HoverResult> resultForWord(const QString &word, const QString &context, const QString &lang,
                                             const Snapshot &snapshot) const override;
    std::optional<QString> enOrFr(const QString &word) const override;
    bool readsAsPolish(const QString &text) const override;
    QList<QPair<QString, EntryList>> wordsIn(const QString &text) const override;
    EntryList frenchEntries(const QString &text) const override;
    // The pair holds the translation lines, then the label that goes with them; nullopt stands for
    // no lines.
    std::optional<std::pair<QStringList, QString>> directTranslations(const QString &word, const QString &lang,
                                                                    const QString &context,
                                                                    const QString &target) const override;

private:
    // Not owned: the dictionary must outlive this object.
    const CEDict &m_dict;
};
