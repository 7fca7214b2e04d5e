#pragma once

#include "conjugation.h"
#include "wordinsentence.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class WordTagger;

// English verb forms: a table of irregular verbs and the spelling rules of
// the third person, the regular past and the -ing form. The rules take the
// base as given, case counting. Any thread.
namespace EnglishConjugator {

// Base -> (past, past participle); a cell may hold "was/were".
const QHash<QString, QPair<QString, QString>> &irregulars();
QString thirdPerson(const QString &base);
QString pastForm(const QString &base);
QString ingForm(const QString &base);
bool doublesFinalConsonant(const QString &base);
// The base of a verb form through the irregular table or the spelling rules
// run backwards, among the bases `isWord` accepts.
std::optional<QString> baseOf(const QString &form, const std::function<bool(const QString &)> &isWord);
// The base form of a word as it stands in its sentence, from the tagger's
// class and lemma there, else from the form's spelling; an irregular base
// stands for itself.
std::optional<QString> infinitive(const WordInSentence &word, const WordTagger *tagger);
// The same for a word at its first occurrence in `sentence`.
std::optional<QString> infinitive(const QString &word, const QString &sentence, const WordTagger *tagger);
Conjugation forms(const QString &base);
// The interface text naming one of the tables' tenses ("Past": "Prétérit"),
// to be passed through the interface language; other names unchanged.
QString tenseTitle(const QString &name);
// A line of the "Formes" table ("past: went") in the interface language
// ("prétérit : went"); other lines unchanged.
QString formLine(const QString &line);

} // namespace EnglishConjugator
