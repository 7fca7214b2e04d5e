#include "loc.h"
#include "settings.h"
#include "testplatform.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

TestPlatform &platform()
{
    static TestPlatform p = [] {
        TestPlatform t;
        t.install();
        return t;
    }();
    return p;
}

void BM_LocTranslateEnglish(benchmark::State &state)
{
    platform().defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
    const QString key = QStringLiteral("Prochaine révision : %@");
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::t(key));
}
BENCHMARK(BM_LocTranslateEnglish);

void BM_LocTranslatePolishFallback(benchmark::State &state)
{
    platform().defaults->setString(QStringLiteral("uiLang"), QStringLiteral("pl"));
    const QString key = QStringLiteral("texte absent de toutes les tables");
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::t(key));
}
BENCHMARK(BM_LocTranslatePolishFallback);

void BM_SettingsSnapshot(benchmark::State &state)
{
    platform();
    Settings &s = Settings::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.snapshot(false));
}
BENCHMARK(BM_SettingsSnapshot);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
