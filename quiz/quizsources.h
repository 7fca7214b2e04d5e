#pragma once

#include "quizmoney.h"
#include "quizrandom.h"
#include "savedword.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CEDict;
class UserDefaults;

// Everything question building reads besides its arguments: the kept words,
// the Chinese dictionary, chance, the clock, the user's languages and the
// neighbouring services. The program fills it from the shared objects
// (`QuizSources::program`); tests fill it with fixtures and a fixed seed.
struct QuizSources
{
    QList<SavedWord> words;        // the kept words, in store order
    const CEDict *dict = nullptr;  // none: no Chinese question
    QuizRandom *random = nullptr;
    double now = 0;                // seconds since 2001-01-01 UTC
    std::shared_ptr<QuizMoney> money;
    UserDefaults *defaults = nullptr; // keeps "conv.seen"

    // The interface's base language ("fr", "en" or "zh"), whether it writes
    // traditional characters, and the Chinese script setting.
    QString baseLang = QStringLiteral("fr");
    bool interfaceTraditional = false;
    int zhScript = 0;
    std::function<bool(const QString &code)> isLearned;

    // Characters sharing components with one, most shared first.
    std::function<QStringList(const QString &character, int limit)> lookAlikes;
    // The first French definition of a Chinese word, or "".
    std::function<QString(const QString &word)> frenchGloss;
    // Whether a text is a known term of a work (never asked by meaning).
    std::function<bool(const QString &text)> isTerm;

    // Traditional characters wanted for a word written alike in both scripts.
    bool traditionalScript() const { return zhScript == 2 || (zhScript == 0 && interfaceTraditional); }

    // The shared store, dictionary and settings of the running program.
    static QuizSources program(QuizRandom &random);
};
