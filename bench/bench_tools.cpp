// Word tools: the conjugation tables' load, the heap they hold and the infinitive
// of a form; the example file's first decode and a full scan for a word it lacks.
#include "examples.h"
#include "frenchconjugator.h"
#include "testplatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Each repetition is one timed run, so the first is the first time and the
// others give the warm median and 95th percentile.
double p95(const std::vector<double> &v)
{
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(0.95 * double(sorted.size())))];
}

QByteArray conjData()
{
    QFile f(QStringLiteral(ORLYN_BUILT_DATA "/conj-fr.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tables' load, which a French word's first rest may make itself
// (target: a median under 10 ms of CPU time; the verbs are indexed where
// they lie, not hashed).
void loadConjugation(benchmark::State &state)
{
    const QByteArray data = conjData();
    if (data.isEmpty()) {
        state.SkipWithError("conj-fr.json not built");
        return;
    }
    for (auto _ : state) {
        FrenchConjugator c;
        benchmark::DoNotOptimize(c.loadData(data));
    }
}
BENCHMARK(loadConjugation)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(20)->ComputeStatistics("p95", p95);

// The heap the loaded tables hold: allocated bytes in use after a load,
// less those before it (the file's bytes are freed by then).
void conjugationMemory(benchmark::State &state)
{
    const QByteArray data = conjData();
    if (data.isEmpty()) {
        state.SkipWithError("conj-fr.json not built");
        return;
    }
    double mib = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto c = std::make_unique<FrenchConjugator>();
        benchmark::DoNotOptimize(c->loadData(data));
        mib = double(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
    }
    state.counters["heap_MiB"] = mib;
}
BENCHMARK(conjugationMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void infinitive(benchmark::State &state)
{
    FrenchConjugator c;
    if (!c.loadData(conjData())) {
        state.SkipWithError("conj-fr.json not built");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(c.infinitive(QStringLiteral("allaient"), QStringLiteral("ils allaient")));
}
BENCHMARK(infinitive)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("p95", p95);

// A 40 MB file of example lines made from the built one, repeated.
QString bigFolder(QTemporaryDir &dir)
{
    QFile src(QStringLiteral(ORLYN_BUILT_DATA "/ex-fr.tsv"));
    if (!src.open(QIODevice::ReadOnly))
        return {};
    const QByteArray one = src.readAll();
    QFile out(dir.filePath(QStringLiteral("ex-fr.tsv")));
    if (one.isEmpty() || !out.open(QIODevice::WriteOnly))
        return {};
    qint64 written = 0;
    while (written < 40 * 1024 * 1024)
        written += out.write(one);
    return dir.path();
}

void firstDecode(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = bigFolder(dir);
    if (folder.isEmpty()) {
        state.SkipWithError("ex-fr.tsv not built");
        return;
    }
    for (auto _ : state) {
        Examples store(folder);
        benchmark::DoNotOptimize(store.text(QStringLiteral("ex-fr")).size());
    }
}
BENCHMARK(firstDecode)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(8)->ComputeStatistics("p95", p95);

void absentWordScan(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = bigFolder(dir);
    if (folder.isEmpty()) {
        state.SkipWithError("ex-fr.tsv not built");
        return;
    }
    Examples store(folder);
    store.text(QStringLiteral("ex-fr"));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.rows({QStringLiteral("zzzqqq")}, QStringLiteral("en"), 30).size());
}
BENCHMARK(absentWordScan)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(20)->ComputeStatistics("p95", p95);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestPlatform platform;
    platform.install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
