#include "benchsetup.h"
#include "loc.h"
#include "jsonuserdefaults.h"
#include "settings.h"

#include <QTemporaryDir>
#include <chrono>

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

// What a slider bound to a setting costs the main thread per change, with the
// preferences in a real file: the write itself happens on the store's thread.
// "longest_us" is the longest single change seen, the stall a user could feel.
void BM_SettingChangeOnDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    JsonUserDefaults store(dir.filePath(QStringLiteral("defaults.json")), nullptr);
    for (int i = 0; i < 72; ++i) // about as many keys as the program keeps
        store.setInteger(QStringLiteral("key%1").arg(i), i);
    store.flush();
    double value = 0, longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.setReal(QStringLiteral("popupScale"), value += 0.001);
        longest = std::max(longest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["longest_us"] = longest;
    store.flush();
}
BENCHMARK(BM_SettingChangeOnDisk);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
