#include "benchsetup.h"
#include "keyedlines.h"
#include "loc.h"
#include "jsonuserdefaults.h"
#include "settings.h"

#include <QFile>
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

// A data file of the first argument's MiB loaded: one long line and a short
// one (second argument 1), or as many short lines (0) for the figure to
// match. The time grows as the file's length does, not as its square.
void BM_KeyedLinesLongLine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.tsv"));
    const qsizetype size = qsizetype(state.range(0)) << 20;
    QByteArray text;
    if (state.range(1)) {
        text = "long\t" + QByteArray(size, 'x') + "\nshort\ty\n";
    } else {
        text.reserve(size + 64);
        for (int i = 0; text.size() < size; ++i)
            text += "w" + QByteArray::number(i).rightJustified(8, '0') + "\tvalue of the line\n";
    }
    const size_t expected = state.range(1) ? 2 : size_t(text.count('\n'));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    text.clear();
    text.squeeze();
    const auto keyOf = [](QByteArrayView line) -> std::optional<QByteArrayView> {
        const qsizetype tab = line.indexOf('\t');
        return tab > 0 ? std::optional(line.first(tab)) : std::nullopt;
    };
    for (auto _ : state) {
        KeyedLines lines;
        if (!lines.load(path, keyOf) || lines.count() != expected)
            state.SkipWithError("the file did not load");
    }
}
BENCHMARK(BM_KeyedLinesLongLine)
    ->ArgNames({"MiB", "long"})
    ->Args({16, 1})
    ->Args({64, 1})
    ->Args({64, 0})
    ->Unit(benchmark::kMillisecond);

// A data file out of its keys' order, read whole and sorted: the first
// argument's MiB in one long line whose key sorts last, before 200,000
// short lines in reverse order. Each line's key is found once, so the long
// line is gone through a few times, not once at each comparison.
void BM_KeyedLinesOutOfOrderLongLine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unsorted.tsv"));
    constexpr int kShortLines = 200000;
    {
        QByteArray text = "zz-long\t" + QByteArray(qsizetype(state.range(0)) << 20, 'x') + "\n";
        for (int i = kShortLines; i > 0; --i)
            text += "w" + QByteArray::number(i).rightJustified(8, '0') + "\tvalue of the line\n";
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    const auto keyOf = [](QByteArrayView line) -> std::optional<QByteArrayView> {
        const qsizetype tab = line.indexOf('\t');
        return tab > 0 ? std::optional(line.first(tab)) : std::nullopt;
    };
    for (auto _ : state) {
        KeyedLines lines;
        if (!lines.load(path, keyOf) || lines.count() != size_t(kShortLines + 1) || !lines.last("zz-long"))
            state.SkipWithError("the file did not load");
    }
}
BENCHMARK(BM_KeyedLinesOutOfOrderLongLine)->ArgNames({"MiB"})->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
