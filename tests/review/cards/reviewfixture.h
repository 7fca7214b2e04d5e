#pragma once

// Shared by the review tests: a store written from records, and fakes of the
// translation server and the AI that answer when the test says so.

#include "reviewservices.h"
#include "words/wordsfixture.h"

#include <QList>
#include <QStringList>

struct ReviewSetup : WordsSetup
{
    // Writes `words` as the store's file and opens the store over it.
    WordStore &with(const QList<SavedWord> &words)
    {
        WordsFixture::writeFile(path(), SavedWordFile::encode(words));
        return open();
    }
};

namespace ReviewFixture {

inline SavedWord word(const QString &text, double ageDays = 2, const QString &lang = QStringLiteral("fr"))
{
    SavedWord w = WordsFixture::word(text, lang, ageDays * 86400);
    return w;
}

inline SavedWord old(const QString &text, qint64 step, double dueAgoDays = 1)
{
    SavedWord w = word(text, 30);
    w.reviewStep = step;
    w.reviewDue = RefDate::now() - dueAgoDays * 86400;
    return w;
}

} // namespace ReviewFixture

// Holds every request; the test answers them in the order it likes.
class FakeSentenceTranslator : public SentenceTranslator
{
public:
    struct Request
    {
        QString text, from, to;
        Completion done;
    };
    QList<Request> requests;
    void translate(const QString &text, const QString &from, const QString &to, Completion done) override
    {
        requests.append({text, from, to, std::move(done)});
    }
};

class FakeReviewAI : public ReviewAI
{
public:
    bool isReady = true;
    QList<TextAnswer> translations;
    QStringList translationSentences;
    QList<PairAnswer> checks;
    // Whether `whenKnown` answers at once; else each call waits here.
    bool known = true;
    QList<std::function<void(bool)>> readinessAsked;
    bool ready() const override { return isReady; }
    void whenKnown(std::function<void(bool)> done) override
    {
        if (known)
            done(isReady);
        else
            readinessAsked.append(std::move(done));
    }
    void translateSentence(const QString &sentence, const QString &, const QString &, const QString &,
                           TextAnswer done) override
    {
        translationSentences.append(sentence);
        translations.append(std::move(done));
    }
    void meaningInSentence(const QString &, const QString &, const QString &, PairAnswer done) override
    {
        checks.append(std::move(done));
    }
};
