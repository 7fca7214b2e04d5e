#pragma once

#include "builtonce.h"

#include <QHash>
#include <QString>

#include <optional>

// Dictionary forms that affix rules cannot give: the suppletive and
// irregular forms of French, Polish and Russian shipped with the program
// (yeux → œil, dzieci → dziecko, шёл → идти), and English irregular verbs
// and plurals from WordNet's exception lists (went → go, children → child),
// read from the desktop's WordNet files where installed. Read once, at the
// first question rather than at construction (the program makes one at
// start, before its tray icon shows); any thread.
class IrregularForms
{
public:
    explicit IrregularForms(const QString &wordnetFolder = QStringLiteral("/usr/share/wordnet"));

    // The shipped list's dictionary form of a lower-case form; a Polish past
    // form with a person's ending (poszliśmy, szłam) as its third person's.
    std::optional<QString> suppletive(const QString &lang, const QString &lowerForm) const;
    // WordNet's base form of an English verb form (went) or plural (children).
    std::optional<QString> englishVerb(const QString &lowerForm) const;
    std::optional<QString> englishNoun(const QString &lowerForm) const;

private:
    struct Tables
    {
        QHash<QString, QString> suppletive; // "lang|form" -> dictionary form
        QHash<QString, QString> verbs, nouns;
    };
    const Tables &tables() const;

    const QString m_wordnetFolder;
    mutable BuiltOnce<Tables> m_tables;
};
