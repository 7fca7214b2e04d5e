// The words window over 10,000 kept words: the rows after a keystroke
// (filter, search, sort; target 30 ms), the places offered and the top
// value (target 10 ms), and the window opened and painted (target 300 ms).
// Each iteration is one measurement; median and p95 are counters.

#include "benchsetup.h"
#include "refdate.h"
#include "wordrows.h"
#include "wordstore.h"
#include "wordswindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>

namespace {

const QStringList kPlaces{QStringLiteral("Web"), QStringLiteral("PDF"), QStringLiteral("Livre"), QStringLiteral("YouTube"),
                          QStringLiteral("Telegram"), QStringLiteral("Firefox"), QStringLiteral("Evince"),
                          QStringLiteral("Notes"), QStringLiteral("Vidéo")};

QList<SavedWord> tenThousand()
{
    QList<SavedWord> words;
    words.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        const bool zh = i % 4 == 0;
        SavedWord w = SavedWord::make(zh ? QStringLiteral("词%1").arg(i) : QStringLiteral("mot%1é").arg(i),
                                      zh ? QStringLiteral("zh") : QStringLiteral("fr"),
                                      QStringLiteral("définition numéro %1").arg(i),
                                      QStringLiteral("Une phrase assez longue où le mot %1 apparaît.").arg(i),
                                      zh ? QStringLiteral("cí") : QString());
        w.date = 800000000.0 - i * 600;
        w.seen = i % 13;
        if (i % 5)
            w.place = kPlaces.at(i % kPlaces.size());
        if (i % 3 == 0)
            w.reviewStep = i % 7;
        words << w;
    }
    return words;
}

void report(benchmark::State &state, std::vector<double> &ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// One keystroke: the search grows by a letter, the rows are filtered and
// sorted again (the table's prepared texts are kept between keystrokes).
void BM_Keystroke10k(benchmark::State &state)
{
    benchPlatform();
    const WordRows table(tenThousand());
    const QStringList typed{QStringLiteral("m"), QStringLiteral("mo"), QStringLiteral("mot"), QStringLiteral("mot1"),
                            QStringLiteral("mot12"), QStringLiteral("p"), QStringLiteral("ph"), QStringLiteral("")};
    std::vector<double> ms;
    qsizetype i = 0;
    const WordRows::Order order = WordRows::sortKeys(state.range(0));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QList<int> rows = table.rows(typed.at(i++ % typed.size()), QString(), order);
        benchmark::DoNotOptimize(table.top(rows));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report(state, ms);
}
BENCHMARK(BM_Keystroke10k)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(40);

// A change of the store: the table's texts prepared again, then the rows.
void BM_StoreChange10k(benchmark::State &state)
{
    benchPlatform();
    const QList<SavedWord> words = tenThousand();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const WordRows table(words);
        benchmark::DoNotOptimize(table.rows(QString(), QString(), WordRows::sortKeys(0)));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report(state, ms);
}
BENCHMARK(BM_StoreChange10k)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PlacesAndTop10k(benchmark::State &state)
{
    benchPlatform();
    const WordRows table(tenThousand());
    const QList<int> rows = table.rows(QString(), QString(), {});
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(table.places());
        benchmark::DoNotOptimize(table.top(rows));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report(state, ms);
}
BENCHMARK(BM_PlacesAndTop10k)->Unit(benchmark::kMillisecond)->Iterations(40);

// The window built over the store, shown and painted; the first opening
// apart from the later ones (the window is kept, each opening builds its
// table anew).
void BM_OpenWindow10k(benchmark::State &state)
{
    benchPlatform();
    static WordStore *store = [] {
        // The file written once, then loaded: adding 10,000 words one by one
        // would save the growing file 10,000 times before any measurement.
        const QString path = Platform::get().dataDir + QStringLiteral("/bench-mots.json");
        QDir().mkpath(Platform::get().dataDir);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QList<SavedWord> words = tenThousand();
        std::reverse(words.begin(), words.end()); // the order adding one by one gives
        f.write(SavedWordFile::encode(words));
        f.close();
        return new WordStore(path);
    }();
    WordsWindow::setServices(store, {});
    std::vector<double> ms;
    bool first = true;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Another segment first, so each opening builds the table again.
        Platform::get().defaults->setInteger(QStringLiteral("myWordsTab"), 3);
        if (WordsWindow *w = WordsWindow::instance())
            w->hide();
        t.restart();
        WordsWindow::open();
        QPixmap painted = WordsWindow::instance()->grab();
        benchmark::DoNotOptimize(painted);
        const double elapsed = t.nsecsElapsed() / 1e6;
        if (first)
            state.counters["first_ms"] = elapsed;
        else
            ms.push_back(elapsed);
        first = false;
    }
    report(state, ms);
}
BENCHMARK(BM_OpenWindow10k)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
