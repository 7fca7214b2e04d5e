#include "benchsetup.h"
#include "loc.h"
#include "settings.h"

namespace {

void BM_LocTranslateEnglish(benchmark::State &state)
{
    benchPlatform().defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
    const QString key = QStringLiteral("Prochaine révision : %@");
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::t(key));
}
BENCHMARK(BM_LocTranslateEnglish);

void BM_LocTranslatePolishFallback(benchmark::State &state)
{
    benchPlatform().defaults->setString(QStringLiteral("uiLang"), QStringLiteral("pl"));
    const QString key = QStringLiteral("texte absent de toutes les tables");
    for (auto _ : state)
        benchmark::DoNotOptimize(Loc::t(key));
}
BENCHMARK(BM_LocTranslatePolishFallback);

void BM_SettingsSnapshot(benchmark::State &state)
{
    benchPlatform();
    Settings &s = Settings::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.snapshot(false));
}
BENCHMARK(BM_SettingsSnapshot);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
