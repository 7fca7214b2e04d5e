#pragma once

#include <QList>
#include <QUuid>
#include <functional>

class QWidget;

// What the words window and the Words tab show of other subsystems' views:
// the review and the quiz, the words seen, the idioms met, the saved
// passages, the day's review card and the progress section. Each is built
// here, in one place, so a view that lands replaces its placeholder with one
// constructor call.
namespace WordsSegments {

// The words window's segments by their stored tag ("myWordsTab").
enum class Segment { AllWords = 0, Chengyu = 1, Review = 2, Seen = 3, Highlights = 4 };

// The content of a segment other than the table of all words, built each
// time the segment is shown.
QWidget *make(Segment segment, QWidget *parent);
// The Words tab's card that starts the day's review, for `count` cards.
QWidget *makeReviewStartCard(qint64 count, QWidget *parent);
// The Words tab's progress section.
QWidget *makeProgressSection(QWidget *parent);

// The words table's practise button hands the listed words to the quiz.
void practise(const QList<QUuid> &ids);
// The words table's "Exporter…": the Words tab with its export options.
void openWordsTab();

} // namespace WordsSegments
