#pragma once

#include "builtonce.h"
#include "keyedlines.h"

#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <utility>

// A word's translations in a reader's language from the bilingual lists the
// data build makes out of the desktop's FreeDict dictionaries ("tr-en-fr.tsv":
// headword, TAB, translations best first between " ; ", each "class|" first
// where its class is known: "noun|montre ; verb|regarder"), for the languages
// that have such a pair. Each list is indexed at its first lookup and kept
// (`KeyedLines`), as every table a rest reads is (`BuiltOnce`); a missing or
// unreadable list is tried once and then knows no word. Any thread.
class WordTranslations
{
public:
    struct Found
    {
        QStringList translations; // best first; empty when the list has none of the keys
        QStringList classes;      // beside them: "noun", "verb" …, "" where the list gives none
        QString source;           // the dictionary's name ("FreeDict eng-fra")
    };

    static WordTranslations &shared();

    // Whether a list of the pair is built for `source` → `target` ("en", "fr").
    static bool hasPair(const QString &source, const QString &target);
    // The dictionary a pair's list comes from ("FreeDict fra-rus" for ru → fr,
    // turned round); empty for a pair with no list.
    static QString sourceName(const QString &source, const QString &target);

    // The translations of the first of `keys` the list holds, as written or
    // in lower case (a dictionary form first, then the word as read).
    Found lookup(const QString &source, const QString &target, const QStringList &keys);
    // The same, the translations of `wordClass` (the class the word has in
    // its sentence) first and none of another class first (ClassOrder): the
    // first key with one that may lead; none where no key has one.
    Found lookup(const QString &source, const QString &target, const QStringList &keys, const QString &wordClass);

private:
    // The list of a pair, read at its first lookup.
    std::shared_ptr<const KeyedLines> list(const QString &source, const QString &target);

    std::mutex m_lock; // over the map only, never over a load
    // Loaded (or tried) lists by pair; an entry never moves once made.
    std::map<std::pair<QString, QString>, BuiltOnce<KeyedLines>> m_lists;
};
