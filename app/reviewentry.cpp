// The quiz's entry: until the words window places the review page, "--review"
// opens it in a window of its own.
#include "programhooks.h"
#include "reviewpage.h"
#include "speaker.h"

void openReviewPage()
{
    ReviewPage::openWindow([] {
        return QuizView::Services::program(
            [](const QString &text, const QString &lang) { programSpeaker().speak(text, lang); },
            [](const QStringList &texts, const QString &lang) { programSpeaker().speakSequence(texts, lang); });
    });
}
