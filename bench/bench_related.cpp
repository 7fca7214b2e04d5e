// The related-words index over the full Chinese dictionary: the build on its
// worker (target 500 ms) and the query for 人 once built (target 20 ms). The
// first repetition of a run is the first build in a fresh process; run one
// benchmark alone (--benchmark_filter) for that figure of each.
#include "cedict.h"
#include "relatedindex.h"
#include "testplatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

namespace {

const CEDict &dictionary()
{
    static TestPlatform platform = [] {
        TestPlatform p;
        p.install();
        return p;
    }();
    static CEDict *dict = [] {
        auto *d = new CEDict;
        d->load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        return d;
    }();
    return *dict;
}

RelatedIndex::Sources sources()
{
    return {[] { return &dictionary(); }, [] { return false; }, [](const QString &) { return QString(); }};
}

double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

// A fresh index's first query: the whole build, then the query.
void BM_RelatedBuildAndFirstQuery(benchmark::State &state)
{
    const CEDict &dict = dictionary();
    for (auto _ : state) {
        RelatedIndex index(sources());
        benchmark::DoNotOptimize(index.answer(dict, QStringLiteral("人"), false, false));
    }
}
BENCHMARK(BM_RelatedBuildAndFirstQuery)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("p95", p95)
    ->UseRealTime();

// What a user waits for when the related words first open: the request from
// the main thread, the build and the query on the index's own worker, the
// answer back on the main thread. CPU time counts every thread.
void BM_RelatedFirstAnswerThroughWorker(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_related";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    dictionary();
    for (auto _ : state) {
        RelatedIndex index(sources());
        QEventLoop loop;
        QList<RelatedWord> found;
        index.words(QStringLiteral("人"), false, [&](QList<RelatedWord> words) {
            found = std::move(words);
            loop.quit();
        });
        loop.exec();
        if (found.isEmpty())
            state.SkipWithError("no answer");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RelatedFirstAnswerThroughWorker)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("p95", p95)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The query for 人 on a built index.
void BM_RelatedQueryPeople(benchmark::State &state)
{
    const CEDict &dict = dictionary();
    static RelatedIndex index(sources());
    index.answer(dict, QStringLiteral("人"), false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.answer(dict, QStringLiteral("人"), false, false));
}
BENCHMARK(BM_RelatedQueryPeople)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("p95", p95)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
