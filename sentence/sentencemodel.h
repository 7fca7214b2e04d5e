#pragma once

#include "sentenceservices.h"
#include "wikiinfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct SavedWord;

// The state of one sentence panel: the highlighted text and its language,
// the line and paragraph it came from, the target languages, the offline
// translations as they land, the AI's translation, break-down, correction
// and concept answers, the idioms and encyclopedia summaries found in it.
// Every change of what the panel shows emits `changed` and then calls
// `onResize`. Owned through std::shared_ptr: offline translations and
// lookups hold it weakly, AI requests strongly. Main thread.
class SentenceModel : public QObject, public std::enable_shared_from_this<SentenceModel>
{
    Q_OBJECT

public:
    enum Tab { Translate = 0, Correct = 1, Breakdown = 2, Concept = 3 };
    static const QString kPending; // "…": an offline request still running

    SentenceModel(QString text, QString src, std::shared_ptr<const SentenceServices> services = {},
                  QObject *parent = nullptr);

    const QString text;
    const QString src;
    QString fullLine;
    QString paragraph;
    QStringList targets;
    std::function<void()> onResize;

    const SentenceServices &services() const { return *m_services; }
    std::shared_ptr<const SentenceServices> sharedServices() const { return m_services; }

    // Published fields.
    QMap<QString, QString> offline;
    std::optional<QString> cloud;
    bool cloudLoading = false;
    QStringList units;
    bool missingPacks = false;
    int tab = Translate;
    std::optional<QString> correction;
    bool correctionLoading = false;
    std::optional<QString> analysis;
    bool analysisLoading = false;
    std::optional<QString> conceptText;
    bool conceptLoading = false;
    // Why the last request of a tab got no answer, shown in its place; the
    // tab asks again when chosen again or when the AI comes back. Empty
    // once it has an answer.
    QString correctionFailure;
    QString analysisFailure;
    QString conceptFailure;
    QStringList chengyus;
    QList<WikiInfo> wikis;

    // The languages a sentence in `src` is translated into: the example
    // languages in their order, without `src` and, for Chinese, without any
    // Chinese script.
    static QStringList targetsFor(const QString &src, const QStringList &exampleLanguages);
    // The language the sentence is spoken and kept in: "zh" for any Chinese script.
    static QString speechLanguage(const QString &src);
    QString dictionaryLanguage() const;

    void findChengyusAndWikis();
    QString keyExpression() const;

    // Translation.
    void translate();
    void toggleTarget(const QString &lang);
    void offlineFailed();
    void translateWithAI(const QString &note);
    void retranslate(const QString &reason);

    // Break-down, correction, concept.
    void analyze(const QString &note);
    void retryAnalysis(const QString &reason);
    void correct();
    void explainConcept();
    void selectTab(int value);
    // The AI became ready or went away: the tab shown asks its question
    // again when it has no answer yet.
    void aiChanged();

    // Keeping the highlighted text.
    void savePhrase();
    void unsavePhrase();
    // The kept entry of the text by the store's own comparison (the one a
    // keep uses), and its star count (0 when not kept).
    const SavedWord *keptEntry() const;
    qint64 keptCount() const;
    // Keeps a term of the current work with its translation as the chosen
    // one, met in this text.
    void keepTerm(const QString &term, const QString &translation);

    // Tells the panel that something it shows changed.
    void publish();

signals:
    void changed();

private:
    void startOffline(const QString &lang, bool counted);
    void toast(const QString &text) const;
    void bump(const QString &name) const;
    // `then` with the work's part of the prompt, once it is known.
    void withWorkContext(std::function<void(const QString &)> then);

    std::shared_ptr<const SentenceServices> m_services;
    int m_remaining = 0;
    int m_successes = 0;
    quint64 m_cloudGen = 0;
};
