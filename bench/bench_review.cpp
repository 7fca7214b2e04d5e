// The review over 10,000 kept words: the deck with its counts (target 10 ms),
// the due words and today's queue that start-up and the menu ask for (5 ms),
// one answer with its durable save (50 ms), one card built and laid out
// (20 ms), the theme menu and a card with its facts under the program's
// theme table (20 ms each). Each first, then warm.
#include "benchsetup.h"
#include "cardstate.h"
#include "cardtranslator.h"
#include "refdate.h"
#include "reviewcardview.h"
#include "reviewdeck.h"
#include "reviewsession.h"
#include "savedword.h"
#include "themes.h"
#include "wordstore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString storePath()
{
    static const QString path = [] {
        benchPlatform();
        const QString p = Platform::get().dataDir + QStringLiteral("/bench-review.json");
        QList<SavedWord> words;
        for (int i = 0; i < 10000; ++i) {
            SavedWord w = SavedWord::make(QStringLiteral("mot%1").arg(i), i % 2 ? QStringLiteral("fr") : QStringLiteral("zh"),
                                          QStringLiteral("une définition du mot"),
                                          QStringLiteral("Une phrase où le mot%1 se trouve, assez longue pour une carte.").arg(i));
            if (i % 3)
                w.reviewStep = i % 7;
            w.date -= 86400.0 * (1 + i % 60);
            w.reviewDue = i % 3 ? std::optional<double>(w.date + 86400.0 * (i % 30)) : std::nullopt;
            if (i % 5 == 0)
                w.source = QStringLiteral("Œuvre %1").arg(i % 40);
            if (i % 4 == 0)
                w.theme = Themes::table().at(i % Themes::table().size()).id;
            words << w;
        }
        QDir().mkpath(Platform::get().dataDir);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(SavedWordFile::encode(words));
        return p;
    }();
    return path;
}

WordStore &store()
{
    static WordStore s(storePath());
    return s;
}

double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

class NoTranslator : public SentenceTranslator
{
public:
    void translate(const QString &, const QString &, const QString &, Completion done) override { done(std::nullopt); }
};

class NoAI : public ReviewAI
{
public:
    bool ready() const override { return false; }
    void translateSentence(const QString &, const QString &, const QString &, const QString &, TextAnswer done) override
    {
        done(std::nullopt);
    }
    void meaningInSentence(const QString &, const QString &, const QString &, PairAnswer done) override
    {
        done(std::nullopt);
    }
};

void deckWithCounts(WordStore &s, const ReviewSettings &settings)
{
    const QList<SavedWord> deck = ReviewDeck::build(s, settings, {}, {});
    benchmark::DoNotOptimize(deck.size());
    benchmark::DoNotOptimize(ReviewDeck::masteryCounts(s.words()));
    benchmark::DoNotOptimize(ReviewDeck::works(s.words()).size());
    benchmark::DoNotOptimize(ReviewDeck::themes(s.words(), {QStringLiteral("theme1")}).size());
    benchmark::DoNotOptimize(ReviewDeck::waiting(s));
}

void BM_DeckWithCounts10k(benchmark::State &state)
{
    WordStore &s = store();
    for (auto _ : state)
        deckWithCounts(s, ReviewSettings{});
}
BENCHMARK(BM_DeckWithCounts10k)->Name("DeckWithCounts10k/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckWithCounts10k)
    ->Name("DeckWithCounts10k/warm")
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

void BM_DueAndQueue10k(benchmark::State &state)
{
    WordStore &s = store();
    for (auto _ : state) {
        const QList<SavedWord> due = s.dueWords();
        benchmark::DoNotOptimize(WordStore::todayQueueCount(due).today);
    }
}
BENCHMARK(BM_DueAndQueue10k)->Name("DueAndQueue10k/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DueAndQueue10k)
    ->Name("DueAndQueue10k/warm")
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

void BM_TodayCount10k(benchmark::State &state)
{
    WordStore &s = store();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.todayCount());
}
BENCHMARK(BM_TodayCount10k)->Name("TodayCount10k/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodayCount10k)
    ->Name("TodayCount10k/warm")
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

void BM_AnswerCard10k(benchmark::State &state)
{
    WordStore &s = store();
    ReviewSession session(s, *Platform::get().clock, *Platform::get().defaults);
    // The card answered is a copy of one word, as the review's deck holds
    // it; no copy of the store's list is kept here, since one would make the
    // first change copy all 10,000 words, which the review never does.
    qsizetype i = 0;
    for (auto _ : state) {
        // A grade, the day's counter and the durable save of the whole file.
        const SavedWord card = s.words().at(i++ % s.words().size());
        session.answer({card}, 4);
    }
}
BENCHMARK(BM_AnswerCard10k)->Name("AnswerCard10k/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerCard10k)
    ->Name("AnswerCard10k/warm")
    ->Iterations(10)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

// What the program has done long before its first card, in its bubble and
// the words window: Qt's first text widget, fonts and text layout. Measured
// on its own so that the card's first figure below is the card's.
void BM_QtFirstTextWidget(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget box;
        auto *column = new QVBoxLayout(&box);
        auto *label = new QLabel(QStringLiteral("Une phrase où le mot se trouve, assez longue pour une carte."));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
        column->addWidget(label);
        box.resize(800, box.heightForWidth(800) > 0 ? box.heightForWidth(800) : box.sizeHint().height());
        box.layout()->activate();
        benchmark::DoNotOptimize(box.sizeHint());
    }
}
BENCHMARK(BM_QtFirstTextWidget)->Name("QtFirstTextWidget")->Iterations(1)->Unit(benchmark::kMillisecond);

// One card of the word at `index` of the store, built and laid out at each turn.
void buildCards(benchmark::State &state, qsizetype index, const ReviewNeighbours &neighbours)
{
    WordStore &s = store();
    static NoTranslator translator;
    static NoAI ai;
    CardTranslator cards(s, translator, ai);
    CardState card(s, ai);
    SavedWord w = s.words().at(index);
    w.sentenceMeaning = QStringLiteral("A sentence where the word is found, long enough for a card.");
    CardReveal::Flags flags{true, true, true, true, true, false, false};
    for (auto _ : state) {
        ReviewCardView::Services services{&s, &card, &cards, &ai, &neighbours, {}};
        ReviewCardView view(w, flags, services);
        view.resize(800, view.heightForWidth(800) > 0 ? view.heightForWidth(800) : view.sizeHint().height());
        view.ensurePolished();
        view.layout()->activate();
        benchmark::DoNotOptimize(view.sizeHint());
    }
}

void BM_CardBuiltAndLaidOut(benchmark::State &state)
{
    buildCards(state, 1, ReviewNeighbours());
}
BENCHMARK(BM_CardBuiltAndLaidOut)->Name("CardBuiltAndLaidOut/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardBuiltAndLaidOut)
    ->Name("CardBuiltAndLaidOut/warm")
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

// The review's neighbours as the program fills them from the theme table.
ReviewNeighbours programNeighbours()
{
    ReviewNeighbours n;
    n.themeIds = &Themes::ids;
    n.themeLabel = &Themes::tableLabel;
    n.workEmoji = [](const QString &) { return QStringLiteral("🎬"); };
    return n;
}

// The theme menu of the filter bar: the themes of the kept words, in table
// order, each with its label.
void BM_ThemeMenu10k(benchmark::State &state)
{
    WordStore &s = store();
    const ReviewNeighbours neighbours = programNeighbours();
    for (auto _ : state) {
        QComboBox menu;
        menu.setMaximumWidth(200);
        menu.addItem(QStringLiteral("🗂 Tous les thèmes"), QString());
        for (const QString &id : ReviewDeck::themes(s.words(), neighbours.themeTable()))
            menu.addItem(neighbours.labelOfTheme(id), id);
        benchmark::DoNotOptimize(menu.sizeHint());
    }
}
BENCHMARK(BM_ThemeMenu10k)->Name("ThemeMenu10k/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeMenu10k)
    ->Name("ThemeMenu10k/warm")
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

// A card of a word with its theme and work, its facts line included.
void BM_CardWithFacts10k(benchmark::State &state)
{
    // "mot20": a theme and a work.
    buildCards(state, 20, programNeighbours());
}
BENCHMARK(BM_CardWithFacts10k)->Name("CardWithFacts10k/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardWithFacts10k)
    ->Name("CardWithFacts10k/warm")
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", p95)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
