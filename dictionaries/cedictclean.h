#pragma once

#include "cleanentry.h"
#include "entry.h"

#include <QList>
#include <QString>
#include <utility>

// Glosses of the Chinese dictionary made fit to show, translate or send to
// an AI: readings in brackets, traditional|simplified pairs, classifier and
// Taiwanese pronunciation notes and cross-references go. Callable from any
// thread; the order of readings reads the shared character table.
class CEDictClean
{
public:
    static constexpr int defaultLimit = 6;

    static QString cleanGloss(const QString &gloss);
    // A gloss as the bubble shows it: a classifier note as its classifiers
    // ("CL:家[jia1],個|个[ge4]" gives "cl. 家 / 个"), the others cleaned.
    static QString shownGloss(const QString &gloss);
    // Entries read in lower case first, commonest reading first as the
    // character table counts the readings of their characters (说 shuo1
    // before shui4), then those with a capitalised reading (names of people
    // and places); each group otherwise in its own order.
    static EntryList commonReadingsFirst(const EntryList &entries);
    // One CleanEntry per distinct reading that keeps a gloss: readings with
    // ordinary glosses first, readings that only point elsewhere after them.
    static QList<CleanEntry> cleanDefinitions(const EntryList &entries, int limit = defaultLimit);
    // Every gloss of the entry names it a variant of another form ("variant
    // of 館"): a rare form, not the one to show for its headword.
    static bool isVariantOnly(const Entry &entry);
    // The wordings that open a gloss naming no meaning of its own: the
    // variants' ("variant of", "old variant of" …), "surname ", "see ",
    // "used in". Matched case-sensitively at the gloss's start.
    static const QStringList &referencePrefixes();
    // A gloss that points to another word rather than giving a meaning: a
    // reference as above, or an abbreviation of another word ("abbr. for 書經").
    static bool isPointer(const QString &gloss);
    // A translation candidate without bracketed notes.
    static QString stripBrackets(const QString &candidate);
};

// Stable sort of (text, count) pairs, highest count first.
void sortByCountDescending(QList<std::pair<QString, int>> &pairs);
