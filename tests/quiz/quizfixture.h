/*
 * Gives quiz tests repeatable inputs: a dictionary loaded once per process, words with a fixed
 * age, and a QuizSources bundle that ties them to the caller's random generator. A test makes its
 * words with kept, passes them through sources to the engine, and can compare the resulting
 * options with texts.
 */
#pragma once

// Shared by the quiz tests: the small dictionary, kept words made in code,
// money that answers what a test says, and sources with a fixed seed.

#include "cedict.h"
#include "quizengine.h"
#include "quizmoney.h"
#include "refdate.h"
#include "savedword.h"

#include <QStringList>
#include <memory>

namespace QuizFixture {

inline const CEDict &dict()
{
    // Loaded on first use and never deleted, so references and pointers to it stay valid until the
    // process ends.
    static CEDict *d = [] {
        auto *c = new CEDict;
        c->load(QStringLiteral(ORLYN_TEST_DATA "/quiz/cedict-quiz.txt"), QString());
        return c;
    }();
    return *d;
}

inline SavedWord kept(const QString &text, const QString &lang, const QString &meaning,
                      const QString &context = QString())
{
    SavedWord w = SavedWord::make(text, lang, meaning, context);
    // Three days of 86400 seconds back, so the word is not brand new.
    w.date = RefDate::now() - 3 * 86400.0;
    return w;
}

class FakeMoney : public QuizMoney
{
public:
    QString home = QStringLiteral("EUR");
    QHash<QString, double> rates;
    int refreshes = 0;
    QString homeCurrency() const override { return home; }
    QHash<QString, double> cachedRates() const override { return rates; }
    QString format(const QString &code, double value) const override
    {
        return formatNumber(value) + u' ' + code;
    }
    QString formatNumber(double value) const override
    {
        // Larger values get fewer decimals, then trailing zeros go: 12.50 gives 12.5 and 2.00
        // gives 2. The test for a point keeps 100 from being cut to 1.
        const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
        QString s = QString::number(value, 'f', decimals);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        return s;
    }
    void refreshRatesIfStale() override { ++refreshes; }
};

// Sources over `words` and the small dictionary, Chinese learned, French interface.
inline QuizSources sources(const QList<SavedWord> &words, QuizRandom &random)
{
    // Holds bare pointers to the dictionary and to random, so the caller's generator must outlive
    // the result.
    QuizSources s;
    s.words = words;
    s.dict = &dict();
    s.random = &random;
    s.now = RefDate::now();
    s.isLearned = [](const QString &code) { return code == u"zh"; };
    s.lookAlikes = [](const QString &, int) { return QStringList(); };
    return s;
}

// Equal texts merge, so a set smaller than the option list reveals a duplicate.
inline QSet<QString> texts(const QuizQuestion &q)
{
    QSet<QString> t;
    for (const QuizOption &o : q.options)
        t.insert(o.text);
    return t;
}

} // namespace QuizFixture
