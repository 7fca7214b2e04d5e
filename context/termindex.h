#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

class CEDict;

// The official terms of every work, derived from the glossary, read from any
// thread: the hover reader finds the term under the pointer, the word lookup
// and the quiz ask whether a word is a term, the translator puts official
// names into a text and repairs transliterated names in its translation.
// The list is rebuilt whole on the main thread and swapped under a lock held
// only for the swap; readers take the list and scan their copy.
namespace TermIndex {

struct Term
{
    QString term;     // as written in the source text (Han)
    QString official; // the official name, as stored
    QString work;
    bool current = false; // the term's work is the chosen work
};

// An official name and the pinyin forms a translation may hold for its term.
struct Candidate
{
    QString official;
    QStringList forms; // "zhang san feng", "zhang-san-feng", "zhangsanfeng"
};

using Glossary = QMap<QString, QMap<QString, QString>>;

// Keeps terms of at least 2 characters holding a Han character; the chosen
// work's terms first, longer terms first. Logs the counts.
void rebuild(const Glossary &glossary, const QString &current);
// The list as it stands (never changed in place).
std::shared_ptr<const QList<Term>> terms();

bool contains(const QString &word);
std::optional<Term> lookup(const QString &word);
// The first term one of whose occurrences covers the UTF-16 offset. A term of
// another work that is a dictionary headword yields to the dictionary.
std::optional<Term> findInText(const QString &text, qsizetype offset, const CEDict *dictionary);
// The text with known terms replaced by their official names (Latin ones
// only), and for each one replaced the pinyin forms of its term.
std::pair<QString, QList<Candidate>> candidateTerms(const QString &text, const CEDict *dictionary);
// Every pinyin form of at least 4 characters replaced by its official name,
// whatever its case, where it stands as whole words.
QString applyOfficialTerms(const QString &translation, const QList<Candidate> &candidates);

// Characters as the user sees them (grapheme clusters).
int characterCount(const QString &text);
bool hasHan(const QString &text);

} // namespace TermIndex
