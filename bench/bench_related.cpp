// The related-words index over the full Chinese dictionary: the build on its
// worker (target 500 ms) and the query for 人 once built (target 20 ms).
#include "cedict.h"
#include "relatedindex.h"
#include "testplatform.h"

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
