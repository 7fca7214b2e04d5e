#pragma once

#include "reviewneighbours.h"

#include <QList>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class ExportDesktop;
class QWidget;
class ReviewPage;
class WordStore;

// What the words window and the Words tab show of other subsystems' views:
// the review and the quiz, the words seen, the idioms met, the saved
// passages, the day's review card and the progress section. Each is built
// here, in one place, through its own constructor on the stores it shows.
namespace WordsSegments {

// The words window's segments by their stored tag ("myWordsTab").
enum class Segment { AllWords = 0, Chengyu = 1, Review = 2, Seen = 3, Highlights = 4 };

// What the views ask of the program: speech, the full lookup of a word, the
// review's neighbours (themes, works), the export's dialogs. Set once by the
// program before the first opening; an empty member does nothing.
struct Services
{
    // Speech and the full lookup of a word in its sentence come in here too.
    ReviewNeighbours review;
    std::function<void(const QStringList &texts, const QString &lang)> speakSequence;
    std::shared_ptr<ExportDesktop> exportDesktop;
    // The settings window on its Words tab, where the export's options are.
    std::function<void()> openWordsTab;
};
void setServices(Services services);
// What was set, for the start-up's list of open plug points.
const Services &installedServices();

// The content of a segment other than the table of all words, on `store`,
// built each time the segment is shown.
QWidget *make(Segment segment, WordStore &store, QWidget *parent);
// The Words tab's card that starts the day's review, with its count of
// today's cards and, while new words wait, the way to their quick sort.
QWidget *makeReviewStartCard(WordStore &store, QWidget *parent);
// The Words tab's progress section.
QWidget *makeProgressSection(WordStore &store, QWidget *parent);

// The words table's practise button hands the listed words to the quiz.
void practise(const QList<QUuid> &ids);
// The review mode the day's card opens on, for the count of words due and
// of new words waiting; none: the mode chosen last.
std::optional<int> startMode(qint64 due, qint64 newWaiting);
// The words window on its review segment; its review page, or nullptr.
ReviewPage *openReviewPage();
// The review segment on the card review with the quick sort of new words open.
void openQuickSort();
// The words table's "Exporter…": the settings window's Words tab with its
// export options.
void openWordsTab();

} // namespace WordsSegments
