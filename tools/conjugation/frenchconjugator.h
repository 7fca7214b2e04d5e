#pragma once

#include "conjugation.h"
#include "frenchverbindex.h"
#include "wordinsentence.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class WordTagger;

// The French verb tables of "conj-fr.json": which infinitive a form belongs
// to, which tense and person a form is, every form of a verb, and the table
// shown in the conjugation tab. Until a load succeeds every query answers as
// for an unknown word. The tables are built aside and published whole, so a
// query sees either nothing or the complete tables. Any thread.
class FrenchConjugator
{
public:
    // Tense key -> ordered slots; an absent slot has no form.
    using Tenses = QHash<QString, QList<std::optional<QString>>>;
    using Verb = FrenchVerbIndex::Verb;
    // A form is a verb's stem followed by one of its template's endings: a
    // form's infinitives are found from its stems and endings rather than
    // stored for each of the several hundred thousand forms.
    struct Tables
    {
        QHash<QString, Tenses> templates;
        // Template -> tense key -> each slot's other spellings ("paye" beside
        // "paie"): forms that find their verb, never shown in the tables.
        QHash<QString, QHash<QString, QList<QStringList>>> alternates;
        FrenchVerbIndex verbs;                 // and the infinitives of each stem
        QHash<QString, QSet<QString>> endings; // template -> its endings
        qsizetype longestEnding = 0;
        QSet<QString> aspiratedH;              // verbs whose h takes no elision
    };

    static FrenchConjugator &shared();

    // Reads the file and installs its tables; false (and nothing changed)
    // when the file is missing or not in the format.
    bool load(const QString &path);
    bool loadData(const QByteArray &json);
    bool loaded() const;

    // The infinitive of a form as it stands in its sentence; the tagger, when
    // given, offers its lemma of the word there.
    std::optional<QString> infinitive(const WordInSentence &word, const WordTagger *tagger = nullptr) const;
    // The same for a form at its first occurrence in `sentence`.
    std::optional<QString> infinitive(const QString &word, const QString &sentence,
                                      const WordTagger *tagger = nullptr) const;
    QStringList describeForm(const QString &form, const QString &infinitive) const;
    QSet<QString> allForms(const QString &infinitive) const;
    std::optional<Conjugation> conjugate(const QString &infinitive) const;

    // The stem: the infinitive less as many characters as the template
    // name's last ":"-piece holds.
    static QString stem(const QString &infinitive, const QString &templateName);
    static QList<std::optional<QString>> tenseForms(const QString &key, const Tenses &tenses, const QString &stem);
    // The pronoun lines of one tense; `aspirated` keeps "je" before an h.
    static QStringList elide(const QList<std::optional<QString>> &forms, bool subjunctive, const QStringList &pronouns,
                             bool aspirated = false);

    static const QStringList &tenseKeys();
    static const QHash<QString, QString> &tenseNames();
    static const QStringList &personLabels();
    static const QStringList &commonVerbs();
    static const QStringList &etreVerbs();

private:
    std::shared_ptr<const Tables> tables() const;
    // The infinitives one form (composed, lowercased) belongs to.
    static QStringList infinitivesOf(const Tables &t, const QString &form);
    // Those of `candidates` the neighbours of the form (lowercased) where it
    // stands in its sentence allow: an
    // imperative before a joined pronoun, an impersonal verb after "il",
    // after a preposition only an infinitive (or a participle after "en")
    // where the form `mayBeNoun`; none where the neighbours allow no verb.
    QStringList byNeighbours(const QStringList &candidates, const QString &form, const WordInSentence &placed,
                             bool mayBeNoun) const;

    mutable QMutex m_lock; // guards the pointer only
    std::shared_ptr<const Tables> m_tables;
};
