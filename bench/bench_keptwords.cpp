// Kept words' journals: 5,000 passages loaded, the passage of a bubble's
// sentence found among them (asked on every bubble), the seen-words table of
// a 200,000-line journal, and the progress section's figures. Each first,
// then warm (median and p95 over repetitions).
#include "benchsetup.h"
#include "knowledgestore.h"
#include "seentable.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// Times the loading, searching and counting of kept words on data it makes itself. Two helpers
// write a passage file and a journal into the platform's data folder, once per process, and hand
// back the path. The benchmarks open their stores on those paths and are registered twice, as a
// single first pass and as repeated warm runs, with p95() as an added statistic over the
// repetitions.
double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    // The index is capped at the last value. With 20 repetitions it comes to 19, so the figure
    // reported is the slowest repetition.
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

// One measurement alone, then repetitions of the warm case.
#define FIRST_AND_WARM(fn, name)                                                                                       \
    BENCHMARK(fn)->Name(name "/first")->Iterations(1)->Unit(benchmark::kMillisecond);                                  \
    BENCHMARK(fn)                                                                                                      \
        ->Name(name "/warm")                                                                                           \
        ->Repetitions(20)                                                                                              \
        ->ReportAggregatesOnly(true)                                                                                   \
        ->ComputeStatistics("p95", p95)                                                                                \
        ->Unit(benchmark::kMillisecond)

QString passagesPath()
{
    // The static runs its initialiser on the first call only, so later benchmarks and repetitions
    // reuse the file. benchPlatform() comes first because the path is built from the platform's
    // data folder.
    static const QString path = [] {
        benchPlatform();
        QDir().mkpath(Platform::get().dataDir);
        const QString p = Platform::get().dataDir + QStringLiteral("/bench-savoir.json");
        QList<Passage> items;
        for (int i = 0; i < 5000; ++i)
            items.append({QUuid::createUuid(),
                          QStringLiteral("Passage numéro %1 : ").arg(i) + QString(60 + i % 80, QChar(u'a' + i % 26))
                              + QStringLiteral(" fin du passage."),
                          QStringLiteral("cat%1").arg(i % 30), QStringLiteral("Firefox"), QStringLiteral("Une page"),
                          double(i)});
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(PassageFile::encode(items));
        return p;
    }();
    return path;
}

QString journalPath()
{
    static const QString path = [] {
        benchPlatform();
        QDir().mkpath(Platform::get().dataDir);
        const QString p = Platform::get().dataDir + QStringLiteral("/bench-journal.tsv");
        QByteArray text;
        const QDate today = Platform::get().clock->now().date();
        for (int i = 0; i < 200000; ++i) {
            const QDate d = today.addDays(-(199999 - i) / 200);
            text += d.toString(Qt::ISODate).toUtf8() + (i % 3 ? "\tfr\tmot" : "\tzh\t词") + QByteArray::number(i % 50000)
                    + (i < 50000 ? "\t1\n" : "\t0\n");
        }
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return p;
    }();
    return path;
}

void BM_LoadPassages5k(benchmark::State &state)
{
    const QString path = passagesPath();
    for (auto _ : state) {
        // Built anew on each pass, so the load is timed every time; writing the file happened
        // before the loop.
        KnowledgeStore store(path);
        benchmark::DoNotOptimize(store.items().size());
    }
}
FIRST_AND_WARM(BM_LoadPassages5k, "LoadPassages5k");

// A 200-character sentence that no passage holds: every passage is tried.
void BM_PassageContaining5k(benchmark::State &state)
{
    KnowledgeStore store(passagesPath());
    // No run of one letter in the passages is longer than 139, so 200 times z cannot match and the
    // search has no early hit.
    const QString sentence = QString(200, u'z');
    for (auto _ : state)
        benchmark::DoNotOptimize(store.passageContaining(sentence).has_value());
}
FIRST_AND_WARM(BM_PassageContaining5k, "PassageContaining5k");

void BM_SeenTable200k(benchmark::State &state)
{
    benchPlatform();
    WordStore store(Platform::get().dataDir + QStringLiteral("/bench-mots.json"));
    // The log keeps to the store it is given by pointer, so the store is declared first and is
    // destroyed after it.
    WordLog log(journalPath(), &store);
    for (auto _ : state)
        benchmark::DoNotOptimize(SeenTable::rows(log.rows(), store.words()).size());
}
FIRST_AND_WARM(BM_SeenTable200k, "SeenTable200k");

// What the progress section reads at each rebuild.
void BM_ProgressFigures200k(benchmark::State &state)
{
    benchPlatform();
    WordStore store(Platform::get().dataDir + QStringLiteral("/bench-mots.json"));
    WordLog log(journalPath(), &store);
    // One pass makes all the calls, so the time is their sum. The log is built outside the loop,
    // and the warm passes ask the same log again.
    for (auto _ : state) {
        benchmark::DoNotOptimize(log.languagesInUse().size());
        benchmark::DoNotOptimize(log.stats(JournalFigures::Period::Day, QString()).fresh);
        benchmark::DoNotOptimize(log.stats(JournalFigures::Period::Week, QString()).fresh);
        benchmark::DoNotOptimize(log.stats(JournalFigures::Period::Month, QString()).fresh);
        benchmark::DoNotOptimize(log.dayStats(14).size());
        benchmark::DoNotOptimize(log.streak());
    }
}
FIRST_AND_WARM(BM_ProgressFigures200k, "ProgressFigures200k");

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
