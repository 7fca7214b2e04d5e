#include "wordssegments.h"

#include "cardtranslator.h"
#include "chengyulistview.h"
#include "chengyulog.h"
#include "desktopreviewservices.h"
#include "knowledgestore.h"
#include "knowledgeview.h"
#include "platform.h"
#include "progresssection.h"
#include "quicksort.h"
#include "quizstate.h"
#include "reviewpage.h"
#include "reviewstartcard.h"
#include "reviewview.h"
#include "seenwordsview.h"
#include "wordlog.h"
#include "wordstore.h"
#include "wordswindow.h"

#include <QScrollArea>

namespace {

WordsSegments::Services &services()
{
    static WordsSegments::Services s;
    return s;
}

// The card review's translation server and AI live as long as the program.
ServerSentenceTranslator &translator()
{
    static ServerSentenceTranslator t;
    return t;
}
GrammarReviewAI &reviewAI()
{
    static GrammarReviewAI ai;
    return ai;
}

// The card review of the review segment ("Cartes"), scrolled when the window
// is short; the scroll area never takes the keys the review answers to.
QWidget *cardReview(WordStore &store, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("cardReview"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(
        new ReviewView(store, *Platform::get().clock, translator(), reviewAI(), services().review, scroll));
    return scroll;
}

// The review segment: the practice modes over the card review (mode 0) or
// the quiz of the chosen mode, on the shared quiz state.
QWidget *reviewPage(WordStore &store, QWidget *parent)
{
    QuizView::Services quiz = QuizView::Services::program(services().review.speak, services().speakSequence);
    quiz.session.store = &store;
    // The sentence translated as a review card does it: the one kept with the
    // word, else the server's, else the AI's, which is kept; into the
    // interface's script.
    quiz.session.translateSentence = [cards = std::make_shared<CardTranslator>(store, translator(), reviewAI())](
                                         const SavedWord &word, std::function<void(std::optional<QString>)> done) {
        cards->autoTranslateSentence(word, 0, std::nullopt, std::move(done));
    };
    return new ReviewPage(std::move(quiz), [&store](QWidget *p) { return cardReview(store, p); }, parent);
}

} // namespace

void WordsSegments::setServices(Services s)
{
    services() = std::move(s);
}

const WordsSegments::Services &WordsSegments::installedServices()
{
    return services();
}

QWidget *WordsSegments::make(Segment segment, WordStore &store, QWidget *parent)
{
    switch (segment) {
    case Segment::Review:
        return reviewPage(store, parent);
    case Segment::Seen:
        return new SeenWordsView(WordLog::shared(), store, services().exportDesktop, parent);
    case Segment::Chengyu: {
        const auto lookUp = services().review.lookUp;
        return new ChengyuListView(
            ChengyuLog::shared(), store,
            [lookUp](const QString &idiom) {
                if (lookUp)
                    lookUp(idiom, QString());
            },
            parent);
    }
    case Segment::Highlights:
        return new KnowledgeView(KnowledgeStore::shared(), parent);
    case Segment::AllWords:
        break;
    }
    return nullptr;
}

QWidget *WordsSegments::makeReviewStartCard(WordStore &store, QWidget *parent)
{
    // Counted, not copied: the same figure as the queue of the due words.
    const qint64 today = store.todayCount();
    const qint64 newWaiting = QuickSort(store).newWords().size();
    const std::optional<int> mode = startMode(today, newWaiting);
    return new ReviewStartCard(
        today, newWaiting,
        [mode] {
            ReviewPage *page = openReviewPage();
            if (mode && page)
                page->setMode(*mode);
        },
        [] { openQuickSort(); }, parent);
}

QWidget *WordsSegments::makeProgressSection(WordStore &store, QWidget *parent)
{
    return new ProgressSection(WordLog::shared(), store, parent);
}

void WordsSegments::practise(const QList<QUuid> &ids)
{
    QuizState::shared().practise(ids);
}

std::optional<int> WordsSegments::startMode(qint64 due, qint64 newWaiting)
{
    // With nothing due but new words waiting, the cards, which offer the
    // new words: a quiz needs words already learned.
    if (due < 1 && newWaiting > 0)
        return 0;
    return std::nullopt;
}

ReviewPage *WordsSegments::openReviewPage()
{
    WordsWindow::open(false, true);
    WordsWindow *window = WordsWindow::instance();
    return window ? window->findChild<ReviewPage *>() : nullptr;
}

void WordsSegments::openQuickSort()
{
    ReviewPage *page = openReviewPage();
    if (!page)
        return;
    page->setMode(0);
    if (auto *review = page->findChild<ReviewView *>())
        review->openQuickSort();
}

void WordsSegments::openWordsTab()
{
    if (services().openWordsTab)
        services().openWordsTab();
}
