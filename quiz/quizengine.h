#pragma once

#include "quizrecords.h"
#include "quizsources.h"
#include "quiztables.h"

#include <QSet>
#include <QUuid>
#include <optional>

// The building of quiz questions: which kept words take part and in what
// order, and one builder per kind of question. Stateless; main thread.
namespace QuizEngine {

enum Mode { Sound = 1, Meaning = 2, Conversions = 3, Demo = 4 };

// The question list of one series: at most `count`, possibly fewer or none.
QList<QuizQuestion> questions(int mode, const std::optional<QList<QUuid>> &ids, int pick, int count,
                              const QuizSources &src);

QList<SavedWord> eligibleWords(const std::optional<QList<QUuid>> &ids, const QuizSources &src);
QList<SavedWord> pickWords(QList<SavedWord> words, int pick, const QuizSources &src);
bool readyForSound(const SavedWord &word);
// Whether the demo asks `word` (itself or the words it is made of): a
// Chinese word.
bool forDemo(const SavedWord &word);
// Whether `words` hold a kept word the demo asks, whether or not a question
// can be made of it.
bool keepsDemoWords(const QList<SavedWord> &words);
int masteryRank(const SavedWord &word);

std::optional<QuizQuestion> meaningQuestion(const SavedWord &word, const QuizTables &tables, QSet<QString> &used,
                                            const QuizSources &src);
std::optional<QuizQuestion> soundQuestion(const SavedWord &word, const QuizTables &tables, QSet<QString> &avoid,
                                          const QuizSources &src);
std::optional<QuizQuestion> wordSoundQuestion(const SavedWord &word, const QuizTables &tables, QSet<QString> &used,
                                              bool demo, const QuizSources &src);
QList<QuizQuestion> conversionQuestions(int count, const QuizSources &src);

// How many more kept words a meaning question still lacks: its three wrong
// options are kept words of the same language and length as the one asked,
// so the largest such group of `words` must reach four. 0 when one does.
int meaningWordsMissing(const QList<SavedWord> &words);

bool isUselessMeaning(const QString &meaning, const QString &word);
QString optionGloss(const QString &word, const QuizSources &src);
QString pinyinFor(const QString &word, const CEDict &dict);

// One amount to convert.
struct ConvItem
{
    QString label;
    QString say;
    double value = 0;
    QString unit;
    std::optional<QString> money;
    QString lang;
};
QList<ConvItem> moneyItems(const QuizSources &src);
QList<ConvItem> unitItems(const QuizSources &src); // counts each unit in "conv.seen"
QString amountText(const ConvItem &item, double value, const QuizSources &src);
const QList<double> &wrongFactors();

} // namespace QuizEngine
