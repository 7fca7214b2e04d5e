#pragma once

#include "examplerow.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class CEDict;
class FrenchConjugator;

// The example sentences of the data files "ex-<code>.tsv": the sentences
// that use one of a word's forms, with the translations the file gives,
// ordered so that the first few are varied and short. Each file is decoded
// once, at its first request, and kept. Any thread.
class Examples
{
public:
    static constexpr int defaultLimit = 30;

    static Examples &shared();
    // A store reading its files from one folder (tests); the shared one asks
    // `DataFiles`.
    explicit Examples(QString folder = QString());

    // The whole text of "<name>.tsv", or empty text when it cannot be read
    // (tried again at the next request).
    QString text(const QString &name);
    // At most `limit` rows whose sentence uses one of the forms, best first.
    QList<ExampleRow> rows(const QStringList &forms, const QString &lang, int limit = defaultLimit);

    // Rows of a word's own dictionary entry after too few from the files:
    // when `rows` has fewer than `kFewRows`, the entry's sentences that no
    // row already holds are added, at most `kMaxDefinitionRows` of them,
    // without translations.
    static constexpr int kFewRows = 3;
    static constexpr int kMaxDefinitionRows = 10;
    static QList<ExampleRow> withDefinitionExamples(QList<ExampleRow> rows, const QStringList &sentences,
                                                    const QString &lang);

    // A Chinese word's rows in the script the user reads: `zhScript` 2 all
    // traditional, 1 all simplified, 0 (both scripts) as the file writes
    // them; rows of other languages as they are. A rewritten row is a new
    // row (a new id) with the same language and translations.
    static QList<ExampleRow> inScript(const QList<ExampleRow> &rows, const QString &lang, qint64 zhScript,
                                      const CEDict &dict);

    static QStringList frenchForms(const QString &word, const std::optional<QString> &infinitive,
                                   const std::optional<QString> &lemma, const FrenchConjugator &conjugator);
    static QStringList englishForms(const QString &word, const std::optional<QString> &base,
                                    const std::optional<QString> &lemma);
    // The lowercased words of a text: runs of letters, and a run joined by
    // an apostrophe or a hyphen both whole and in its parts ("aujourd'hui",
    // "aujourd", "hui").
    static QSet<QString> words(const QString &text);
    static QList<ExampleRow> rank(const QList<ExampleRow> &candidates, const QSet<QString> &formSet, bool wordTest);
    static const QSet<QString> &stopWords();
    // The file a language reads; none for a code that has no file.
    static std::optional<QString> fileName(const QString &lang);

private:
    QString m_folder;
    QMutex m_lock;
    QHash<QString, QString> m_texts;
};
